#include "engine/graphics/polygon.h"

#include <algorithm>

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

Polygon::Polygon(const Quad& quad) : mCount(quad.size()) {
    std::copy(quad.begin(), quad.end(), mCorners.begin());
}

void Polygon::Cut(Vec3 normal, float offset) {
    const Polygon before = *this;
    const auto keep = [this](const Vertex& corner) {
        if (mCount < KMostCorners) mCorners[mCount++] = corner;
    };
    mCount = 0;
    for (size_t index = 0; index < before.mCount; ++index) {
        const Vertex& from = before.mCorners[index];
        const Vertex& to = before.mCorners[(index + 1) % before.mCount];
        const float fromSide = glm::dot(normal, from.position) + offset;
        const float toSide = glm::dot(normal, to.position) + offset;
        if (fromSide >= 0) keep(from);
        if (fromSide * toSide < 0) keep(Mix(from, to, fromSide / (fromSide - toSide)));
    }
}

}  // namespace Engine
