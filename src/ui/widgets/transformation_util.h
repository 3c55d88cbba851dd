#pragma once

#include "engine/engine.h"

namespace TransformationUtil {

// The point of a rectangle of the interface that lies over a point of the world, as a camera shows that.
inline Vec2 Transformation_WordToUI(const Node& parentRect, Vec3 worldPoint, const Camera& renderCamera) {
    return Camera::Interface()->ScreenToLocal(parentRect, renderCamera.WorldToScreen(worldPoint));
}

}  // namespace TransformationUtil
