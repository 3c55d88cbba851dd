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

// One texture, filled with pictures in rows.
class TexturePage {
public:
    // What the pictures of one row hold on to. They are lost together when the row is cleared for others.
    struct Claim {
        TexturePage* page;
        int64_t lastFrame;  // In which the row was last drawn from.
    };

    TexturePage(SDL_Renderer* renderer, glm::ivec2 size, TPageKind kind = TPageKind::EFlat);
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

    struct Shelf {
        int top;
        int height;
        std::shared_ptr<Claim> claim;
        int filled = 0;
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

    // None when it does not fit. Around the picture goes a rim of its edge pixels, which filtering reads.
    std::optional<Place> Insert(const Bitmap& bitmap, int64_t frame);
    void Upload(glm::ivec2 corner, const Bitmap& bitmap);
    // Where pixels were changed since the pages last told it.
    void NoteUpload(const SDL_Rect& place);
    // The run that was drawn from longest ago, and of those the lowest, with room for a shelf of that height.
    std::optional<Run> StalestRun(int height, int64_t before) const;
    // Forgets the run's pictures, and leaves a shelf of that height in its place.
    void Clear(const Run& run, int height);
    int Foot() const { return mShelves.empty() ? 0 : mShelves.back().top + mShelves.back().height; }
    int64_t Area() const { return int64_t{mSize.x} * mSize.y; }

    SDL_Texture* mTexture;
    glm::ivec2 mSize;
    TPageKind mKind;
    std::vector<Shelf> mShelves;
    int64_t mLastFrame = 0;
    int64_t mAreaInUse = 0;  // In that frame.
    bool mIsLeaving = false;
    std::vector<Rect> mUploads;  // In texture coordinates.
};

// A picture's place on a page. It is lost when its row is cleared, which never happens to a row drawn from in the
// current or the last frame, or when the page is given up, which happens only between frames.
struct Tile {
    std::weak_ptr<TexturePage::Claim> claim;
    Rect uv;  // From the picture's lower left to its upper right.
    glm::ivec2 size{0};
    OpaqueCells opaque;
    int64_t lastFrame = -1;

    bool IsThere() const { return !claim.expired(); }
    bool IsStaying() const;
};

// Sprites and glyphs share a few large textures, so that most of a frame is one draw call. A large picture has a
// texture to itself. Beyond a budget, rows of pictures that were not drawn lately make room for new ones before
// another page is made, and the pages that are least in use are given up, each once its last pictures have moved, so
// that none of them blinks. A row that the last frame drew from is never cleared, since what it holds would be made
// again at once and take the place of other pictures still on screen: where no other row will do, a large picture
// takes a page of its own size, and a small one another shared page.
class TexturePages {
public:
    // A shared page, and the two full-screen pictures that a page of the main screen stands on.
    static constexpr int64_t KDefaultBudget = int64_t{40} << 20;

    // A place on a page whose pixels were changed.
    struct Upload {
        const TexturePage* page;
        Rect uv;
    };

    explicit TexturePages(SDL_Renderer* renderer) : mRenderer(renderer) {}

    // Premultiplies a picture, where wanted. Any thread.
    static void Prepare(Bitmap& bitmap, bool premultiplies);
    // The same for some of its pixels.
    static void Prepare(std::span<uint8_t> pixels, bool premultiplies);

    void BeginFrame();
    int64_t Frame() const { return mFrame; }

    // A small picture goes onto a shared page of its kind; where none has room within the budget, onto any.
    Tile Add(const Bitmap& prepared, TPageKind kind = TPageKind::EFlat) {
        return Add(prepared, OpaqueCells(prepared), kind);
    }
    // The same with its cells found already, as on the worker that made it.
    Tile Add(const Bitmap& prepared, OpaqueCells cells, TPageKind kind = TPageKind::EFlat);
    // The same for a picture that is not drawn yet, which takes neither room beyond the budget nor the place of
    // others: none where it would.
    std::optional<Tile> AddWithinBudget(const Bitmap& prepared, OpaqueCells cells, TPageKind kind = TPageKind::EFlat);
    // Notes that a tile, which must be there, is drawn in this frame.
    const TexturePage& Use(Tile& tile);
    // For a frame that starts with a plain rectangle.
    const TexturePage& AnyPage();

    int64_t Bytes() const;
    // Whether a picture of that size would stay within the budget, or go into a shared page that is there already.
    bool HasRoomFor(glm::ivec2 size, TPageKind kind = TPageKind::EFlat) const;
    // How many pages have been made so far.
    int64_t PagesAdded() const { return mPagesAdded; }
    void SetBudget(int64_t bytes) { mBudget = bytes; }
    void Clear() {
        mPages.clear();
        mUnread.reset();
    }
    // Those since the last call, for drawing only what changed. A page made meanwhile is wholly among them.
    std::vector<Upload> TakeUploads();

private:
    const std::shared_ptr<TexturePage>& AddPage(glm::ivec2 size, TPageKind kind = TPageKind::EFlat);
    static Tile TileAt(const TexturePage& page, const TexturePage::Place& place, const Bitmap& prepared,
                       OpaqueCells cells);
    // Of the shared pages of that kind, the first with room for the picture, which goes there.
    TexturePage* InsertInto(const Bitmap& prepared, TPageKind kind, std::optional<TexturePage::Place>& place);
    // Clears the stalest run of the shared pages that is tall enough and was not drawn from lately, when the budget
    // leaves no room for a page, on a page of that kind.
    TexturePage* MakeRoom(const Bitmap& prepared, TPageKind kind);
    // Beyond the budget the idlest pages go: at once those that the last frame did not draw from, the others once
    // their pictures have moved.
    void GiveUpIdlePages();
    // The GL driver holds on to the textures that the last draw calls read until a call reads another. So a page given
    // up while no frame is drawn, as on a still screen or between two scenes, would keep its memory meanwhile, beside
    // the pages that come next. A call that draws nothing from a texture of its own lets go of them.
    void LetDriverFreePages();

    struct TextureDestroyer {
        void operator()(SDL_Texture* texture) const;
    };
    double ShareInUse(const TexturePage& page) const;

    SDL_Renderer* mRenderer;
    std::vector<std::shared_ptr<TexturePage>> mPages;
    void (*mFlushDriver)() = nullptr;                         // Where the renderer draws with GL.
    std::unique_ptr<SDL_Texture, TextureDestroyer> mUnread;   // Never drawn from.
    std::array<std::weak_ptr<TexturePage>, 2> mNewestShared;  // Of each kind.
    int64_t mBudget = KDefaultBudget;
    int64_t mFrame = 0;
    int64_t mPagesAdded = 0;
};

}  // namespace Engine
