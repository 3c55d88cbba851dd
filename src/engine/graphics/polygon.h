#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/graphics/painter.h"

namespace Engine {

// Four corners, counter-clockwise from the lower left.
using Quad = std::array<Vertex, 4>;

// The quad that shows a part of a sprite in an upright rectangle.
Quad MakeQuad(const Rect& rect, const Rect& uv, Color color);

Vertex Mix(const Vertex& from, const Vertex& to, float share);

// The area of a convex polygon in the plane of x and y.
float AreaOf(std::span<const Vertex> corners);

// What straight cuts leave of a convex polygon.
class Polygon {
public:
    // Enough for a quad cut by the five sides of a view, taken as a part around its picture's middle, which adds that
    // middle and the two corners where the part's lines leave it, and cut by the sixteen sides of the part's ink: each
    // cut of a convex polygon adds at most one corner.
    static constexpr size_t KMostCorners = 4 + 5 + 3 + 16;

    // Of at most that many corners.
    explicit Polygon(std::span<const Vertex> corners);

    // Keeps the part where dot(normal, position) + offset is not negative.
    void Cut(Vec3 normal, float offset = 0) {
        CutWhere([&](const Vertex& corner) { return glm::dot(normal, corner.position) + offset; });
    }
    // Keeps the part where a measure of the corners that changes linearly along each edge, as a function of their
    // texture coordinates does, is not negative.
    template <class Measure>
    void CutWhere(const Measure& measure);

    std::span<Vertex> Corners() { return {mCorners.data(), mCount}; }

private:
    std::array<Vertex, KMostCorners> mCorners;
    size_t mCount;
};

template <class Measure>
void Polygon::CutWhere(const Measure& measure) {
    std::array<float, KMostCorners> sides;
    bool isAnyKept = false;
    bool isAllKept = true;
    for (size_t index = 0; index < mCount; ++index) {
        sides[index] = measure(mCorners[index]);
        isAnyKept |= sides[index] >= 0;
        isAllKept &= sides[index] >= 0;
    }
    if (isAllKept) return;
    const size_t count = std::exchange(mCount, 0);
    if (!isAnyKept) return;

    std::array<Vertex, KMostCorners> before;
    std::copy_n(mCorners.begin(), count, before.begin());
    const auto keep = [this](const Vertex& corner) {
        if (mCount < KMostCorners) mCorners[mCount++] = corner;
    };
    for (size_t index = 0; index < count; ++index) {
        const size_t next = index + 1 < count ? index + 1 : 0;
        const Vertex& from = before[index];
        const float fromSide = sides[index];
        const float toSide = sides[next];
        if (fromSide >= 0) keep(from);
        if (fromSide * toSide < 0) keep(Mix(from, before[next], fromSide / (fromSide - toSide)));
    }
}

}  // namespace Engine
