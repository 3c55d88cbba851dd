#pragma once

#include <span>
#include <utility>

#include "engine/engine.h"

// Geometry of the plane and of space. Angles are degrees, and y points up.
namespace Obrim::XMath {

// Of length 1, or (0, 0) for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);

// ---- Sectors and lines

// The sector has its centre at c and the unit direction u; cosTheta is the cosine of its half-angle.
bool IsPointInSector(float cx, float cy, float ux, float uy, float squaredR, float cosTheta, float px, float py);
// The angle is the half-angle on each side of the direction.
bool IsPoint2InSector2(Vec2 pt, Vec2 sectorCenter, Vec2 sectorDir, float angelDegree, float radius);
// The same on the ground plane, x and z.
bool IsPoint3InSector3(Vec3 pt, Vec3 sectorCenter, Vec3 sectorDir, float angelDegree, float radius);

Vec3 ProjectPointOnLine(Vec3 point, Vec3 lineStartPoint, Vec3 lineDirNormalized);
float SquaredDistancePointToLine(Vec3 point, Vec3 lineStartPoint, Vec3 lineDirNormalized);

// Where two endless lines cross. For equal directions it is false, with the point midway between the two starts.
bool LineIntersects(Vec2 from1, Vec2 dir1, Vec2 from2, Vec2 dir2, Vec2& intersectPos);
// The nearest crossing of the ray from p0 through p1 with the four lines of the rectangle's edges.
bool LineIntersectsWithRect(Vec2 p0, Vec2 p1, Vec2 topLeft, Vec2 bottomRight, Vec2& intersectPos);

// ---- Interpolation

// Along a quadratic curve, with t clamped to 0 to 1.
Vec2 BazierPositionLerp2(Vec2 p0, Vec2 pMid, Vec2 p1, float t);
Vec2 BazierForwardLerp2(Vec2 p0, Vec2 pMid, Vec2 p1, float t);
void BazierLerp2(Vec2 p0, Vec2 pMid, Vec2 p1, float t, Vec2& position, Vec2& direction);

// These stop at t = 1, but a negative t goes on behind the start.
Vec2 LinearLerp2(Vec2 from, Vec2 to, float t);
Vec2 LinearLerp3(Vec3 from, Vec3 to, float t);

// ---- Distances and angles

// An estimate between 0.97 and 1.07 times the distance. The board's thresholds are tuned to it.
float FastDistanceV2(Vec2 p0, Vec2 p1);
float FastDistanceXY(Vec3 p0, Vec3 p1);
float FastDistanceXZ(Vec3 p0, Vec3 p1);

// Wrapped to 0 up to but without 360.
float FixedAngle(float angle);
float ConvertFromYEulerAngleToXZAngle(float angle);
// Clockwise, from 0 up to 360; without `from`, from the x axis. Any angle with a zero vector is 90.
float VectorAngle(Vec2 from, Vec2 to);
float VectorAngle(Vec2 dir);
float VectorAngleXY(Vec3 dir);

// The height at which a small ball dropped here meets a GroundBox; 10 where there is none.
float GetGroundHitYPos(Vec3 pos);

// ---- Values

// One of the first `count` indexes, by their weights; any of them alike when all are 0, and -1 for none.
int GetRandomIndex(std::span<const int> proportion_ary, int count);

template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}
void SwapXY(glm::ivec2& v);

// Closer than 0.01.
bool IsEqual01(float a, float b);
bool IsEqual01(Vec2 a, Vec2 b);

}  // namespace Obrim::XMath
