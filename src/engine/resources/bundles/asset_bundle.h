#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/bundles/asset.h"

namespace Engine {

// Several assets in one file, the first of which is the main one. docs/packages.md describes the bytes.
class AssetBundle {
public:
    enum class TKind : uint8_t { EBytes, ELayout, ESprite, ESound, ECount };

    // The content is what the asset's own file would hold.
    struct Entry {
        std::string name;
        TKind kind = TKind::EBytes;
        std::string content;
    };

    static std::string Pack(const std::vector<Entry>& entries);
    // None for bytes that are not exactly one whole bundle.
    static AssetBundlePtr FromBytes(std::string_view bytes);

    // The same name gives the same asset. A missing one gives none; a broken one is logged and gives none.
    Asset Load(std::string_view name);
    Asset MainAsset() { return Load(mMainName); }

    // Frees the bytes, so nothing new can be loaded. The bundle goes on handing out the assets that it has loaded,
    // unless it lets go of those too.
    void Unload(bool withLoadedAssets);

private:
    std::vector<Entry> mEntries;
    std::string mMainName;
    std::map<std::string, Asset, std::less<>> mLoaded;
};

}  // namespace Engine
