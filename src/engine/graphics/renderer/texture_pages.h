#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/graphics/renderer/opaque_cells.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// Which pictures a shared page holds. A battle's stage is drawn in perspective, whole, before the canvas over it, so
// its pictures and flat ones never need to share a draw call; kept apart, the pictures of each are drawn together from
// one page, where mixed they would take turns on two.
enum class TPageKind { EFlat, EPerspective };

// A texture as GL knows it, where the renderer draws with GL.
struct GlName {
    unsigned name = 0;
    unsigned target = 0;
};

// One texture, filled with pictures in rows.
class TexturePage {
public:
    // What a picture holds on to. It is lost when its row, or its own place in the row, is cleared for others.
    struct Claim {
        TexturePage* page;
        int64_t lastFrame;  // In which the picture was last drawn from.
        // Its place on the page, with its rim, which changes where it moves to another page; and where the picture
        // itself lies there, from its lower left to its upper right.
        glm::ivec2 corner{0};
        glm::ivec2 size{0};
        Rect uv;
    };

    TexturePage(SDL_Renderer* renderer, glm::ivec2 size, TPageKind kind = TPageKind::EFlat);
    // On a texture of that size, as one that another page had, whose pixels are of no matter.
    TexturePage(SDL_Texture* texture, glm::ivec2 size, TPageKind kind);
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;
    ~TexturePage();

    SDL_Texture* Texture() const { return mTexture; }
    // Every page has a white spot, so that a plain rectangle can join any draw call.
    Vec2 WhiteSpot() const { return Vec2(1) / Vec2(mSize); }
    // It is given up as soon as nothing is drawn from it, so what is still wanted must be rasterised again.
    bool IsLeaving() const { return mIsLeaving; }

private:
    friend class TexturePages;

    // The columns that a picture takes in a row, with its rim, or a gap between pictures that holds none.
    struct Slot {
        int left;
        int width;
        std::shared_ptr<Claim> claim;  // None for a gap.
    };
    struct Shelf {
        int top;
        int height;
        std::vector<Slot> slots;  // From the left; beyond the last the row is free.

        int Filled() const { return slots.empty() ? 0 : slots.back().left + slots.back().width; }
        // In which one of its pictures was last drawn from, or -1.
        int64_t LastFrame() const;
        // Where a picture of that width would go: a gap, or else the free end of the row.
        std::optional<int> LeftOfRoom(int width, int rowWidth) const;
        // Gives the columns from there on, which must be free, to a picture.
        void Take(int left, int width, std::shared_ptr<Claim> claim);
    };
    struct Place {
        glm::ivec2 corner;
        std::weak_ptr<Claim> claim;
    };
    // Shelves side by side that the current frame has not drawn from, which could be cleared to make one.
    struct Run {
        size_t first;
        size_t end;
        int height;  // Down to the page's foot, where the run reaches it.
        int64_t lastFrame;

        bool IsStalerThan(const Run& other) const {
            return std::pair(lastFrame, height) < std::pair(other.lastFrame, other.height);
        }
    };
    // Slots side by side in one row, of pictures that were not drawn lately and of gaps, which could be cleared to
    // make one; up to the free end of the row where they reach it.
    struct Slots {
        size_t shelf;
        size_t first;
        size_t end;
        int64_t lastFrame;

        bool IsStalerThan(const Slots& other) const { return lastFrame < other.lastFrame; }
    };

