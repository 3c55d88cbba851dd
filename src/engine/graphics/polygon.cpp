/*
 * Supplies the corner arithmetic for quads and cut polygons: a cut places each new corner with
 * Mix, and AreaOf measures what is left.
 */
#include "engine/graphics/polygon.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Quad MakeQuad(const Rect& rect, const Rect& uv, Color color) {
    return {Vertex{{rect.min.x, rect.min.y, 0}, {uv.min.x, uv.min.y}, color},
            Vertex{{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, color},
            Vertex{{rect.max.x, rect.max.y, 0}, {uv.max.x, uv.max.y}, color},
            Vertex{{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, color}};
}

Vertex Mix(const Vertex& from, const Vertex& to, float share) {
    return {from.position + (to.position - from.position) * share, from.uv + (to.uv - from.uv) * share,
            Mix(from.color, to.color, share)};
}

// Sums cross products around the outline, giving twice the signed area; the absolute value makes
// either winding work. A 2 by 3 quad at the origin sums 0 + 6 + 6 + 0 = 12, so 6.
float AreaOf(std::span<const Vertex> corners) {
    float twice = 0;
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vec3& from = corners[index].position;
        const Vec3& to = corners[(index + 1) % corners.size()].position;
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

Polygon::Polygon(std::span<const Vertex> corners) : mCount(std::min(corners.size(), KMostCorners)) {
    std::copy_n(corners.begin(), mCount, mCorners.begin());
}

}  // namespace Engine
