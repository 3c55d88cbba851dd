#pragma once

#include <chrono>

#include <future>
#include <unordered_map>
#include <vector>

#include "engine/graphics/renderer/sprite_cache.h"
#include "engine/graphics/renderer/texture_pages.h"
#include "engine/graphics/text/fonts.h"

namespace Engine {

// The rasters of glyphs, by size. They are quick to make, so each is made when it is first drawn; but a window that
// has just opened may show hundreds of them at once, so in a frame that is kept back for its art they are made on the
// sprites' workers, beside the pictures, and count as missing until they are.
class GlyphCache {
public:
    struct Raster {
        Tile tile;
        Rect box;  // From the pen, as shares of the font size; empty for a glyph without ink, or one under way.
        bool isOrdered = false;
    };

    GlyphCache(TexturePages& pages, SpriteCache& sprites, bool premultiplies)
        : mPages(pages), mSprites(sprites), mPremultiplies(premultiplies) {}

    // Takes in the glyphs that the workers have made, and after a frame that was kept back waits for the rest, which
    // are few and small. While the window waits for the art of a window that has just opened, a glyph whose page is
    // being given up moves to another within a small share of each frame, and is drawn from the old page meanwhile.
    void BeginFrame(bool isArtAwaited);
    // The size and the outline are in pixels. Good until the next call.
    Raster& Find(char32_t code, bool isBold, float size, float outline);
    // How many rasters have been made so far.
    int64_t RastersMade() const { return mRastersMade; }

private:
    struct Order {
        uint64_t key;
        float rasterSize;
        std::shared_ptr<Vec2> corner;  // Set with the bitmap.
        std::future<Bitmap> bitmap;
    };

    void TakeIn(Order& order);
    // A glyph made and prepared for the pages: an empty one has no ink.
    void Place(Raster& raster, const Fonts::GlyphBitmap& glyph, float rasterSize);

    TexturePages& mPages;
    SpriteCache& mSprites;
    bool mPremultiplies;
    int64_t mRastersMade = 0;
    std::chrono::steady_clock::duration mTimeOfMoving{};  // In this frame.
    bool mIsArtAwaited = false;
    std::unordered_map<uint64_t, Raster> mRasters;
    std::vector<Order> mOrders;
};

}  // namespace Engine
