#pragma once

#include "engine/engine.h"

// Shapes for debugging, drawn by the Line of the node `t`, which gets one when it has none. They lie around a point of
// the world and are turned as `t` is, whose forward is its z. Angles are degrees.
namespace DrawTool {

void DrawLine(Node& t, Vec3 start, Vec3 end);

// The sector opens forwards.
void DrawSector(Node& t, Vec3 center, float angle, float radius);
void DrawCircle(Node& t, Vec3 center, float radius);
// From the middle of its near side, `length` forwards.
void DrawRectangle(Node& t, Vec3 bottomMiddle, float length, float width);

// The same, filled.
void DrawSectorSolid(Node& t, Vec3 center, float angle, float radius);
void DrawCircleSolid(Node& t, Vec3 center, float radius);
void DrawRectangleSolid(Node& t, Vec3 bottomMiddle, float length, float width);

}  // namespace DrawTool
