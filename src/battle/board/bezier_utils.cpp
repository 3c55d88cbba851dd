/*
 * Turns a start, an end and a control point into the list of points that a flight passes.
 */
#include "battle/board/bezier_utils.h"

#include <algorithm>

namespace BezierUtils {

Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float rest = 1 - t;
    // A quadratic blend: at t = 0.5 the weights are 0.25, 0.5 and 0.25.
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

std::vector<Vec3> GetBeizerList(Vec3 start, Vec3 control, Vec3 end, int segmentNum) {
    std::vector<Vec3> points;
    for (int point = 1; point <= segmentNum; ++point) {
        // Four segments give t = 0.25, 0.5, 0.75 and 1.
        points.push_back(CalculateCubicBezierPoint(static_cast<float>(point) / segmentNum, start, control, end));
    }
    return points;
}

std::vector<Vec3> FlightPath(Vec3 start, Vec3 end, float reach, int segmentNum) {
    const Vec3 middle = (start + end) * 0.5f;
    return GetBeizerList(start, {std::clamp(middle.x, -reach, reach), start.y, middle.z}, end, segmentNum);
}

}  // namespace BezierUtils
