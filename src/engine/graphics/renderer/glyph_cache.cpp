/*
 * Finds the raster of a glyph by character, weight, rounded size and outline, and makes it on the
 * spot or, in a frame that is kept back, orders it from the sprites' workers. BeginFrame later
 * collects those orders, and both ways end in Place, which puts the bitmap on a page. A raster
 * whose page no longer keeps it in place is made again.
 */
#include "engine/graphics/renderer/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/graphics/text/fonts.h"

namespace Engine {
namespace {

constexpr float KSmallestGlyph = 4;
constexpr float KLargestGlyph = 320;
constexpr float KSizesPerPixel = 4;
constexpr float KWidestOutline = 64;
constexpr size_t KMostGlyphsKept = 50'000;
constexpr auto KTimeOfMovingAFrame = std::chrono::milliseconds(2);

// Any thread.
Fonts::GlyphBitmap MakeGlyph(const Fonts::GlyphShape& shape, float rasterSize, int stroke, bool premultiplies) {
    Fonts::GlyphBitmap glyph = Fonts::Rasterise(shape, rasterSize, stroke);
    TexturePages::Prepare(glyph.bitmap, premultiplies);
    return glyph;
}

}  // namespace

GlyphCache::Raster& GlyphCache::Find(char32_t code, bool isBold, float size, float outline) {
    // Sizes go in quarter pixels, so near ones share a raster: 13.1 gives 52 steps, and so 13.0.
    const auto steps =
        static_cast<uint64_t>(std::lround(std::clamp(size, KSmallestGlyph, KLargestGlyph) * KSizesPerPixel));
    const float rasterSize = static_cast<float>(steps) / KSizesPerPixel;
    // The outline scales with the clamped size: 8 pixels at size 640 become 4 at 320.
    const auto stroke = static_cast<uint64_t>(
        outline > 0 ? std::lround(std::clamp(outline * rasterSize / size, 1.0f, KWidestOutline)) : 0);

    if (mRasters.size() > KMostGlyphsKept) mRasters.clear();
    // The fields cannot overlap: steps reach 1280 at most, below 16 bits, and the shifted stroke
    // 128.
    const uint64_t key = uint64_t{code} << 32 | steps << 16 | stroke << 1 | uint64_t{isBold};
    const auto [found, isNew] = mRasters.try_emplace(key);
    Raster& raster = found->second;
    const auto countMissing = [&] {
        const auto side = static_cast<int64_t>(std::ceil(rasterSize));
        mSprites.CountMissing(side * side);
    };
    if (raster.isOrdered) {
        countMissing();
        return raster;
    }
    // An empty box here means no ink, so such a glyph is not rasterised again.
    if (!isNew && (raster.box.IsEmpty() || mPages.KeepsInPlace(raster.tile))) return raster;
    // A window that has just opened may give up a page of many glyphs at once, in the frame that has the most to do.
    const bool isMoving = !isNew && raster.tile.IsThere();
    if (isMoving && mIsArtAwaited && mTimeOfMoving >= KTimeOfMovingAFrame) return raster;
    if (isNew && mSprites.IsKeptBack()) {
        // The task returns just the bitmap, so the corner travels beside it in shared memory.
        auto corner = std::make_shared<Vec2>(0);
        std::packaged_task<Bitmap()> job(
            [shape = Fonts::ShapeOf(code, isBold), rasterSize, stroke, corner, premultiplies = mPremultiplies] {
                Fonts::GlyphBitmap glyph = MakeGlyph(shape, rasterSize, static_cast<int>(stroke), premultiplies);
                *corner = glyph.corner;
                return std::move(glyph.bitmap);
            });
        const int64_t cost = static_cast<int64_t>(rasterSize * rasterSize);
        mOrders.push_back({key, rasterSize, corner,
                           mSprites.Workers().Submit(std::move(job), RasterWorkers::TUrgency::EAwaited, cost)});
        raster.isOrdered = true;
        countMissing();
        return raster;
    }
    const auto start = std::chrono::steady_clock::now();

    Place(raster, MakeGlyph(Fonts::ShapeOf(code, isBold), rasterSize, static_cast<int>(stroke), mPremultiplies),
          rasterSize);
    if (isMoving) mTimeOfMoving += std::chrono::steady_clock::now() - start;
    return raster;
}

void GlyphCache::BeginFrame(bool isArtAwaited) {
    mTimeOfMoving = {};
    mIsArtAwaited = isArtAwaited;
    std::erase_if(mOrders, [&](Order& order) {
        // Once no art is awaited the test is skipped, and TakeIn blocks until the job is done.
        if (!isArtAwaited && order.bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        TakeIn(order);
        return true;
    });
}

void GlyphCache::TakeIn(Order& order) {
    // Find may have cleared the map since the order, in which case this makes the entry anew.
    Raster& raster = mRasters[order.key];
    raster.isOrdered = false;
    // Braces evaluate from left to right, so get() has waited for the job before the corner is
    // read.
    Guarded([&] { Place(raster, {order.bitmap.get(), *order.corner}, order.rasterSize); });
}

void GlyphCache::Place(Raster& raster, const Fonts::GlyphBitmap& glyph, float rasterSize) {
    if (glyph.bitmap.pixels.empty()) return;
    // A glyph is never drawn as opaque, nor cut to its ink.
    raster.tile = mPages.Add(glyph.bitmap, nullptr);
    ++mRastersMade;
    // At raster size 20, a corner at x = 2 and a tile 10 wide span 0.1 to 0.6.
    raster.box = {glyph.corner / rasterSize, (glyph.corner + Vec2(raster.tile.size)) / rasterSize};
}

}  // namespace Engine
