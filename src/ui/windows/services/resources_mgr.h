#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace Windowing {

// Makes copies of built-in layouts, and can keep their templates loaded for the scene.
class ResourcesMgr final : public Component {
public:
    static Ref<ResourcesMgr> GetInstance();

    // A new copy at each call; empty, after a log line, when there is no such layout.
    Ref<Node> LoadAsset(std::string_view path, bool isCatch);

private:
    static inline Ref<ResourcesMgr> sInstance;

    std::map<std::string, Engine::TemplatePtr, std::less<>> mKept;
};

}  // namespace Windowing
