#pragma once

#include "engine/engine.h"

// Turning and measuring nodes on the ground plane, x and z.
namespace MathTool {

inline constexpr float piDivide180 = 0.017453292f;

bool IsFacingRight(const Node& t);
void FacingRight(Node& t);
void FacingLeft(Node& t);

Vec2 GetVector2(Vec3 a);
float GetDistance(const Node& a, const Node& b);
// From a to b; not normalised.
Vec2 GetDirection(const Node& a, const Node& b);

}  // namespace MathTool

// Between the world, the screen and a rectangle of the interface, as the interface's camera sees them.
namespace ConversionTransform {

Vec3 UILocalToWordPos(const Node& rect, Vec3 localPos);
Vec2 UIWordToLocalPos(const Node& rect, Vec3 wordPos);
Vec2 UIViewPosToLocalPos(const Node& rect, Vec2 pos);

}  // namespace ConversionTransform
