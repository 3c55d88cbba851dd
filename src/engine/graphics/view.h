#pragma once

#include <glm/mat4x3.hpp>

#include <array>
#include <optional>

#include "engine/graphics/camera.h"
#include "engine/graphics/polygon.h"

namespace Engine {

// Takes a point, as Vec4(point, 1), to (x * w, y * w, w): x and y in screen pixels, w its distance ahead of the camera.
// Straight lines stay straight in these numbers, so shapes are cut and divided there. In a flat view w is 1.
using Projection = glm::mat4x3;

// How one camera maps the world to the screen at this moment.
class View {
public:
    // Without a camera, the interface from the origin.
    static View Through(const Camera* camera);

    // The same view, with what a model camera frames moved to the camera's parent.
    View Framed(const Camera& modelCamera) const;

    bool IsPerspective() const { return mIsPerspective; }
    const Projection& FromWorld() const { return mFromWorld; }
    Projection From(const Node& node) const { return mFromWorld * node.LocalToWorld(); }
    // Screen pixels to a world unit at a distance of 1.
    float Magnification() const { return mMagnification; }
    float NearDistance() const { return mNearDistance; }

    Vec2 ToScreen(Vec3 worldPoint) const;
    // None when the node's plane is not seen at that point.
    std::optional<Vec2> ToLocal(const Node& node, Vec2 screenPoint) const;
    // The box around what lies ahead of the camera of a rectangle in a node's space; empty when nothing does.
    Rect ScreenBox(const Node& node, const Rect& localRect) const;

private:
    Projection mFromWorld{0};
    float mMagnification = 1;
    float mNearDistance = 0;
    bool mIsPerspective = false;
};

Quad Projected(const Projection& projection, std::span<const Vertex, 4> corners);

inline Vec2 OnScreen(Vec3 projected) {
    return Vec2(projected) / projected.z;
}

}  // namespace Engine
