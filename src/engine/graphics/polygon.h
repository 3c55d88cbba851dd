#pragma once

#include <array>
#include <span>

#include "engine/graphics/painter.h"

namespace Engine {

// Four corners, counter-clockwise from the lower left.
using Quad = std::array<Vertex, 4>;

// The quad that shows a part of a sprite in an upright rectangle.
Quad MakeQuad(const Rect& rect, const Rect& uv, Color color);

Vertex Mix(const Vertex& from, const Vertex& to, float share);

// What straight cuts leave of a convex quad.
class Polygon {
public:
    explicit Polygon(const Quad& quad);

    // Keeps the part where dot(normal, position) + offset is not negative.
    void Cut(Vec3 normal, float offset = 0);

    std::span<Vertex> Corners() { return {mCorners.data(), mCount}; }

private:
    static constexpr size_t KMostCorners = 10;

    std::array<Vertex, KMostCorners> mCorners;
    size_t mCount;
};

}  // namespace Engine
