#pragma once

#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/graphics/renderer/raster_workers.h"
#include "engine/graphics/renderer/texture_pages.h"

namespace Engine {

// How a raster's colours differ from its sprite's.
struct Tone {
    bool isGrey = false;
    // A flat colour laid over it at its alpha, as by a veil that it takes in; none at alpha 0.
    Color veil{0, 0, 0, 0};

    bool operator==(const Tone&) const = default;
};

// The rasters of sprites, by size. No frame waits for one: small ones are made on the spot while the frame has time,
// the others on a worker, and meanwhile the nearest size stands in. A picture that changes its size, as in a tween or
// a window being dragged larger, is made at a size that has a good stand-in only once it has been wanted for a few
// frames, so that it rasterises little; a picture at rest in a window of steady size, and one that has just appeared,
// as in a window that has just opened, are made at once.
class SpriteCache {
public:
    SpriteCache(TexturePages& pages, bool premultiplies) : mPages(pages), mPremultiplies(premultiplies) {}

    // Takes in what the workers have finished. In an exact frame every size that is wanted is ordered at once.
    // `windowScale` is that of the screen to the window.
    void BeginFrame(bool isExact, float windowScale = 1);
    // Whether the window waits for the art of a window that has just opened, which goes before moving pictures off a
    // page that is given up.
    void AwaitArt(bool isAwaited) { mIsArtAwaited = isAwaited; }
    // The pixels missing from the frame to be gathered beyond which the window keeps the last frame instead; none
    // where it would show this one whatever it misses. Once that many are missing nothing more is made on the main
    // thread: the workers make it while the window waits.
    void SetAreaMissingToHold(std::optional<int64_t> area) { mAreaMissingToHold = area; }
    // Whether the frame being gathered misses that much already, or would with so many pixels more.
    bool IsKeptBack(int64_t alsoMissing = 0) const {
        return mAreaMissingToHold && mMissingArea + alsoMissing >= *mAreaMissingToHold;
    }
    // Counts a picture of that area that the frame misses, which was made elsewhere, as a glyph.
    void CountMissing(int64_t area) {
        ++mStandIns;
        mMissingArea += area;
    }
    // Those that make this cache's rasters.
    RasterWorkers& Workers() { return *mWorkers; }
    // From now on every size that is wanted is ordered, at once and in parts on all workers where it is large, and
    // nothing is shown: for the first frame, whose art is known before there is a window to draw it in.
    void BeginOrderingAhead() { mIsOrderingFirstFrame = true; }
    // Takes over what a cache that ordered ahead has ordered, if this one has none of its own yet and the rasters are
    // prepared for the same blending. The one large picture at a time that is held in memory is kept to there too.
    void Adopt(SpriteCache& ahead);
    void WaitForWorkers();
    // Waits until the rasters ordered for frames are made, or until the deadline; not those made ahead. What is made
    // meanwhile goes into the pages at once, while the rest is still being made, rather than all together at the
    // start of the frame that waits for it.
    void AwaitOrders(std::chrono::steady_clock::time_point deadline);
    // Whether rasters are under way.
    bool HasWork() const { return !mOrders.empty(); }
    // Of the rasters under way for frames, not those made ahead, the bytes that they will take in texture pages.
    int64_t BytesOnOrder() const;

    // None while there is nothing to show. Good until the next call. A picture at rest is drawn at its own scale,
    // neither tweened nor in perspective. The drawer is whatever draws the picture from frame to frame, such as its
    // node, which tells a picture that changes its size from others of the same art. A raster goes onto a page of the
    // kind that first wanted it.
    // Where the frame can show a picture in another way while none of its rasters is there, what it misses is not
    // counted, so that the window never waits for it, and no rough preview stands in.
    Tile* Find(const Sprite& sprite, glm::ivec2 size, Tone tone, bool isAtRest = false, const void* drawer = nullptr,
               TPageKind kind = TPageKind::EFlat, bool hasOtherWay = false);
    // Orders the raster of a picture that is not shown yet but will be, and makes or counts no stand-in. It holds no
    // room that others need: where it loses its place before it shows, it is made again only once it is wanted anew
    // after a frame without.
    void Ready(const Sprite& sprite, glm::ivec2 size, Tone tone, TPageKind kind = TPageKind::EFlat);

