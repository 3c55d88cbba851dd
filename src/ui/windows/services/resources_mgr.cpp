/*
 * Instantiates layouts by path, from a kept template if there is one and otherwise from a fresh
 * load.
 */
#include "ui/windows/services/resources_mgr.h"

#include <spdlog/spdlog.h>

namespace Windowing {

Ref<ResourcesMgr> ResourcesMgr::GetInstance() {
    if (!sInstance) sInstance = Node::Create("_ResourceMgr")->Add<ResourcesMgr>();
    return sInstance;
}

Ref<Node> ResourcesMgr::LoadAsset(std::string_view path, bool isCatch) {
    const auto kept = mKept.find(path);
    const Engine::TemplatePtr layout = kept == mKept.end() ? Engine::LoadTemplate(path) : kept->second;
    if (!layout) {
        spdlog::error("ResourcesMgr/LoadAsset()/克隆资源不成功，请检查。 path={}", path);
        return nullptr;
    }
    // A kept template serves later calls whatever their isCatch. A failed load is not kept, so the
    // next call tries again.
    if (isCatch) mKept.emplace(path, layout);
    return layout->Instantiate();
}

}  // namespace Windowing
