#include "engine/graphics/renderer/sprite_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

#include "engine/core/error.h"

namespace Engine {
namespace {

constexpr std::chrono::milliseconds KRasterTimeOfFrame{10};
constexpr int KLargestAreaMadeNow = 200 * 200;
// Such as a picture that fills the screen.
constexpr int KLargeArea = 1024 * 1024;
// The longer side of the rough picture that stands in for large art when it is first seen.
constexpr int KPreviewSide = 128;
constexpr int KFramesToSettle = 3;
// A stand-in within this factor of the wanted size is not noticed in motion.
constexpr float KGoodMismatch = 1.6f;
// Beyond this a raster takes a worker long enough to be shared out, in bands of at least so many columns.
constexpr int KLargestAreaOfOneWorker = 512 * 512;
constexpr int KFewestColumnsOfBand = 64;

void Desaturate(Bitmap& bitmap) {
    uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += Bitmap::KPixelBytes) {
        const auto luma = static_cast<uint8_t>((pixel[0] * 299 + pixel[1] * 587 + pixel[2] * 114) / 1000);
        pixel[0] = pixel[1] = pixel[2] = luma;
    }
}

Bitmap RasteriseForPage(const Sprite& sprite, glm::ivec2 size, bool isGrey, bool premultiplies) {
    Bitmap bitmap = sprite.Rasterise(size.x, size.y);
    if (isGrey) Desaturate(bitmap);
    TexturePages::Prepare(bitmap, premultiplies);
    return bitmap;
}

// The factor, at least 1, by which two sizes differ.
float Mismatch(Vec2 one, Vec2 other) {
    const Vec2 factors = glm::max(one / other, other / one);
    return std::max(factors.x, factors.y);
}

glm::ivec2 PreviewSize(glm::ivec2 size) {
    return glm::max(size * KPreviewSide / std::max(size.x, size.y), 1);
}

}  // namespace

void SpriteCache::BeginFrame(bool isExact, float windowScale) {
    mIsExact = isExact;
    mIsWindowSteady = std::exchange(mWindowScale, windowScale) == windowScale;
    mTimeSpent = {};
    mStandIns = 0;
    const auto start = std::chrono::steady_clock::now();
    mOrders.remove_if([&](Order& order) {
        if (!isExact && std::chrono::steady_clock::now() - start > KRasterTimeOfFrame) return false;
        if (!order.IsReady()) return false;
        // A raster that failed stays ordered, so that it is not tried again in every frame.
        Guarded([&] {
            if (!order.isAhead) {
                order.raster->tile = mPages.Add(order.Take());
            } else if (std::optional<Tile> tile = mPages.AddWithinBudget(order.Take())) {
                order.raster->tile = std::move(*tile);
                ++mRastersMadeAhead;
            } else {
                // Made again when it is drawn, or in a later round.
                order.raster->isOrdered = false;
                return;
            }
            order.raster->isOrdered = false;
            ++mRastersMade;
        });
        return true;
    });
    ForgetUnused();
}

void SpriteCache::WaitForWorkers() {
    for (const Order& order : mOrders) {
        for (const std::future<Bitmap>& band : order.bands) band.wait();
    }
}

