#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/art/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// One texture, filled with pictures in rows.
class TexturePage {
public:
    TexturePage(SDL_Renderer* renderer, glm::ivec2 size);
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
        int filled = 0;
    };

    // Gives the upper left of its place; none when it does not fit.
    std::optional<glm::ivec2> Insert(const Bitmap& bitmap);
    int64_t Area() const { return int64_t{mSize.x} * mSize.y; }

    SDL_Texture* mTexture;
    glm::ivec2 mSize;
    std::vector<Shelf> mShelves;
    int64_t mLastFrame = 0;
    int64_t mAreaInUse = 0;  // In that frame.
    bool mIsLeaving = false;
};

// A picture's place on a page. It is lost when the page is given up, which happens only between frames.
struct Tile {
    std::weak_ptr<TexturePage> page;
    Rect uv;  // From the picture's lower left to its upper right.
    glm::ivec2 size{0};
    int64_t lastFrame = -1;

    bool IsThere() const { return !page.expired(); }
    bool IsStaying() const { return IsThere() && !page.lock()->IsLeaving(); }
};

// Sprites and glyphs share a few large textures, so that most of a frame is one draw call. A large picture has a
// texture to itself. Beyond a budget the pages that are least in use are given up, each once its last pictures have
// moved, so that none of them blinks.
class TexturePages {
public:
    // A shared page, and the two full-screen pictures that a page of the main screen stands on.
    static constexpr int64_t KDefaultBudget = int64_t{40} << 20;

    explicit TexturePages(SDL_Renderer* renderer) : mRenderer(renderer) {}

    // Gives a picture the rim that filtering reads at its edges and, where wanted, premultiplies it. Any thread.
    static Bitmap Prepare(const Bitmap& bitmap, bool premultiplies);

    void BeginFrame();
    int64_t Frame() const { return mFrame; }

    Tile Add(const Bitmap& prepared);
    // Notes that a tile, which must be there, is drawn in this frame.
    const TexturePage& Use(Tile& tile);
    // For a frame that starts with a plain rectangle.
    const TexturePage& AnyPage();

    int64_t Bytes() const;
    void SetBudget(int64_t bytes) { mBudget = bytes; }
    void Clear() { mPages.clear(); }

private:
    const std::shared_ptr<TexturePage>& AddPage(glm::ivec2 size);
    bool GiveUpOnePage();
    double ShareInUse(const TexturePage& page) const;

    SDL_Renderer* mRenderer;
    std::vector<std::shared_ptr<TexturePage>> mPages;
    std::weak_ptr<TexturePage> mNewestShared;
    int64_t mBudget = KDefaultBudget;
    int64_t mFrame = 0;
};

}  // namespace Engine
