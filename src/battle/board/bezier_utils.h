#pragma once

#include <vector>

#include "engine/engine.h"

// The curves that energy and attacks fly along.
namespace BezierUtils {

// The point at `t`, 0 to 1, of the curve from p0 to p2 that p1 pulls aside.
Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);

// Evenly spread in t, without the start and with the end.
std::vector<Vec3> GetBeizerList(Vec3 start, Vec3 control, Vec3 end, int segmentNum);

// A flight that leaves sideways, at the height of its start, and stays within this reach of the screen's middle.
std::vector<Vec3> FlightPath(Vec3 start, Vec3 end, float reach, int segmentNum);

}  // namespace BezierUtils
