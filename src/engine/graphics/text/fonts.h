#pragma once

#include "engine/art/sprite.h"

// The game's one font family: Lato, and WenQuanYi Micro Hei for each character that Lato lacks. A character that both
// lack is shown as a box. Measures are shares of the font size. Main thread only, but for rasterising a glyph's shape;
// needs no window.
namespace Engine::Fonts {

// A line's room above and below its baseline, chosen so that capitals and digits stand in its middle.
inline constexpr float KAscent = 0.96f;
inline constexpr float KDescent = 0.24f;

float Advance(char32_t code, bool isBold);
// What is added to the advance of `left` when `right` follows it.
float Kerning(char32_t left, char32_t right, bool isBold);

// A white glyph, cropped to its ink.
struct GlyphBitmap {
    Bitmap bitmap;
    Vec2 corner{0};  // Its lower left, in pixels from the pen.
};

// Where a character's shape comes from, which any thread may then rasterise.
struct GlyphShape {
    const void* face;
    char32_t code;
};
GlyphShape ShapeOf(char32_t code, bool isBold);
// Any thread. With an outline above 0, the stroke that reaches so many pixels beyond the glyph.
GlyphBitmap Rasterise(const GlyphShape& shape, float pixelSize, int outline);

}  // namespace Engine::Fonts