    // For a picture with its rim: the index of the shelf that takes it, where that of a new one at the foot is one past
    // the last; none when it does not fit.
    std::optional<size_t> ShelfFor(glm::ivec2 size) const;
    // None when it does not fit. Around the picture goes a rim of its edge pixels, which filtering reads.
    std::optional<Place> Insert(const Bitmap& bitmap, int64_t frame);
    // Forgets the pictures that were not drawn from since then, and joins the room that they leave.
    void ClearStale(int64_t before);
    // The picture whose place with its rim starts there no longer holds it.
    void Forget(glm::ivec2 corner);
    // Gives room for a picture with its rim to a claim, which then holds that place on this page. Whether it fits.
    bool Reserve(glm::ivec2 size, const std::shared_ptr<Claim>& claim);
    void Upload(glm::ivec2 corner, const Bitmap& bitmap);
    // Where pixels were changed since the pages last told it.
    void NoteUpload(const SDL_Rect& place);
    // The run that was drawn from longest ago, and of those the lowest, with room for a shelf of that height.
    std::optional<Run> StalestRun(int height, int64_t before) const;
    // Forgets the run's pictures, and leaves a shelf of that height in its place.
    void Clear(const Run& run, int height);
    // Of the rows that a picture with its rim fits, snugly where that is asked for, the slots that were drawn from
    // longest ago and are wide enough for it.
    std::optional<Slots> StalestSlots(glm::ivec2 size, int64_t before, bool isSnug) const;
    // Forgets the pictures of the slots, which leave a gap or the free end of the row.
    void Clear(const Slots& slots);
    // Whether a picture with its rim could be put here, in what is free or what was not drawn from since `before`.
    bool HasRoomBeyondBudget(glm::ivec2 size, int64_t before) const;
    int Foot() const { return mShelves.empty() ? 0 : mShelves.back().top + mShelves.back().height; }
    int64_t Area() const { return int64_t{mSize.x} * mSize.y; }
    int64_t Bytes() const { return Bitmap::BytesOf(mSize.x, mSize.y); }
    // For another page: this one no longer has it.
    SDL_Texture* TakeTexture() { return std::exchange(mTexture, nullptr); }

    SDL_Texture* mTexture;
    glm::ivec2 mSize;
    TPageKind mKind;
    std::vector<Shelf> mShelves;
    int64_t mLastFrame = 0;
    int64_t mAreaInUse = 0;  // In that frame.
    bool mIsLeaving = false;
    std::vector<Rect> mUploads;  // In texture coordinates.
    GlName mGlName;              // Where the renderer draws with GL, once a copy needs it.
};

// A picture's place on a page. It is lost when its place or its row is cleared, which never happens to a picture drawn
// from in the current or the last frame, or when the page is given up, which happens between frames or, beyond the
// budget, to a page that neither the current nor the last frame drew from.
struct Tile {
    std::weak_ptr<TexturePage::Claim> claim;
    Rect uv;  // From the picture's lower left to its upper right.
    glm::ivec2 size{0};
    // Kept apart, since most tiles are glyphs, which have none: they are never drawn as opaque nor cut to their ink.
    std::shared_ptr<const OpaqueCells> opaque;
    int64_t lastFrame = -1;

    bool IsThere() const { return !claim.expired(); }
    bool IsStaying() const;
};

// The allocator keeps memory that is freed in the heap where that happened, as the raster workers' or that of a GL
// driver that draws on the processor and keeps its textures there. After much has been freed at once, as when a window
// opens or pages are given up, this hands it back.
void GiveBackFreedMemory(int64_t bytesFreed);

// Sprites and glyphs share a few large textures, so that most of a frame is one draw call. A large picture has a
// texture to itself. Beyond a budget, pictures that were not drawn lately make room for new ones, one by one or with
// their rows, before another page is made, and that page is a smaller one; pages that were not drawn lately go first.
// The pages that are least in use are given up, each once its last pictures have moved, so that none of them blinks;
// but a page stays while a picture drawn from it has nowhere else to go within the budget, since it would only give way
// to a page of its size. A picture that the last frame drew from is never cleared, since it would be made again at once
// and take the place of others still on screen: where no other room will do, a large picture takes a page of its own
// size, and a small one another shared page. Where the renderer draws with GL, two shared pages of a kind whose
// pictures that are still drawn fit on one become one, with those pictures copied rather than rasterised again.
class TexturePages {
public:
    // A shared page, and the two full-screen pictures that a page of the main screen stands on.
    static constexpr int64_t KDefaultBudget = int64_t{40} << 20;

    // A place on a page whose pixels were changed.
    struct Upload {
        const TexturePage* page;
        Rect uv;
    };

    explicit TexturePages(SDL_Renderer* renderer);

    // Premultiplies a picture, where wanted. Any thread.
    static void Prepare(Bitmap& bitmap, bool premultiplies);
    // The same for some of its pixels.
    static void Prepare(std::span<uint8_t> pixels, bool premultiplies);

