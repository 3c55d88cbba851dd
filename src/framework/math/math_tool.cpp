/*
 * Turns nodes to face left or right by their y rotation, measures between them on the ground, and
 * converts points for the interface. The conversions chain: world to screen through the interface
 * camera, then screen to rectangle.
 */
#include "framework/math/math_tool.h"

#include "engine/graphics/hit_test.h"
#include "framework/math/xmath.h"

namespace MathTool {

bool IsFacingRight(const Node& t) {
    // FixedAngle gives 0 up to 360, so this holds just for whole turns.
    return Obrim::XMath::FixedAngle(t.LocalRotation().y) <= 0;
}

void FacingRight(Node& t) {
    t.SetLocalRotation(Vec3(0));
}

void FacingLeft(Node& t) {
    t.SetLocalRotation({0, 180, 0});
}

Vec2 GetVector2(Vec3 a) {
    // The second component holds z, not y.
    return {a.x, a.z};
}

float GetDistance(const Node& a, const Node& b) {
    return glm::length(GetDirection(a, b));
}

Vec2 GetDirection(const Node& a, const Node& b) {
    return GetVector2(b.Position() - a.Position());
}

}  // namespace MathTool

namespace ConversionTransform {

Vec3 UILocalToWordPos(const Node& rect, Vec3 localPos) {
    return rect.ToWorld({UIWordToLocalPos(rect, localPos), 0});
}

Vec2 UIWordToLocalPos(const Node& rect, Vec3 wordPos) {
    return UIViewPosToLocalPos(rect, Camera::Interface()->WorldToScreen(wordPos));
}

Vec2 UIViewPosToLocalPos(const Node& rect, Vec2 pos) {
    return Engine::ScreenToLocal(rect, pos);
}

}  // namespace ConversionTransform
