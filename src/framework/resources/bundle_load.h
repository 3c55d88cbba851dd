#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "framework/scenes/component_singleton.h"

namespace Obrim {

// Where BundleMgr gets its assets. This game ships no asset bundles, so all come from the built-in resources.
class BundleLoad final : public ComponentSingleton<BundleLoad> {
public:
    void Init() override { GetNode().KeepAcrossScenes(); }

    // A live copy of a template with its own local placement, named goName or else as the last segment of the path.
    Ref<Node> LoadBundle(std::string_view path, Node* parent, std::string_view goName) const;
    // The same at a position in the world.
    Ref<Node> LoadBundle(std::string_view path, Node* parent, Vec3 pos, std::string_view goName) const;

    // Bundles inside a phone's app package: a desktop has none.
    static std::optional<std::string> LoadByAndroid(std::string_view /*endPath*/) { return std::nullopt; }

    // The last segment of a path.
    static std::string_view SubString(std::string_view path) { return path.substr(path.rfind('/') + 1); }
};

}  // namespace Obrim
