#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/resources/bundles/asset.h"
#include "framework/scenes/component_singleton.h"

namespace Obrim {

// Where BundleMgr gets its assets: from the bundles under "AssetBundle/" (see docs/packages.md), and else from the
// built-in resources. The game ships no bundles.
class BundleLoad final : public ComponentSingleton<BundleLoad> {
public:
    // The engine's loader of one kind of built-in resource, such as Engine::LoadSprite.
    template <class Pointer>
    using BuiltInLoader = Pointer (*)(std::string_view path);

    void Init() override;

    template <class Pointer>
    Pointer Load(std::string_view path, BuiltInLoader<Pointer> builtIn) {
        return mIsFirstLoadBundle ? LoadFromBundle(path, builtIn) : LoadFromResource(path, builtIn);
    }
    // Each tries the source in its name first, and then the other.
    template <class Pointer>
    Pointer LoadFromBundle(std::string_view path, BuiltInLoader<Pointer> builtIn) {
        const Pointer asset = DoLoadFromBundle(path).template As<Pointer>();
        return asset ? asset : builtIn(path);
    }
    template <class Pointer>
    Pointer LoadFromResource(std::string_view path, BuiltInLoader<Pointer> builtIn) {
        const Pointer asset = builtIn(path);
        return asset ? asset : DoLoadFromBundle(path).template As<Pointer>();
    }

    // A live copy of a template with its own local placement, named goName or else as the last segment of the path.
    Ref<Node> LoadBundle(std::string_view path, Node* parent, std::string_view goName);
    // The same at a position in the world.
    Ref<Node> LoadBundle(std::string_view path, Node* parent, Vec3 pos, std::string_view goName);

    // Forgets all bundles and reads the manifest again, if any of these new files is a bundle.
    void TryReloadBundle(const std::vector<std::string>& files);
    void UnloadBundle(std::string_view path, bool unloadAllLoadedObjects);
    void Clear();

    // Bundles inside a phone's app package: a desktop has none.
    static std::optional<std::string> LoadByAndroid(std::string_view /*endPath*/) { return std::nullopt; }

    // The last segment of a path.
    static std::string_view SubString(std::string_view path) { return path.substr(path.rfind('/') + 1); }

private:
    // The bundles that each one depends on, by lower-case paths.
    using Manifest = std::map<std::string, std::vector<std::string>>;

    static constexpr bool mIsFirstLoadBundle = true;

    void OnDestroyed() override { Clear(); }

    void LoadManifest();
    Engine::Asset DoLoadFromBundle(std::string_view path);
    Engine::AssetBundlePtr KeptBundle(const std::string& bundlePath);
    void UnloadAll(bool withLoadedAssets);
    static Engine::AssetBundlePtr GetPlatform(std::string_view bundlePath);
    static Engine::AssetBundlePtr LoadFromFile(const std::string& path);

    std::optional<Manifest> mRootManifest;
    std::map<std::string, Engine::AssetBundlePtr> dict;
};

}  // namespace Obrim
