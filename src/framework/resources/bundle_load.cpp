/*
 * Finds assets in bundle files and falls back on the engine's built-in loaders when a bundle gives
 * nothing. Init reads the manifest, which maps a bundle to its dependencies; a load then opens
 * those dependencies, opens the bundle itself and takes the asset out of it. Opened bundles stay
 * in dict under lower-case paths until they are unloaded, so lookups must lower their path first.
 */
#include "framework/resources/bundle_load.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>

#include "engine/resources/bundles/asset_bundle.h"
#include "framework/resources/extensions.h"

namespace Obrim {
namespace {

// The folder of the bundles, and the name of the one in it that holds the manifest.
constexpr std::string_view KBundleRoot = "AssetBundle";

std::string LowerCased(std::string_view text) {
    std::string lowered;
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char can hold in UTF-8 text.
    for (const unsigned char character : text) lowered += static_cast<char>(std::tolower(character));
    return lowered;
}

bool IsBundleFile(const std::string& file) {
    return file.starts_with(fmt::format("{}/", KBundleRoot)) || file.starts_with(fmt::format("{}\\", KBundleRoot));
}

}  // namespace

void BundleLoad::Init() {
    GetNode().KeepAcrossScenes();
    LoadManifest();
}

Ref<Node> BundleLoad::LoadBundle(std::string_view path, Node* parent, std::string_view goName) {
    const Engine::TemplatePtr layout = Load(path, Engine::LoadTemplate);
    return layout ? layout->Instantiate(parent, goName.empty() ? SubString(path) : goName) : nullptr;
}

Ref<Node> BundleLoad::LoadBundle(std::string_view path, Node* parent, Vec3 pos, std::string_view goName) {
    const Ref<Node> copy = LoadBundle(path, parent, goName);
    if (copy) copy->SetPosition(pos);
    return copy;
}

void BundleLoad::TryReloadBundle(const std::vector<std::string>& files) {
    if (std::ranges::none_of(files, IsBundleFile)) return;
    // The kept bundles go before the manifest is read, so the next load opens the new files
    // instead of finding old entries in dict.
    UnloadAll(false);
    LoadManifest();
}

void BundleLoad::UnloadBundle(std::string_view path, bool unloadAllLoadedObjects) {
    // Extracting takes the entry out of dict before Unload runs; a path that is not kept does
    // nothing.
    if (const auto entry = dict.extract(LowerCased(path))) entry.mapped()->Unload(unloadAllLoadedObjects);
}

void BundleLoad::Clear() {
    if (dict.empty()) return;
    UnloadAll(true);
    Engine::ReleaseUnusedAssets();
    spdlog::warn("Clear Bundles");
}

void BundleLoad::LoadManifest() {
    spdlog::warn("Load Manifest");
    // Dropped first, so a manifest that can't be read leaves none, and DoLoadFromBundle then gives
    // empty results.
    mRootManifest.reset();
    const Engine::AssetBundlePtr root = GetPlatform(KBundleRoot);
    const Engine::BytesPtr text = root ? root->MainAsset().As<Engine::BytesPtr>() : nullptr;
    if (!text) return;

    Manifest& manifest = mRootManifest.emplace();
    // A line holds a bundle and then its dependencies, parted by spaces: "UI/Main Shared/Fonts"
    // becomes the key "ui/main" with the one dependency "shared/fonts". Blank lines add nothing.
    std::istringstream lines(LowerCased(*text));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string bundle;
        if (words >> bundle) manifest[bundle].assign(std::istream_iterator<std::string>(words), {});
    }
}

Engine::Asset BundleLoad::DoLoadFromBundle(std::string_view path) {
    if (!mRootManifest) return {};
    const std::string bundlePath = LowerCased(path);
    if (const auto listed = mRootManifest->find(bundlePath); listed != mRootManifest->end()) {
        // Only this bundle's own line is followed, not the lines of its dependencies. A bundle
        // without a line is still tried, with no dependencies.
        for (const std::string& dependency : listed->second) KeptBundle(dependency);
    }
    const Engine::AssetBundlePtr bundle = KeptBundle(bundlePath);
    // The asset name keeps its case: "Prefabs/Main/mainBg" opens the bundle "prefabs/main/mainbg"
    // and asks it for "mainBg".
    return bundle ? bundle->Load(SubString(path)) : Engine::Asset();
}

Engine::AssetBundlePtr BundleLoad::KeptBundle(const std::string& bundlePath) {
    if (const auto kept = dict.find(bundlePath); kept != dict.end()) return kept->second;
    Engine::AssetBundlePtr bundle = GetPlatform(bundlePath);
    // A miss is not remembered, so the next request looks for the file again.
    if (bundle) dict.emplace(bundlePath, bundle);
    return bundle;
}

void BundleLoad::UnloadAll(bool withLoadedAssets) {
    for (const auto& [path, bundle] : std::exchange(dict, {})) bundle->Unload(withLoadedAssets);
}

Engine::AssetBundlePtr BundleLoad::GetPlatform(std::string_view bundlePath) {
    const auto file = Extensions::GetFullPathForFile(fmt::format("{}/{}", KBundleRoot, bundlePath));
    return file ? LoadFromFile(*file) : nullptr;
}

Engine::AssetBundlePtr BundleLoad::LoadFromFile(const std::string& path) {
    Engine::AssetBundlePtr bundle = Engine::AssetBundle::FromBytes(Engine::ReadFile(path).value_or(""));
    if (!bundle) spdlog::error("{} is no whole bundle", path);
    return bundle;
}

}  // namespace Obrim
