#include "framework/resources/bundle_load.h"

namespace Obrim {

Ref<Node> BundleLoad::LoadBundle(std::string_view path, Node* parent, std::string_view goName) const {
    const Engine::TemplatePtr layout = Engine::LoadTemplate(path);
    return layout ? layout->Instantiate(parent, goName.empty() ? SubString(path) : goName) : nullptr;
}

Ref<Node> BundleLoad::LoadBundle(std::string_view path, Node* parent, Vec3 pos, std::string_view goName) const {
    const Ref<Node> copy = LoadBundle(path, parent, goName);
    if (copy) copy->SetPosition(pos);
    return copy;
}

}  // namespace Obrim
