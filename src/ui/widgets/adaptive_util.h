#pragma once

#include "engine/engine.h"

// Fits rectangles to a canvas whose shape is not the one that they were laid out for.
namespace AdaptiveUtil {

// The canvas's size over the reference size.
float NeedScaleW();
float NeedScaleH();

// On a canvas lower than the reference, shrinks the rectangle and moves its lower edge by that share of onePxUnit.
void Adaptive(float onePxUnit, Node& needAdaptiveRect);

// These scale the named side by the other side's ratio, or keep it; the remaining side spans the canvas.
void AdaptiveW(Node& rect);
void AdaptiveH(Node& rect);
void AdaptiveWH(Node& rect);
void KeepW(Node& rect);
void KeepH(Node& rect);

}  // namespace AdaptiveUtil