    void BeginFrame();
    // Once a frame has been gathered: beyond the budget, with the bytes of the art on order that are to come into the
    // pages, those that the frame did not draw from go at once, rather than as the next frame begins, so that their
    // memory is free while the workers make that art.
    void EndFrame(int64_t bytesOnOrder);
    int64_t Frame() const { return mFrame; }

    // A small picture goes onto a shared page of its kind; where none has room within the budget, onto any.
    Tile Add(const Bitmap& prepared, TPageKind kind = TPageKind::EFlat) {
        return Add(prepared, std::make_shared<const OpaqueCells>(prepared), kind);
    }
    // The same with its cells found already, as on the worker that made it, or none for a picture that is never drawn
    // as opaque nor cut to its ink.
    Tile Add(const Bitmap& prepared, std::shared_ptr<const OpaqueCells> cells, TPageKind kind = TPageKind::EFlat);
    // The same for a picture that is not drawn yet, which takes neither room beyond the budget nor the place of
    // others: none where it would.
    std::optional<Tile> AddWithinBudget(const Bitmap& prepared, std::shared_ptr<const OpaqueCells> cells,
                                        TPageKind kind = TPageKind::EFlat);
    // Whether a tile stays where it is: it is there, on a page that is not being given up, or on one that is but where
    // the picture would find no other place within the budget, and then that page stays after all.
    bool KeepsInPlace(const Tile& tile);
    // Notes that a tile, which must be there, is drawn in this frame, and brings its place up to date where its
    // picture has moved.
    const TexturePage& Use(Tile& tile);
    // Notes that a tile that came in after the frame was gathered, for the next one to draw, takes its part of its page
    // meanwhile, so that the page does not look idle as the next frame begins.
    void NoteTakenIn(const Tile& tile);
    // For a frame that starts with a plain rectangle.
    const TexturePage& AnyPage();

    int64_t Bytes() const;
    // Whether AddWithinBudget would take a picture of that size now.
    bool HasRoomWithinBudget(glm::ivec2 size) const;
    // How many pages have been made so far.
    int64_t PagesAdded() const { return mPagesAdded; }
    void SetBudget(int64_t bytes) { mBudget = bytes; }
    void Clear() {
        mPages.clear();
        mSpares.clear();
        mUnread.reset();
    }
    // Those since the last call, for drawing only what changed. A page made meanwhile is wholly among them.
    std::vector<Upload> TakeUploads();

private:
    // Where a picture may go without taking the pages beyond the budget: also onto a new page, or only onto a shared
    // page that is there.
    enum class RoomWithinBudget { EAnywhere, EOnSharedPages, ENone };

