#include "engine/graphics/renderer/sprite_cache.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <span>
#include <utility>

#include "engine/core/error.h"

namespace Engine {
namespace {

constexpr int KLargestAreaMadeNow = 200 * 200;
// Such as a picture that fills the screen.
constexpr int KLargeArea = 1024 * 1024;
// The longer side of the rough picture that stands in for large art when it is first seen.
constexpr int KPreviewSide = 128;
constexpr int KFramesToSettle = 3;
// A stand-in within this factor of the wanted size is not noticed in motion.
constexpr float KGoodMismatch = 1.6f;
// Beyond this a raster takes a worker long enough to be shared out, in parts of at least so many columns.
constexpr int KLargestAreaOfOneWorker = 512 * 512;
constexpr int KFewestColumnsOfAPart = 64;

void Desaturate(std::span<uint8_t> pixels) {
    uint8_t* const end = pixels.data() + pixels.size();
    for (uint8_t* pixel = pixels.data(); pixel != end; pixel += Bitmap::KPixelBytes) {
        const auto luma = static_cast<uint8_t>((pixel[0] * 299 + pixel[1] * 587 + pixel[2] * 114) / 1000);
        pixel[0] = pixel[1] = pixel[2] = luma;
    }
}

// Each pixel as it shows with the veil's colour blended over it, as the graphics driver blends, in bytes.
void Veil(std::span<uint8_t> pixels, Color veil) {
    const int alpha = static_cast<int>(std::lround(veil.a * UINT8_MAX));
    const int kept = UINT8_MAX - alpha;
    const std::array<int, 3> added{static_cast<int>(std::lround(veil.r * UINT8_MAX)) * alpha,
                                   static_cast<int>(std::lround(veil.g * UINT8_MAX)) * alpha,
                                   static_cast<int>(std::lround(veil.b * UINT8_MAX)) * alpha};
    uint8_t* const end = pixels.data() + pixels.size();
    for (uint8_t* pixel = pixels.data(); pixel != end; pixel += Bitmap::KPixelBytes) {
        for (size_t channel = 0; channel < added.size(); ++channel) {
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * kept + added[channel] + UINT8_MAX / 2) / UINT8_MAX);
        }
    }
}

void Prepare(std::span<uint8_t> pixels, Tone tone, bool premultiplies) {
    if (tone.isGrey) Desaturate(pixels);
    if (tone.veil.a > 0) Veil(pixels, tone.veil);
    TexturePages::Prepare(pixels, premultiplies);
}

Bitmap RasteriseForPage(const Sprite& sprite, glm::ivec2 size, Tone tone, bool premultiplies) {
    // Premultiplying clears the transparent pixels.
    Bitmap bitmap = premultiplies ? sprite.RasteriseClear(size.x, size.y) : sprite.Rasterise(size.x, size.y);
    Prepare({bitmap.pixels.data(), bitmap.pixels.size()}, tone, premultiplies);
    return bitmap;
}

// A raster made in parts at once, put together by whichever part is done last. Where it is premultiplied, which clears
// the colours that the whole lends to transparent pixels, each part prepares its own columns and the last has nothing
// left to do.
struct Assembly {
    std::shared_ptr<const Sprite> sprite;
    Tone tone;
    bool premultiplies = false;
    glm::ivec2 size{0};
    // Made by the first part to come, off the frame.
    std::once_flag isMade;
    Bitmap whole;
    std::atomic<int> partsLeft = 0;
    std::atomic<bool> hasFailed = false;
    std::shared_ptr<OpaqueCells> cells;
    std::promise<Bitmap> done;

