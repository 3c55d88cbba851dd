#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/core/math.h"

namespace Engine {

// A corner of something drawn. Texture coordinates run from 0 to 1 over the sprite, y up.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

enum class TBlend { EAlpha, EAdd };

// What a quad is filled with.
struct Paint {
    // None gives the plain colour.
    const Sprite* sprite = nullptr;
    // The size at which the whole sprite is laid out, in the space of the corners. It is rasterised for this size and
    // the scale at which that space is seen, so keep it the same from frame to frame.
    Vec2 size{0};
    bool isGrey = false;
    TBlend blend = TBlend::EAlpha;
};

// One character of the game's font, with its origin on the baseline at `pen`.
struct Glyph {
    char32_t code = 0;
    bool isBold = false;
    float fontSize = 0;
    // Above 0 it is the outline of this width that is drawn.
    float outline = 0;
    Vec2 pen{0};
    Color color;
};

// What a painter worked out for quads, kept by the graphic that draws them, so that the next frame can use it again
// while the quads, the view and the clips stay the same.
struct KeptQuads {
    std::vector<Vertex> corners;
    std::vector<float> view;
    // What the quads were divided into, less what cannot be seen.
    struct Piece {
        std::array<Vertex, 4> corners;
        unsigned sidesCrossed;  // Of the view, which the piece is cut by as it is drawn.
    };
    std::vector<Piece> pieces;
};

// All that a graphic can draw with. The painter applies the camera, the clips and the groups' opacity.
class Painter {
public:
    // Four corners a quad, counter-clockwise from the lower left, in the space of the graphic's node.
    virtual void DrawQuads(const Paint& paint, std::span<const Vertex> corners) = 0;
    // The same, for quads that the graphic draws the same way in frame after frame.
    virtual void DrawKeptQuads(const Paint& paint, std::span<const Vertex> corners, KeptQuads& /*kept*/) {
        DrawQuads(paint, corners);
    }
    // The same in world space.
    virtual void DrawWorldQuads(const Paint& paint, std::span<const Vertex> corners) = 0;
    // In the space of the graphic's node.
    virtual void DrawGlyph(const Glyph& glyph) = 0;

protected:
    ~Painter() = default;
};

// The overlay pass: pictures in screen pixels, over everything else. A lower depth lies in front.
class Overlay {
public:
    virtual void Draw(const SpritePtr& sprite, const Rect& screenRect, Color tint, int depth) = 0;

protected:
    ~Overlay() = default;
};

}  // namespace Engine
