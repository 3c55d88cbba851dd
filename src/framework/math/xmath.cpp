/*
 * Geometry in the plane: sector tests, line crossings, curves, quick distances and angles, with a
 * ground probe and a weighted pick beside them. The versions for 3D points mostly drop one axis
 * and call the 2D ones. Normalized and FixedAngle are the common base: the first turns very short
 * vectors into 0, the second folds angles into one turn.
 */
#include "framework/math/xmath.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/math/ground_box.h"
#include "framework/math/math_tool.h"

namespace Obrim::XMath {
namespace {

constexpr float KFullTurn = 360;

bool AreAlike(Vec2 a, Vec2 b) {
    constexpr float KSmallestSquaredGap = 9.9999994e-11f;
    return glm::dot(a - b, a - b) < KSmallestSquaredGap;
}

}  // namespace

Vec2 Normalized(Vec2 vector) {
    constexpr float KShortest = 0.00001f;
    const float length = glm::length(vector);
    // Avoids a division by nearly 0. Callers get a zero vector instead of a unit one and must cope
    // with it.
    return length > KShortest ? vector / length : Vec2(0);
}

// Here (ux, uy) must have length 1, and cosTheta belongs to the angle between that direction and
// either edge, so to half the opening.
bool IsPointInSector(float cx, float cy, float ux, float uy, float squaredR, float cosTheta, float px, float py) {
    const Vec2 way(px - cx, py - cy);
    const float squaredLength = glm::dot(way, way);
    if (squaredLength > squaredR) return false;

    // Compares the cosines by their squares, so the signs need cases of their own.
    const float along = glm::dot(way, Vec2(ux, uy));
    // Squares spare the root of the length. With a cosTheta of 0.5, the way (1, 1) is inside as 1
    // > 2 * 0.25, and (1, 2) is outside as 1 < 5 * 0.25. A point right on the edge is out.
    if (along >= 0 && cosTheta >= 0) return along * along > squaredLength * cosTheta * cosTheta;
    // With both cosines negative the larger square is the wider angle, so the comparison turns
    // round.
    if (along < 0 && cosTheta < 0) return along * along < squaredLength * cosTheta * cosTheta;
    // The signs differ here: a point ahead lies inside a sector wider than a half circle, and one
    // behind lies outside a narrower one.
    return along >= 0;
}

// The angle counts to each side of sectorDir, so 45 covers 90 degrees. With a zero direction, no
// point is inside for angles below 90.
bool IsPoint2InSector2(Vec2 pt, Vec2 sectorCenter, Vec2 sectorDir, float angelDegree, float radius) {
    const Vec2 unit = Normalized(sectorDir);
    const float cosTheta = std::cos(angelDegree * MathTool::piDivide180);
    return IsPointInSector(sectorCenter.x, sectorCenter.y, unit.x, unit.y, radius * radius, cosTheta, pt.x, pt.y);
}

bool IsPoint3InSector3(Vec3 pt, Vec3 sectorCenter, Vec3 sectorDir, float angelDegree, float radius) {
    using MathTool::GetVector2;
    return IsPoint2InSector2(GetVector2(pt), GetVector2(sectorCenter), GetVector2(sectorDir), angelDegree, radius);
}

Vec3 ProjectPointOnLine(Vec3 point, Vec3 lineStartPoint, Vec3 lineDirNormalized) {
    // The dot product is the signed way along the line, which holds only for a direction of length
    // 1. The line runs on both ways: (3, 4, 0) projected on the x axis gives (3, 0, 0), at a
    // squared distance of 16.
    return lineStartPoint + lineDirNormalized * glm::dot(point - lineStartPoint, lineDirNormalized);
}

float SquaredDistancePointToLine(Vec3 point, Vec3 lineStartPoint, Vec3 lineDirNormalized) {
    const Vec3 gap = point - ProjectPointOnLine(point, lineStartPoint, lineDirNormalized);
    return glm::dot(gap, gap);
}

// Treats both as endless lines, so the crossing may lie behind either start. On false,
// intersectPos is a filler and no crossing.
bool LineIntersects(Vec2 from1, Vec2 dir1, Vec2 from2, Vec2 dir2, Vec2& intersectPos) {
    if (AreAlike(dir1, dir2)) {
        intersectPos = (from1 + from2) * 0.5f;
        return false;
    }
    // A vertical line divides by 0 and gets no finite slope; the two branches for that case use
    // the other line's slope alone.
    const float slope1 = dir1.y / dir1.x;
    const float slope2 = dir2.y / dir2.x;
    if (dir1.x == 0) {
        intersectPos = {from1.x, from2.y + (from1.x - from2.x) * slope2};
    } else if (dir2.x == 0) {
        intersectPos = {from2.x, from1.y + slope1 * (from2.x - from1.x)};
    } else if (slope1 == slope2) {
        intersectPos = Vec2(0);
        return false;
    } else {
        const float base1 = from1.y - from1.x * slope1;
        const float base2 = from2.y - from2.x * slope2;
        // Both lines as y = base + slope * x. From (0, 0) along (1, 1) and from (0, 2) along (1,
        // -1) the bases are 0 and 2, so x = 2 / 2 = 1 and y = 1.
        const float x = (base2 - base1) / (slope1 - slope2);
        intersectPos = {x, base1 + slope1 * x};
    }
    return true;
}

// Follows the ray from p0 through p1 and beyond. The edges count as endless lines, so the nearest
// crossing is sure to lie on the border when p0 is inside the rectangle.
bool LineIntersectsWithRect(Vec2 p0, Vec2 p1, Vec2 topLeft, Vec2 bottomRight, Vec2& intersectPos) {
    constexpr float KOutOfReach = 2147483648.0f;
    const std::pair<Vec2, Vec2> edges[] = {
        {topLeft, {1, 0}}, {topLeft, {0, -1}}, {bottomRight, {0, 1}}, {bottomRight, {-1, 0}}};

    const Vec2 direction = Normalized(p1 - p0);
    float nearest = KOutOfReach;
    intersectPos = Vec2(0);
    for (const auto& [corner, along] : edges) {
        Vec2 hit;
        if (!LineIntersects(p0, direction, corner, along, hit)) continue;
        const Vec2 ahead = (hit - p0) * direction;
        // The estimate is good enough for ranking: all hits lie in one direction from p0, where
        // its error is the same share of the distance.
        const float distance = FastDistanceV2(p0, hit);
        // A negative product on either axis means that the hit lies behind p0.
        if (ahead.x >= 0 && ahead.y >= 0 && distance < nearest) {
            intersectPos = hit;
            nearest = distance;
        }
    }
    return nearest < KOutOfReach;
}

Vec2 BazierPositionLerp2(Vec2 p0, Vec2 pMid, Vec2 p1, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
    return (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * pMid + t * t * p1;
}

Vec2 BazierForwardLerp2(Vec2 p0, Vec2 pMid, Vec2 p1, float t) {
    // Limits the lower end alone, since LinearLerp2 limits the upper one.
    t = std::max(t, 0.0f);
    // The line between the moving points on the two legs touches the curve at t, which gives its
    // heading.
    return Normalized(LinearLerp2(pMid, p1, t) - LinearLerp2(p0, pMid, t));
}

void BazierLerp2(Vec2 p0, Vec2 pMid, Vec2 p1, float t, Vec2& position, Vec2& direction) {
    position = BazierPositionLerp2(p0, pMid, p1, t);
    direction = BazierForwardLerp2(p0, pMid, p1, t);
}

Vec2 LinearLerp2(Vec2 from, Vec2 to, float t) {
    // A negative t is not limited and runs back past from.
    return from + (to - from) * std::min(t, 1.0f);
}

Vec2 LinearLerp3(Vec3 from, Vec3 to, float t) {
    return LinearLerp2(Vec2(from), Vec2(to), t);
}

float FastDistanceV2(Vec2 p0, Vec2 p1) {
    const Vec2 gap = glm::abs(p0 - p1);
    const float shorter = std::min(gap.x, gap.y);
    // Comes to the longer side plus 3/8 of the shorter, without a root. Sides 3 and 4 give 5.125
    // instead of 5; the error stays under 7 percent.
    return gap.x + gap.y - 0.5f * shorter - 0.25f * shorter + 0.125f * shorter;
}

float FastDistanceXY(Vec3 p0, Vec3 p1) {
    return FastDistanceV2(Vec2(p0), Vec2(p1));
}

float FastDistanceXZ(Vec3 p0, Vec3 p1) {
    return FastDistanceV2(MathTool::GetVector2(p0), MathTool::GetVector2(p1));
}

float FixedAngle(float angle) {
    // std::fmod keeps the sign of the angle: -90 stays -90 and needs a turn added to be 270, while
    // 725 gives 5 at once.
    const float rest = std::fmod(angle, KFullTurn);
    // The sum of a turn and a tiny negative rest rounds to a whole turn.
    return rest < 0 ? std::fmod(rest + KFullTurn, KFullTurn) : rest;
}

float ConvertFromYEulerAngleToXZAngle(float angle) {
    // One angle starts at z and the other at x, and they turn opposite ways: 0 becomes 90, and 90
    // becomes 0. The result is not folded, so 180 gives -90.
    return KFullTurn / 4 - angle;
}

float VectorAngle(Vec2 from, Vec2 to) {
    // Rounding can push the product just past 1, where std::acos gives no number.
    const float cosine = std::clamp(glm::dot(Normalized(from), Normalized(to)), -1.0f, 1.0f);
    const float angle = glm::degrees(std::acos(cosine));
    const bool isCounterClockwise = from.x * to.y - from.y * to.x > 0;
    // Counts clockwise from the first vector: (1, 0) to (0, -1) is 90, and to (0, 1) is 270.
    return FixedAngle(isCounterClockwise ? -angle : angle);
}

float VectorAngle(Vec2 dir) {
    return VectorAngle({1, 0}, dir);
}

float VectorAngleXY(Vec3 dir) {
    return VectorAngle(Vec2(dir));
}

float GetGroundHitYPos(Vec3 pos) {
    constexpr float KDropHeight = 100;
    constexpr float KLongestFall = 200;
    constexpr float KBallRadius = 0.05f;
    constexpr float KHeightWithoutGround = 10;
    // Ignores the height of pos: the ball starts at y = 100, so tops above that are missed, as are
    // those below about -100.
    return GroundBox::CastDown({pos.x, KDropHeight, pos.z}, KBallRadius, KLongestFall).value_or(KHeightWithoutGround);
}

int GetRandomIndex(std::span<const int> proportion_ary, int count) {
    const auto weights = proportion_ary.first(std::clamp<size_t>(count, 0, proportion_ary.size()));
    if (weights.empty()) return -1;
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    // Weights that are all 0 make each index equally likely.
    if (sum == 0) return Random::Range(0, static_cast<int>(weights.size()));

    // Weights must not be negative. For 1, 3 and 6 the draw is 0 to 9: 0 picks index 0, 1 to 3
    // pick index 1, and the rest pick index 2. An entry of 0 does not raise the total and is never
    // picked.
    const int draw = Random::Range(0, sum);
    int total = 0;
    for (int index = 0; index < std::ssize(weights); ++index) {
        total += weights[index];
        if (total > draw) return index;
    }
    return -1;
}

void SwapXY(glm::ivec2& v) {
    std::swap(v.x, v.y);
}

bool IsEqual01(float a, float b) {
    return std::abs(a - b) < 0.01f;
}

bool IsEqual01(Vec2 a, Vec2 b) {
    return IsEqual01(a.x, b.x) && IsEqual01(a.y, b.y);
}

}  // namespace Obrim::XMath
