#pragma once

#include <string>
#include <string_view>

#include "engine/art/art_file.h"
#include "engine/art/palette.h"
#include "engine/art/sprite.h"

namespace Engine {

// Shapes in the plain SVG that the rasteriser reads: colours filled in, no <use>, gradients first. Drawings are layered
// by joining their markup. Here y points down, as in SVG.
struct Drawing {
    std::string markup;
    Rect box;  // The part that shows.

    // The markup, moved so that the box fills a rectangle.
    std::string FittedTo(const Rect& target) const;
    // Without lent colours, its transparent pixels are black.
    Bitmap Rasterise(int width, int height, bool lendsEdgeColors = true) const;
    // Puts the columns from `left` on of the raster at the bitmap's size into it, before the colours of its edges are
    // lent to the transparent pixels around them, which LendEdgeColors does.
    void RasteriseColumns(int left, int columnCount, Bitmap& whole) const;
    static void LendEdgeColors(Bitmap& bitmap);
};

// An element of an SVG file, be it the root or one group, with the file's view box. The palette goes over the one that
// the root names in "data-palette".
Drawing ReadDrawing(const ArtFile& svg, pugi::xml_node element, const Palette& palette, float opacity = 1);

// The markup under an SVG transform list.
std::string Transformed(std::string_view markup, std::string_view transform);

// Reads "left top right bottom"; all 0 without the attribute.
Edges ReadBorder(const ArtFile& file, pugi::xml_node element, const char* attribute);

// The whole of an SVG file.
SpritePtr SpriteOf(std::string name, const ArtFile& svg);

// Every sprite that is loaded from the resources is one of these.
class DrawnSprite final : public Sprite {
public:
    DrawnSprite(std::string name, Drawing drawing, Edges border = {}, bool isSmooth = false)
        : Sprite(std::move(name), drawing.box.Size(), border, isSmooth), mDrawing(std::move(drawing)) {}

    static const Drawing& DrawingOf(const Sprite& sprite) { return dynamic_cast<const DrawnSprite&>(sprite).mDrawing; }

    Bitmap Rasterise(int width, int height) const override { return mDrawing.Rasterise(width, height); }
    Bitmap RasteriseClear(int width, int height) const override { return mDrawing.Rasterise(width, height, false); }
    bool MakesColumnsAlone() const override { return true; }
    void RasteriseColumns(int left, int columnCount, Bitmap& whole) const override {
        mDrawing.RasteriseColumns(left, columnCount, whole);
    }
    void FinishColumns(Bitmap& whole) const override { Drawing::LendEdgeColors(whole); }

private:
    Drawing mDrawing;
};

}  // namespace Engine
