/*
 * Writes named assets into one run of bytes and reads them back. FromBytes checks the container
 * and copies the entries without decoding them. Load decodes an entry when its name is first asked
 * for and keeps the result in mLoaded, which later calls and Unload share.
 */
#include "engine/resources/bundles/asset_bundle.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/art/drawing.h"
#include "engine/core/bytes.h"
#include "engine/templates/layout_file.h"
#include "engine/templates/plan.h"

namespace Engine {
namespace {

constexpr std::string_view KBundleMark = "QSB1";

void AppendSized(std::string& bytes, std::string_view content) {
    AppendNumber(bytes, static_cast<uint32_t>(content.size()));
    bytes += content;
}

std::string_view TakeSized(ByteReader& reader) {
    return reader.Take(reader.TakeNumber<uint32_t>());
}

// A kind without a case of its own, EBytes, keeps its content as it is. An EngineError thrown
// while decoding is left to Load.
Asset Decode(const AssetBundle::Entry& entry) {
    using enum AssetBundle::TKind;
    switch (entry.kind) {
        case ELayout: return std::make_shared<const Template>(ReadPlan(LayoutFile(entry.name, entry.content)));
        case ESprite: return SpriteOf(entry.name, ArtFile(entry.name, "svg", entry.content));
        case ESound: return std::make_shared<const AudioClip>(AudioClip{entry.name, entry.content});
        default: return std::make_shared<const std::string>(entry.content);
    }
}

}  // namespace

std::string AssetBundle::Pack(const std::vector<Entry>& entries) {
    std::string bytes(KBundleMark);
    AppendNumber(bytes, static_cast<uint32_t>(entries.size()));
    for (const Entry& entry : entries) {
        AppendNumber(bytes, static_cast<uint8_t>(entry.kind));
        AppendSized(bytes, entry.name);
        AppendSized(bytes, entry.content);
    }
    return bytes;
}

AssetBundlePtr AssetBundle::FromBytes(std::string_view bytes) {
    ByteReader reader(bytes);
    if (reader.Take(KBundleMark.size()) != KBundleMark) return nullptr;

    auto bundle = std::make_shared<AssetBundle>();
    // A failed read ends the loop, so a huge count before a few bytes does not add entries without
    // end.
    for (auto count = reader.TakeNumber<uint32_t>(); count > 0 && !reader.HasFailed(); --count) {
        Entry& entry = bundle->mEntries.emplace_back();
        entry.kind = static_cast<TKind>(reader.TakeNumber<uint8_t>());
        entry.name = TakeSized(reader);
        entry.content = TakeSized(reader);
        // Any byte fits TKind, whose underlying type is fixed, so the range check can follow the
        // cast: 3 is ESound, 4 is refused.
        if (entry.kind >= TKind::ECount) return nullptr;
    }
    if (reader.HasFailed() || reader.HasMore()) return nullptr;
    if (!bundle->mEntries.empty()) bundle->mMainName = bundle->mEntries.front().name;
    return bundle;
}

Asset AssetBundle::Load(std::string_view name) {
    // Asked before mEntries, so loaded assets are still found after Unload has cleared the
    // entries.
    if (const auto loaded = mLoaded.find(name); loaded != mLoaded.end()) return loaded->second;
    // Of two entries with the same name, the first wins.
    const auto entry = std::ranges::find(mEntries, name, &Entry::name);
    if (entry == mEntries.end()) return {};
    try {
        // Decode runs before emplace, so a broken asset leaves nothing in mLoaded and is decoded
        // and logged again at the next call.
        return mLoaded.emplace(name, Decode(*entry)).first->second;
    } catch (const EngineError& error) {
        spdlog::error("A bundle holds a broken asset: {}", error.what());
        return {};
    }
}

void AssetBundle::Unload(bool withLoadedAssets) {
    mEntries.clear();
    if (withLoadedAssets) mLoaded.clear();
}

}  // namespace Engine
