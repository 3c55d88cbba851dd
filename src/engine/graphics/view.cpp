/*
 * Builds the matrices that take world points to screen pixels times distance, and uses them both
 * ways. Through makes one for a camera; a model camera gets the interface's view with the world
 * shifted by Framed. ToScreen divides by the third number to get pixels, ToLocal inverts the
 * mapping for a node's plane, and ScreenBox cuts at the near distance before it divides.
 */
#include "engine/graphics/view.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include <cmath>
#include <limits>

#include "engine/graphics/canvas.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"

namespace Engine {

View View::Through(const Camera* camera) {
    const Vec3 middle(Screen::Size() * 0.5f, 1);
    View view;
    if (camera && camera->Kind() == TCamera::EStage) {
        view.mIsPerspective = true;
        view.mNearDistance = camera->NearDistance();
        // Half the screen height over the tangent of half the angle: on a screen 1080 pixels high,
        // 90 degrees give 540 / 1 = 540 pixels to a unit at a distance of 1.
        view.mMagnification = middle.y / std::tan(glm::radians(camera->FieldOfView()) / 2);
        const Projection lens({view.mMagnification, 0, 0}, {0, view.mMagnification, 0}, middle, Vec3(0));
        view.mFromWorld = lens * glm::inverse(camera->GetNode().LocalToWorld());
        return view;
    }
    if (camera && camera->Kind() == TCamera::EModel) return Through(Camera::Interface()).Framed(*camera);

    const float scale = view.mMagnification = Canvas::ScaleFactor();
    const Vec2 centre = camera ? Vec2(camera->GetNode().Position()) : Vec2(0);
    view.mFromWorld = Projection({scale, 0, 0}, {0, scale, 0}, Vec3(0), middle - Vec3(centre * scale, 0));
    return view;
}

View View::Framed(const Camera& modelCamera) const {
    const Node& node = modelCamera.GetNode();
    const Vec3 home = node.Parent() ? node.Parent()->Position() : Vec3(0);
    View view = *this;
    // The shift applies to world points before the projection, so what stands at the camera's
    // position lands where its parent is.
    view.mFromWorld = mFromWorld * glm::translate(Mat4(1), home - node.Position());
    return view;
}

Vec2 View::ToScreen(Vec3 worldPoint) const {
    const Vec3 projected = mFromWorld * Vec4(worldPoint, 1);
    return projected.z == 0 ? Vec2(0) : OnScreen(projected);
}

std::optional<Vec2> View::ToLocal(const Node& node, Vec2 screenPoint) const {
    const Projection projection = From(node);
    // Points on the node's plane have a local z of 0, so the third column is dropped. That leaves
    // a square matrix, which can be inverted unless the plane is seen edge-on or is scaled to
    // nothing.
    const glm::dmat3 planeToScreen(projection[0], projection[1], projection[3]);
    if (glm::determinant(planeToScreen) == 0) return std::nullopt;
    // The third number comes out as one over the point's distance.
    const glm::dvec3 point = glm::inverse(planeToScreen) * glm::dvec3(screenPoint, 1);
    if (!(point.z > 0) || 1 / point.z < mNearDistance) return std::nullopt;
    return Vec2(point / point.z);
}

Rect View::ScreenBox(const Node& node, const Rect& localRect) const {
    Polygon polygon(Projected(From(node), MakeQuad(localRect, {}, {})));
    if (mIsPerspective) polygon.Cut({0, 0, 1}, -mNearDistance);
    if (polygon.Corners().empty()) return {};
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vertex& corner : polygon.Corners()) {
        const Vec2 point = OnScreen(corner.position);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Quad Projected(const Projection& projection, std::span<const Vertex, 4> corners) {
    Quad quad;
    for (size_t index = 0; index < quad.size(); ++index) {
        quad[index] = corners[index];
        quad[index].position = projection * Vec4(corners[index].position, 1);
    }
    return quad;
}

}  // namespace Engine
