#pragma once

#include <chrono>

#include <unordered_map>

#include "engine/graphics/renderer/texture_pages.h"

namespace Engine {

// The rasters of glyphs, by size. They are quick to make, so each is made when it is first drawn.
class GlyphCache {
public:
    struct Raster {
        Tile tile;
        Rect box;  // From the pen, as shares of the font size; empty for a glyph without ink.
    };

    GlyphCache(TexturePages& pages, bool premultiplies) : mPages(pages), mPremultiplies(premultiplies) {}

    // While the window waits for the art of a window that has just opened, a glyph whose page is being given up moves
    // to another within a small share of each frame, and is drawn from the old page meanwhile.
    void BeginFrame(bool isArtAwaited) {
        mTimeOfMoving = {};
        mIsArtAwaited = isArtAwaited;
    }
    // The size and the outline are in pixels. Good until the next call.
    Raster& Find(char32_t code, bool isBold, float size, float outline);
    // How many rasters have been made so far.
    int64_t RastersMade() const { return mRastersMade; }

private:
    TexturePages& mPages;
    bool mPremultiplies;
    int64_t mRastersMade = 0;
    std::chrono::steady_clock::duration mTimeOfMoving{};  // In this frame.
    bool mIsArtAwaited = false;
    std::unordered_map<uint64_t, Raster> mRasters;
};

}  // namespace Engine