bool SpriteCache::Order::IsReady() const {
    return std::ranges::all_of(bands, [](const std::future<Bitmap>& band) {
        return band.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

Bitmap SpriteCache::Order::Take() {
    if (!whole) return bands.front().get();
    for (std::future<Bitmap>& band : bands) band.get();
    return std::move(*whole);
}

void SpriteCache::ForgetUnused() {
    for (auto& [sprite, entry] : mEntries) {
        std::erase_if(entry.rasters, [this](const auto& raster) {
            return !raster->tile.IsThere() && !raster->isOrdered && raster->lastWanted + 1 < mPages.Frame();
        });
    }
    std::erase_if(mEntries,
                  [](const auto& pair) { return pair.second.sprite.expired() || pair.second.rasters.empty(); });
}

Tile* SpriteCache::Find(const Sprite& sprite, glm::ivec2 size, bool isGrey, bool isAtRest) {
    Entry& entry = mEntries[&sprite];
    if (entry.sprite.expired()) entry = {sprite.weak_from_this()};
    const std::shared_ptr<Raster> raster = RasterOf(entry, size, isGrey);
    if (raster->tile.IsStaying()) return &raster->tile;

    // A picture that the last frame drew, and which lost its place to others since, is made again at once.
    const bool isLost = !raster->tile.IsThere() && raster->tile.lastFrame + 1 == mPages.Frame() && !mIsExact;
    if (std::exchange(raster->lastWanted, mPages.Frame()) != mPages.Frame()) ++raster->framesWanted;
    Tile* standIn = NearestTile(entry, *raster);
    if (IsDue(entry, *raster, standIn, isAtRest)) {
        if (isLost || MayMakeNow(size)) return MakeNow(sprite, *raster);
        OrderFromWorker(sprite, raster);
    }
    const bool needsPreview = !standIn && size.x * size.y > KLargestAreaMadeNow && MayMakeNow(PreviewSize(size));
    Tile* const shown = needsPreview ? MakeNow(sprite, *RasterOf(entry, PreviewSize(size), isGrey)) : standIn;
    if (shown != &raster->tile) ++mStandIns;
    return shown;
}

bool SpriteCache::MakeAhead(const Sprite& sprite, glm::ivec2 size, bool isGrey) {
    Entry& entry = mEntries[&sprite];
    if (entry.sprite.expired()) entry = {sprite.weak_from_this()};
    const std::shared_ptr<Raster> raster = RasterOf(entry, size, isGrey);
    if (raster->tile.IsStaying()) return true;
    // Beyond the budget a picture that is not drawn would be given up at once, and what is under way is held whole.
    int64_t areaUnderWay = 0;
    for (const Order& order : mOrders) areaUnderWay += order.isAhead ? order.raster->size.x * order.raster->size.y : 0;
    const bool hasRoom = areaUnderWay == 0 || areaUnderWay + size.x * size.y <= KLargeArea;
    if (!raster->isOrdered && hasRoom && !IsLargeOrderUnderWay(size) && mPages.HasRoomFor(size)) {
        OrderFromWorker(sprite, raster, true);
    }
    return false;
}

std::shared_ptr<SpriteCache::Raster> SpriteCache::RasterOf(Entry& entry, glm::ivec2 size, bool isGrey) {
    for (const auto& raster : entry.rasters) {
        if (raster->size == size && raster->isGrey == isGrey) return raster;
    }
    return entry.rasters.emplace_back(std::make_shared<Raster>(Raster{size, isGrey}));
}

Tile* SpriteCache::NearestTile(Entry& entry, const Raster& wanted) {
    Tile* nearest = nullptr;
    for (const auto& raster : entry.rasters) {
        if (raster->isGrey != wanted.isGrey || !raster->tile.IsThere()) continue;
        if (!nearest || Mismatch(raster->size, wanted.size) < Mismatch(nearest->size, wanted.size))
            nearest = &raster->tile;
    }
    return nearest;
}

// Two of them at once would both be held before either could go into a texture.
bool SpriteCache::IsLargeOrderUnderWay(glm::ivec2 size) const {
    const auto isLarge = [](glm::ivec2 extent) { return extent.x * extent.y > KLargeArea; };
    const auto isLargeOrder = [&](const Order& order) { return isLarge(order.raster->size); };
    return isLarge(size) && std::ranges::any_of(mOrders, isLargeOrder);
}

bool SpriteCache::IsDue(const Entry& entry, const Raster& raster, const Tile* standIn, bool isAtRest) const {
    if (raster.isOrdered) return false;
    if (mIsExact) return true;
    if (IsLargeOrderUnderWay(raster.size)) return false;
    if (raster.framesWanted >= KFramesToSettle || (isAtRest && mIsWindowSteady)) return true;
    if (standIn && Mismatch(standIn->size, raster.size) <= KGoodMismatch) return false;
    return std::ranges::none_of(entry.rasters, &Raster::isOrdered);
}

bool SpriteCache::MayMakeNow(glm::ivec2 size) const {
    return !mIsExact && size.x * size.y <= KLargestAreaMadeNow && mTimeSpent < KRasterTimeOfFrame;
}

Tile* SpriteCache::MakeNow(const Sprite& sprite, Raster& raster) {
    const auto start = std::chrono::steady_clock::now();
    raster.tile = mPages.Add(RasteriseForPage(sprite, raster.size, raster.isGrey, mPremultiplies));
    ++mRastersMade;
    mTimeSpent += std::chrono::steady_clock::now() - start;
    return &raster.tile;
}

void SpriteCache::OrderFromWorker(const Sprite& sprite, const std::shared_ptr<Raster>& raster, bool isAhead) {
    const int bandCount = std::min(RasterWorkers::ThreadCount(), raster->size.x / KFewestColumnsOfBand);
    if (sprite.DrawsColumnsAlone() && raster->size.x * raster->size.y > KLargestAreaOfOneWorker && bandCount > 1) {
        OrderInBands(sprite, raster, bandCount, isAhead);
        return;
    }
    std::packaged_task<Bitmap()> job(
        [kept = sprite.shared_from_this(), size = raster->size, isGrey = raster->isGrey,
         premultiplies = mPremultiplies] { return RasteriseForPage(*kept, size, isGrey, premultiplies); });
    Order& order = mOrders.emplace_back(Order{raster});
    order.isAhead = isAhead;
    order.bands.push_back(mWorkers.Submit(std::move(job), isAhead));
    raster->isOrdered = true;
}

void SpriteCache::OrderInBands(const Sprite& sprite, const std::shared_ptr<Raster>& raster, int bandCount,
                               bool isAhead) {
    const glm::ivec2 size = raster->size;
    Order& order = mOrders.emplace_back(Order{raster});
    order.isAhead = isAhead;
    // Allocated on a worker, which also fills it.
    order.whole = std::make_shared<Bitmap>(Bitmap{size.x, size.y});
    const auto once = std::make_shared<std::once_flag>();
    for (int band = 0; band < bandCount; ++band) {
        const int first = size.x * band / bandCount;
        const int columns = size.x * (band + 1) / bandCount - first;
        std::packaged_task<Bitmap()> job([kept = sprite.shared_from_this(), whole = order.whole, once, size, first,
                                          columns, isGrey = raster->isGrey, premultiplies = mPremultiplies] {
            Bitmap rastered = kept->RasteriseColumns(size.x, size.y, first, columns);
            if (isGrey) Desaturate(rastered);
            TexturePages::Prepare(rastered, premultiplies);
            const size_t rowBytes = Bitmap::KPixelBytes * size.x;
            const size_t bandBytes = Bitmap::KPixelBytes * columns;
            std::call_once(*once, [&] { whole->pixels = Pixels(rowBytes * size.y); });
            for (int row = 0; row < size.y; ++row) {
                std::memcpy(&whole->pixels[row * rowBytes + first * Bitmap::KPixelBytes],
                            &rastered.pixels[row * bandBytes], bandBytes);
            }
            return Bitmap{};
        });
        order.bands.push_back(mWorkers.Submit(std::move(job), isAhead));
    }
    raster->isOrdered = true;
}

}  // namespace Engine