    void MakeColumns(int left, int columnCount) try {
        std::call_once(isMade, [this] { whole = {size.x, size.y, Pixels(Bitmap::KPixelBytes * size.x * size.y)}; });
        sprite->RasteriseColumns(left, columnCount, whole);
        if (premultiplies) {
            const size_t rowBytes = Bitmap::KPixelBytes * whole.width;
            for (size_t row = 0; row < static_cast<size_t>(whole.height); ++row) {
                Prepare({&whole.pixels[row * rowBytes + left * Bitmap::KPixelBytes], columnCount * Bitmap::KPixelBytes},
                        tone, premultiplies);
            }
        }
        if (--partsLeft > 0 || hasFailed) return;
        if (!premultiplies) {
            sprite->FinishColumns(whole);
            Prepare({whole.pixels.data(), whole.pixels.size()}, tone, premultiplies);
        }
        *cells = OpaqueCells(whole);
        done.set_value(std::move(whole));
    } catch (...) {
        if (!hasFailed.exchange(true)) done.set_exception(std::current_exception());
    }
};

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
    // Where the last frame showed stand-ins, as a window that has just opened does, each raster that is left for later
    // keeps one for a frame more, where taking it in costs a small share of a frame: about 1.5 ms a million pixels,
    // and a new texture page up to 15 ms.
    const bool isAwaited = std::exchange(mStandIns, 0) > 0;
    mMissingArea = 0;
    const auto start = std::chrono::steady_clock::now();
    mOrders.remove_if([&](Order& order) {
        const bool hasTime = isExact || isAwaited || order.urgency == RasterWorkers::TUrgency::EAwaited ||
                             std::chrono::steady_clock::now() - start <= mTimeOfFrame;
        return hasTime && TakeIn(order, false);
    });
    // The rasters taken in, here and while the last frame waited, have freed about as much in the heaps of the workers
    // that made them.
    GiveBackFreedMemory(std::exchange(mBytesTakenIn, 0));
    ForgetUnused();
}

void SpriteCache::Adopt(SpriteCache& ahead) {
    if (!mEntries.empty() || !mOrders.empty()) return;
    // The workers come along even with rasters that are of no use here, so that none waits for them to end.
    std::swap(mWorkers, ahead.mWorkers);
    if (ahead.mPremultiplies != mPremultiplies) return;
    mEntries = std::move(ahead.mEntries);
    mOrders = std::move(ahead.mOrders);
}

void SpriteCache::WaitForWorkers() {
    for (const Order& order : mOrders) order.bitmap.wait();
}

void SpriteCache::AwaitOrders(std::chrono::steady_clock::time_point deadline) {
    const auto isForFrames = [](const Order& order) { return order.urgency != RasterWorkers::TUrgency::EAhead; };
    while (true) {
        mOrders.remove_if([&](Order& order) { return isForFrames(order) && TakeIn(order, true); });
        const auto awaited = std::ranges::find_if(mOrders, isForFrames);
        if (awaited == mOrders.end() || awaited->bitmap.wait_until(deadline) == std::future_status::timeout) return;
    }
}

