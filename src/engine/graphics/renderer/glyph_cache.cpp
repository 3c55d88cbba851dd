#include "engine/graphics/renderer/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/text/fonts.h"

namespace Engine {
namespace {

constexpr float KSmallestGlyph = 4;
constexpr float KLargestGlyph = 320;
constexpr float KSizesPerPixel = 4;
constexpr float KWidestOutline = 64;
constexpr size_t KMostGlyphsKept = 50'000;
constexpr auto KTimeOfMovingAFrame = std::chrono::milliseconds(2);

}  // namespace

GlyphCache::Raster& GlyphCache::Find(char32_t code, bool isBold, float size, float outline) {
    const auto steps =
        static_cast<uint64_t>(std::lround(std::clamp(size, KSmallestGlyph, KLargestGlyph) * KSizesPerPixel));
    const float rasterSize = static_cast<float>(steps) / KSizesPerPixel;
    const auto stroke = static_cast<uint64_t>(
        outline > 0 ? std::lround(std::clamp(outline * rasterSize / size, 1.0f, KWidestOutline)) : 0);

    if (mRasters.size() > KMostGlyphsKept) mRasters.clear();
    const auto [found, isNew] =
        mRasters.try_emplace(uint64_t{code} << 32 | steps << 16 | stroke << 1 | uint64_t{isBold});
    Raster& raster = found->second;
    if (!isNew && (raster.box.IsEmpty() || mPages.KeepsInPlace(raster.tile))) return raster;
    // A window that has just opened may give up a page of many glyphs at once, in the frame that has the most to do.
    const bool isMoving = !isNew && raster.tile.IsThere();
    if (isMoving && mIsArtAwaited && mTimeOfMoving >= KTimeOfMovingAFrame) return raster;
    const auto start = std::chrono::steady_clock::now();

    Fonts::GlyphBitmap glyph = Fonts::Rasterise(code, isBold, rasterSize, static_cast<int>(stroke));
    if (glyph.bitmap.pixels.empty()) return raster;
    TexturePages::Prepare(glyph.bitmap, mPremultiplies);
    // A glyph is never drawn as opaque, nor cut to its ink.
    raster.tile = mPages.Add(glyph.bitmap, OpaqueCells());
    ++mRastersMade;
    raster.box = {glyph.corner / rasterSize, (glyph.corner + Vec2(raster.tile.size)) / rasterSize};
    if (isMoving) mTimeOfMoving += std::chrono::steady_clock::now() - start;
    return raster;
}

}  // namespace Engine