    const std::shared_ptr<TexturePage>& AddPage(glm::ivec2 size, TPageKind kind = TPageKind::EFlat);
    RoomWithinBudget RoomWithinBudgetFor(glm::ivec2 size) const;
    // A shared page that takes new pictures.
    static bool StaysShared(const TexturePage& page);
    static Tile TileAt(const TexturePage::Place& place, const Bitmap& prepared,
                       std::shared_ptr<const OpaqueCells> cells);
    // Of the shared pages of that kind, the first with room for the picture, which goes there.
    TexturePage* InsertInto(const Bitmap& prepared, TPageKind kind, std::optional<TexturePage::Place>& place);
    // Clears room for a picture on a shared page of that kind, in what was not drawn from lately: old pictures of about
    // its height, else a run of rows, else old pictures of taller rows. Where no page that stays has such room, a page
    // that is being given up stays after all and takes the picture.
    TexturePage* MakeRoom(const Bitmap& prepared, TPageKind kind);
    // Where the renderer draws with GL, beyond the budget, between frames: of the shared pages of a kind that stay, the
    // one that the last two frames drew the least from forgets its other pictures and takes those of the one that they
    // drew the most from, where both together take no more than a share of it and all of them fit. They are copied,
    // not rasterised again, and the page that gave them goes.
    void MergeShared(TPageKind kind);
    // The last two frames drew from it, and it is a picture, not the white spot.
    bool IsDrawnLately(const TexturePage::Claim& claim) const;
    // Those of its pictures, and their area with their rims.
    std::vector<std::shared_ptr<TexturePage::Claim>> DrawnLately(const TexturePage& page) const;
    int64_t AreaDrawnLately(const TexturePage& page) const;
    bool GlNameOf(SDL_Texture* texture, GlName& name) const;
    // Whether the GL name of its texture is known, as a copy needs.
    bool HasGlName(TexturePage& page) const;
    // Of the shared pages of that kind that stay, or of those that are being given up, clears the stalest room that
    // `find` tells of with `clear`, on the newest page where that has some. The page, if any.
    template <class FindRoom, class ClearRoom>
    TexturePage* ClearStalest(glm::ivec2 size, TPageKind kind, bool isLeaving, const FindRoom& find,
                              const ClearRoom& clear);
    // Whether a picture of that size, on a page that is being given up, would find a place without a page beyond the
    // budget as large as that: on a shared page that stays, in room that it has or may clear there, on a new page
    // within the budget, or on a new shared page smaller than its own.
    bool HasPlaceWithinBudget(glm::ivec2 size, const TexturePage& leaving) const;
    // Those that the current frame did not draw from and whose pictures have all moved, those of a kind that no frame
    // drew lately, and the idlest.
    void GiveUpPagesOfFrame(bool mayMarkLeaving, int64_t bytesToCome);
    // What no frame has drawn of a kind for a while, as a battle's stage once the battle is over, is not about to be
    // drawn again, so its pages go, within the budget too.
    void GiveUpUnseenKinds();
    // Beyond the budget, less what is to come, the idlest pages go: at once those that the current frame did not draw
    // from, the others, where that is asked for, once their pictures have moved.
    void GiveUpIdlePages(bool mayMarkLeaving, int64_t bytesToCome);
    // Before a page of so many bytes is made beyond the budget for pictures of that kind: as many of those that neither
    // this frame nor the last drew from as the budget wants go first, the stalest first, so that the new page does not
    // come on top of them.
    void GiveUpPagesNotDrawnLately(int64_t bytesToAdd, TPageKind kind);
    // The GL driver holds on to the textures that the last draw calls read until a call reads another. So a page given
    // up while no frame is drawn, as on a still screen or between two scenes, would keep its memory meanwhile, beside
    // the pages that come next. A call that draws nothing from a texture of its own lets go of them.
    void LetDriverFreePages();
    // Takes a page out of the list. Its texture is kept for a while for a page of its size, since a GL driver that
    // draws on the processor takes about 3 ms a million pixels to make one, as a window that opens may need to while
    // the pages of the last go; but never beyond what the pages held before.
    void GiveUp(std::vector<std::shared_ptr<TexturePage>>::iterator page);
    template <class Predicate>
    void GiveUpWhere(const Predicate& isGivenUp);
    // Those kept for longer than a moment, and as many as take memory beyond the budget with a texture of so many
    // bytes that is to be made, the oldest first. Whether any went.
    bool DropSpares(int64_t bytesToAdd = 0);
    int64_t SpareBytes() const;

    struct TextureDestroyer {
        void operator()(SDL_Texture* texture) const;
    };
    double ShareInUse(const TexturePage& page) const;
    // Adds pixels that the current frame draws from a page, or that are about to be drawn.
    void CountInUse(TexturePage& page, int64_t area);
    struct Spare {
        glm::ivec2 size;
        std::unique_ptr<SDL_Texture, TextureDestroyer> texture;
        int64_t frame;  // In which its page was given up.
    };

    // Where the renderer draws with GL, which copies pixels from one texture to another without drawing them: a GL
    // driver that draws on the processor keeps memory for each size of texture that it has drawn into.
    struct GlCalls {
        using GetIntegers = void (*)(unsigned, int*);
        using CopyImage = void (*)(unsigned, unsigned, int, int, int, int, unsigned, unsigned, int, int, int, int, int,
                                   int, int);
        GetIntegers getIntegers = nullptr;
        CopyImage copyImage = nullptr;
    };

    SDL_Renderer* mRenderer;
    GlCalls mGl;
    std::vector<Spare> mSpares;  // The latest last.
    std::vector<std::shared_ptr<TexturePage>> mPages;
    std::unique_ptr<SDL_Texture, TextureDestroyer> mUnread;   // Never drawn from.
    std::array<std::weak_ptr<TexturePage>, 2> mNewestShared;  // Of each kind.
    int64_t mBudget = KDefaultBudget;
    int64_t mFrame = 0;
    int64_t mPagesAdded = 0;
};

}  // namespace Engine
