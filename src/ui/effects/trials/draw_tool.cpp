/*
 * Computes the points of each shape in world directions and hands them to the node's Line. Each
 * solid shape is its outline drawn first and filled afterwards.
 */
#include "ui/effects/trials/draw_tool.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/effects/line.h"

namespace DrawTool {
namespace {

constexpr int KPointCount = 100;
constexpr float KWholeTurn = 360;

Vec3 DirectionOf(const Node& t, Vec3 localAxis) {
    // The fourth component of 0 keeps the node's position out of the direction. A scale of 0 can
    // leave no length to normalize, and then the local axis itself serves.
    const Vec3 axis = t.LocalToWorld() * Engine::Vec4(localAxis, 0);
    return glm::length(axis) > 0 ? glm::normalize(axis) : localAxis;
}

// The forward direction, turned about the vertical.
Vec3 Bearing(const Node& t, float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0)) * DirectionOf(t, {0, 0, 1});
}

void ShowOutline(Node& t, std::vector<Vec3> points) {
    const Ref<Engine::Line> line = t.GetOrAdd<Engine::Line>();
    line->mPoints = std::move(points);
    // The node's Line may still be filled from an earlier solid shape. For this reason FillOutline
    // has to come after ShowOutline, which also makes sure that there is a Line.
    line->mIsFilled = false;
}

void FillOutline(Node& t) {
    t.Get<Engine::Line>()->mIsFilled = true;
}

}  // namespace

void DrawLine(Node& t, Vec3 start, Vec3 end) {
    ShowOutline(t, {start, end});
}

void DrawSector(Node& t, Vec3 center, float angle, float radius) {
    // The first and last points stay at the centre and close the outline; the 98 between them
    // follow the arc. An angle of 100 starts at -50 degrees and goes on in steps of one.
    std::vector<Vec3> points(KPointCount, center);
    for (int index = 1; index < KPointCount - 1; ++index) {
        points[index] += Bearing(t, -angle / 2 + static_cast<float>(index - 1) * angle / KPointCount) * radius;
    }
    ShowOutline(t, std::move(points));
}

void DrawCircle(Node& t, Vec3 center, float radius) {
    // The extra point lies at 360 degrees, on top of the first, and closes the circle.
    std::vector<Vec3> points(KPointCount + 1, center);
    for (int index = 0; index <= KPointCount; ++index) {
        points[index] += Bearing(t, static_cast<float>(index) * KWholeTurn / KPointCount) * radius;
    }
    ShowOutline(t, std::move(points));
}

void DrawRectangle(Node& t, Vec3 bottomMiddle, float length, float width) {
    const Vec3 ahead = DirectionOf(t, {0, 0, 1}) * length;
    const Vec3 side = DirectionOf(t, {1, 0, 0}) * (width / 2);
    const Vec3 left = bottomMiddle - side;
    const Vec3 right = bottomMiddle + side;
    ShowOutline(t, {left, left + ahead, right + ahead, right, left});
}

void DrawSectorSolid(Node& t, Vec3 center, float angle, float radius) {
    DrawSector(t, center, angle, radius);
    FillOutline(t);
}

void DrawCircleSolid(Node& t, Vec3 center, float radius) {
    DrawCircle(t, center, radius);
    FillOutline(t);
}

void DrawRectangleSolid(Node& t, Vec3 bottomMiddle, float length, float width) {
    DrawRectangle(t, bottomMiddle, length, width);
    FillOutline(t);
}

}  // namespace DrawTool
