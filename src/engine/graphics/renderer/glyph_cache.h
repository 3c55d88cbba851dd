#pragma once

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

    // The size and the outline are in pixels. Good until the next call.
    Raster& Find(char32_t code, bool isBold, float size, float outline);
    // How many rasters have been made so far.
    int64_t RastersMade() const { return mRastersMade; }

private:
    TexturePages& mPages;
    bool mPremultiplies;
    int64_t mRastersMade = 0;
    std::unordered_map<uint64_t, Raster> mRasters;
};

}  // namespace Engine