bool SpriteCache::TakeIn(Order& order, bool isBetweenFrames) {
    if (order.bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // A raster that failed stays ordered, so that it is not tried again in every frame.
    Guarded([&] {
        if (order.urgency != RasterWorkers::TUrgency::EAhead) {
            order.raster->tile = mPages.Add(order.bitmap.get(), order.cells, order.raster->kind);
            if (isBetweenFrames) mPages.NoteTakenIn(order.raster->tile);
        } else if (std::optional<Tile> tile =
                       mPages.AddWithinBudget(order.bitmap.get(), order.cells, order.raster->kind)) {
            order.raster->tile = std::move(*tile);
            ++mRastersMadeAhead;
        } else {
            // Made again when it is drawn, or in a later round.
            order.raster->isOrdered = false;
            return;
        }
        order.raster->isOrdered = false;
        ++mRastersMade;
        mBytesTakenIn += Bitmap::BytesOf(order.raster->size.x, order.raster->size.y);
    });
    return true;
}

int64_t SpriteCache::BytesOnOrder() const {
    int64_t bytes = 0;
    for (const Order& order : mOrders) {
        if (order.urgency != RasterWorkers::TUrgency::EAhead)
            bytes += Bitmap::BytesOf(order.raster->size.x, order.raster->size.y);
    }
    return bytes;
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

SpriteCache::Entry& SpriteCache::EntryOf(const Sprite& sprite) {
    Entry& entry = mEntries[&sprite];
    if (entry.sprite.expired()) entry = {sprite.weak_from_this()};
    return entry;
}

Tile* SpriteCache::Find(const Sprite& sprite, glm::ivec2 size, Tone tone, bool isAtRest, const void* drawer,
                        TPageKind kind, bool hasOtherWay) {
    Entry& entry = EntryOf(sprite);
    const std::shared_ptr<Raster> raster = RasterOf(entry, size, tone, kind);
    if (mIsOrderingFirstFrame) {
        if (!raster->isOrdered && !raster->tile.IsThere() && !IsHeldBack(raster->size))
            OrderFromWorker(sprite, raster, RasterWorkers::TUrgency::EAwaited);
        return nullptr;
    }
    if (mPages.KeepsInPlace(raster->tile)) {
        raster->drawer = drawer;
        return &raster->tile;
    }
    // While a window's art is awaited, a picture whose page is being given up is drawn from it until a worker has made
    // it anew, after what is missing, since a window that has just opened may give up a page of many pictures in the
    // frame that has the most to do.
    if (mIsArtAwaited && raster->tile.IsThere()) {
        raster->lastWanted = mPages.Frame();
        raster->drawer = drawer;
        if (!raster->isOrdered) OrderFromWorker(sprite, raster);
        return &raster->tile;
    }

    // A picture that the last frame drew, and which lost its place to others since, is made again at once.
    const bool isLost = !raster->tile.IsThere() && raster->tile.lastFrame + 1 == mPages.Frame() && !mIsExact;
    if (std::exchange(raster->lastWanted, mPages.Frame()) != mPages.Frame()) ++raster->framesWanted;
    Raster* const standIn = NearestRaster(entry, *raster);
    const bool isDue = IsDue(entry, *raster, standIn, isAtRest, drawer);
    raster->drawer = drawer;
    if (isDue) {
        if (isLost || MayMakeNow(size)) return MakeNow(sprite, *raster);
        OrderFromWorker(sprite, raster);
    }
    if (hasOtherWay) return standIn ? &standIn->tile : nullptr;
    // A preview looks blurred, so it stands in for nothing in a frame that is kept back for the picture.
    const bool needsPreview = !standIn && size.x * size.y > KLargestAreaMadeNow &&
                              !IsKeptBack(int64_t{size.x} * size.y) && MayMakeNow(PreviewSize(size));
    Tile* shown = standIn ? &standIn->tile : nullptr;
    if (needsPreview) shown = MakeNow(sprite, *RasterOf(entry, PreviewSize(size), tone, kind));
    if (shown != &raster->tile) {
        ++mStandIns;
        if (!shown || Mismatch(shown->size, size) > KGoodMismatch) mMissingArea += int64_t{size.x} * size.y;
    }
    return shown;
}

void SpriteCache::Ready(const Sprite& sprite, glm::ivec2 size, Tone tone, TPageKind kind) {
    Entry& entry = EntryOf(sprite);
    const std::shared_ptr<Raster> raster = RasterOf(entry, size, tone, kind);
    raster->lastWanted = mPages.Frame();
    // Once, so that it never takes back, frame after frame, the room that pictures on screen took from it. On a worker
    // even when small, since the frame's own pictures come first.
    if (raster->tile.IsStaying() || raster->isReadied || !IsDue(entry, *raster, nullptr, false, nullptr)) return;
    OrderFromWorker(sprite, raster);
    raster->isReadied = true;
}

bool SpriteCache::MakeAhead(const Sprite& sprite, glm::ivec2 size, Tone tone, TPageKind kind) {
    const std::shared_ptr<Raster> raster = RasterOf(EntryOf(sprite), size, tone, kind);
    if (raster->tile.IsStaying()) return true;
    // Beyond the budget a picture that is not drawn would be given up at once, and what is under way is held whole.
    int64_t areaUnderWay = 0;
    for (const Order& order : mOrders) {
        if (order.urgency == RasterWorkers::TUrgency::EAhead)
            areaUnderWay += order.raster->size.x * order.raster->size.y;
    }
    const bool hasRoom = areaUnderWay == 0 || areaUnderWay + size.x * size.y <= KLargeArea;
    if (!raster->isOrdered && hasRoom && !IsHeldBack(size) && mPages.HasRoomWithinBudget(size)) {
        OrderFromWorker(sprite, raster, RasterWorkers::TUrgency::EAhead);
    }
    return false;
}

std::shared_ptr<SpriteCache::Raster> SpriteCache::RasterOf(Entry& entry, glm::ivec2 size, Tone tone, TPageKind kind) {
    for (const auto& raster : entry.rasters) {
        if (raster->size != size || raster->tone != tone) continue;
        if (!raster->tile.IsThere() && !raster->isOrdered) raster->kind = kind;
        return raster;
    }
    const auto& raster = entry.rasters.emplace_back(std::make_shared<Raster>(Raster{size, tone}));
    raster->kind = kind;
    return raster;
}

SpriteCache::Raster* SpriteCache::NearestRaster(Entry& entry, const Raster& wanted) {
    Raster* nearest = nullptr;
    for (const auto& raster : entry.rasters) {
        if (raster->tone != wanted.tone || !raster->tile.IsThere()) continue;
        if (!nearest || Mismatch(raster->size, wanted.size) < Mismatch(nearest->size, wanted.size))
            nearest = raster.get();
    }
    return nearest;
}

bool SpriteCache::IsDue(const Entry& entry, const Raster& raster, const Raster* standIn, bool isAtRest,
                        const void* drawer) const {
    if (raster.isOrdered) return false;
    if (mIsExact) return true;
    if (IsHeldBack(raster.size)) return false;
    if (raster.framesWanted >= KFramesToSettle || (isAtRest && mIsWindowSteady)) return true;
    // What drew the stand-in in the last frame draws the picture at another size now: its size changes. A picture
    // that has just appeared wants its own size at once, even where a picture of the same art elsewhere is near it.
    const bool isResized = standIn && standIn->drawer == drawer && standIn->tile.lastFrame + 1 >= mPages.Frame();
    if (isResized && Mismatch(standIn->size, raster.size) <= KGoodMismatch) return false;
    // A size that an earlier frame ordered may be passed by a tween before it is made. Sizes ordered in this frame
    // are other pictures of the same art, which all want theirs.
    return std::ranges::none_of(
        entry.rasters, [this](const auto& other) { return other->isOrdered && other->orderedFrame != mPages.Frame(); });
}

// Two of them at once would both be held before either could go into a texture.
bool SpriteCache::IsHeldBack(glm::ivec2 size) const {
    const auto isLarge = [](glm::ivec2 extent) { return extent.x * extent.y > KLargeArea; };
    const auto isLargeOrder = [&](const Order& order) { return isLarge(order.raster->size); };
    return isLarge(size) && std::ranges::any_of(mOrders, isLargeOrder);
}

bool SpriteCache::MayMakeNow(glm::ivec2 size) const {
    return !mIsExact && !IsKeptBack() && size.x * size.y <= KLargestAreaMadeNow && mTimeSpent < mTimeOfFrame;
}

Tile* SpriteCache::MakeNow(const Sprite& sprite, Raster& raster) {
    const auto start = std::chrono::steady_clock::now();
    raster.tile = mPages.Add(RasteriseForPage(sprite, raster.size, raster.tone, mPremultiplies), raster.kind);
    ++mRastersMade;
    mTimeSpent += std::chrono::steady_clock::now() - start;
    return &raster.tile;
}

void SpriteCache::OrderFromWorker(const Sprite& sprite, const std::shared_ptr<Raster>& raster,
                                  RasterWorkers::TUrgency urgency) {
    raster->isOrdered = true;
    raster->orderedFrame = mPages.Frame();
    const glm::ivec2 size = raster->size;
    const int partCount = std::min<int>(RasterWorkers::ThreadCount(), size.x / KFewestColumnsOfAPart);
    if (!sprite.MakesColumnsAlone() || size.x * size.y <= KLargestAreaOfOneWorker || partCount < 2) {
        const auto cells = std::make_shared<OpaqueCells>();
        std::packaged_task<Bitmap()> job(
            [kept = sprite.shared_from_this(), size, tone = raster->tone, premultiplies = mPremultiplies, cells] {
                Bitmap bitmap = RasteriseForPage(*kept, size, tone, premultiplies);
                *cells = OpaqueCells(bitmap);
                return bitmap;
            });
        mOrders.push_back(
            {raster, mWorkers->Submit(std::move(job), urgency, int64_t{size.x} * size.y), urgency, cells});
        return;
    }

    const auto assembly = std::make_shared<Assembly>();
    assembly->sprite = sprite.shared_from_this();
    assembly->tone = raster->tone;
    assembly->premultiplies = mPremultiplies;
    assembly->size = size;
    assembly->partsLeft = partCount;
    assembly->cells = std::make_shared<OpaqueCells>();
    mOrders.push_back({raster, assembly->done.get_future(), urgency, assembly->cells});
    for (int part = 0; part < partCount; ++part) {
        const int left = size.x * part / partCount;
        const int columnCount = size.x * (part + 1) / partCount - left;
        std::packaged_task<Bitmap()> job([assembly, left, columnCount] {
            assembly->MakeColumns(left, columnCount);
            return Bitmap{};
        });
        // The whole raster is awaited through the assembly.
        static_cast<void>(mWorkers->Submit(std::move(job), urgency, int64_t{columnCount} * size.y));
    }
}

}  // namespace Engine
