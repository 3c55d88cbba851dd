#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/bitmap.h"
#include "engine/core/math.h"

namespace Engine {

// A picture that can be rasterised at any size: a drawing, a drawing with a palette, or a posed model. Sprites are
// immutable and shared; the renderer keeps their rasters.
class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    virtual ~Sprite() = default;

    // The last segment of the resource path.
    const std::string& Name() const { return mName; }
    // The natural size, in canvas units.
    Vec2 Size() const { return mSize; }
    // The rim that keeps its size when an image is stretched; all 0 for a plain picture.
    const Edges& Border() const { return mBorder; }
    // A picture without edges, such as a gradient, which its natural size shows stretched as well as any larger raster.
    bool IsSmooth() const { return mIsSmooth; }

    // The whole picture, stretched to this many pixels. Safe from any thread. A transparent pixel may carry the colour
    // of what shows beside it, which linear filtering mixes in at the edges.
    virtual Bitmap Rasterise(int width, int height) const = 0;
    // The same where transparent pixels will be cleared, as in a premultiplied picture, so their colours need no work.
    virtual Bitmap RasteriseClear(int width, int height) const { return Rasterise(width, height); }
    // A large picture can be rasterised in parts at once: Rasterise gives what FinishColumns makes of a bitmap of its
    // size into which RasteriseColumns has put all columns, whatever columns the parts have, and RasteriseClear gives
    // the columns alone. Safe from any thread, for parts apart. Unless a sprite makes its columns alone, each part
    // costs as much as the whole.
    virtual bool MakesColumnsAlone() const { return false; }
    virtual void RasteriseColumns(int left, int columnCount, Bitmap& whole) const;
    virtual void FinishColumns(Bitmap& /*whole*/) const {}

protected:
    Sprite(std::string name, Vec2 size, Edges border, bool isSmooth = false)
        : mName(std::move(name)), mSize(size), mBorder(border), mIsSmooth(isSmooth) {}

private:
    std::string mName;
    Vec2 mSize;
    Edges mBorder;
    bool mIsSmooth;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// The same path gives the same sprite. A missing one gives none; a broken file is reported by name and gives none.
SpritePtr LoadSprite(std::string_view path);

// Every sprite of a folder, by name.
std::vector<SpritePtr> LoadAtlas(std::string_view path);

// Forgets the sprites that nobody holds.
void ReleaseUnusedSprites();

}  // namespace Engine