    // Orders a picture that is not drawn, at that size, from a worker, unless it is there or ordered already, or other
    // such orders already hold about a full screen's pixels. Whether it is there.
    bool MakeAhead(const Sprite& sprite, glm::ivec2 size, Tone tone, TPageKind kind = TPageKind::EFlat);

    // How many rasters have been made so far, here or on the workers; and how many of them were made ahead.
    int64_t RastersMade() const { return mRastersMade; }
    int64_t RastersMadeAhead() const { return mRastersMadeAhead; }
    // How many of the current frame's pictures are shown by another size than their own, or not at all.
    int StandInsOfFrame() const { return mStandIns; }
    // The pixels of those that are missing to the eye: shown not at all, or by a raster so far from their own size
    // that it looks blurred, as a window that has just opened shows before its art is made.
    int64_t MissingAreaOfFrame() const { return mMissingArea; }
    // How long a frame may spend on rasters that it makes itself, and on taking in those of the workers; for tests.
    void SetTimeOfFrame(std::chrono::steady_clock::duration time) { mTimeOfFrame = time; }

private:
    struct Raster {
        glm::ivec2 size;
        Tone tone;
        Tile tile;
        bool isOrdered = false;
        int64_t lastWanted = -1;
        int framesWanted = 0;  // In a row.
        bool isReadied = false;
        int64_t orderedFrame = -1;
        const void* drawer = nullptr;  // The last that wanted it.
        TPageKind kind = TPageKind::EFlat;
    };
    struct Entry {
        std::weak_ptr<const Sprite> sprite;  // A later sprite may get the same address.
        std::vector<std::shared_ptr<Raster>> rasters;
    };
    struct Order {
        std::shared_ptr<Raster> raster;
        std::future<Bitmap> bitmap;
        RasterWorkers::TUrgency urgency = RasterWorkers::TUrgency::EUsual;
        // Found by the worker that finishes the raster, before the bitmap is ready.
        std::shared_ptr<OpaqueCells> cells = std::make_shared<OpaqueCells>();
    };

    Entry& EntryOf(const Sprite& sprite);
    // Where it is neither there nor ordered, it takes the kind of page that wants it now.
    static std::shared_ptr<Raster> RasterOf(Entry& entry, glm::ivec2 size, Tone tone, TPageKind kind);
    // Of those that are there.
    static Raster* NearestRaster(Entry& entry, const Raster& wanted);

    bool IsDue(const Entry& entry, const Raster& raster, const Raster* standIn, bool isAtRest,
               const void* drawer) const;
    bool IsHeldBack(glm::ivec2 size) const;
    bool MayMakeNow(glm::ivec2 size) const;
    Tile* MakeNow(const Sprite& sprite, Raster& raster);
    // A large raster is made in parts on several workers at once.
    void OrderFromWorker(const Sprite& sprite, const std::shared_ptr<Raster>& raster,
                         RasterWorkers::TUrgency urgency = RasterWorkers::TUrgency::EUsual);
    void ForgetUnused();
    // Puts a raster that is made into the pages, or drops it where it was made ahead and finds no room. Whether the
    // order is done with.
    bool TakeIn(Order& order, bool isBetweenFrames);

    TexturePages& mPages;
    bool mPremultiplies;
    bool mIsExact = false;
    bool mIsOrderingFirstFrame = false;
    bool mIsArtAwaited = false;
    std::chrono::steady_clock::duration mTimeOfFrame = std::chrono::milliseconds(10);
    std::optional<int64_t> mAreaMissingToHold;
    float mWindowScale = 0;
    bool mIsWindowSteady = false;
    std::chrono::steady_clock::duration mTimeSpent{};
    int64_t mRastersMade = 0;
    int64_t mRastersMadeAhead = 0;
    int64_t mBytesTakenIn = 0;  // Since the last frame began.
    int mStandIns = 0;
    int64_t mMissingArea = 0;
    std::unordered_map<const Sprite*, Entry> mEntries;
    std::list<Order> mOrders;
    std::unique_ptr<RasterWorkers> mWorkers = std::make_unique<RasterWorkers>();
};

}  // namespace Engine
