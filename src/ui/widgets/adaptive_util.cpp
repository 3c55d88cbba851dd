/*
 * Compares the canvas with the reference resolution and resizes rectangles to match. The Adaptive
 * functions with a W or H in their name scale the present size, so a repeated call scales again.
 */
#include "ui/widgets/adaptive_util.h"

#include <algorithm>

namespace AdaptiveUtil {

float NeedScaleW() {
    return Canvas::Size().x / Canvas::KReferenceResolution.x;
}

float NeedScaleH() {
    return Canvas::Size().y / Canvas::KReferenceResolution.y;
}

void Adaptive(float onePxUnit, Node& needAdaptiveRect) {
    const float scale = std::min(1.0f, NeedScaleH());
    needAdaptiveRect.SetLocalScale(scale);
    // At 0.8 of the reference height, a unit of 100 gives 20. The left offset becomes 0 too.
    const float shift = (1 - scale) * onePxUnit;
    if (shift != 0) needAdaptiveRect.SetOffsets({0, shift}, needAdaptiveRect.OffsetMax());
}

void AdaptiveW(Node& rect) {
    rect.SetSize({rect.Size().x * NeedScaleH(), Canvas::Size().y});
}

void AdaptiveH(Node& rect) {
    rect.SetSize({Canvas::Size().x, rect.Size().y * NeedScaleW()});
}

void AdaptiveWH(Node& rect) {
    rect.SetSize(rect.Size() * Vec2(NeedScaleH(), NeedScaleW()));
}

void KeepW(Node& rect) {
    rect.SetSize({rect.Size().x, Canvas::Size().y});
}

void KeepH(Node& rect) {
    rect.SetSize({Canvas::Size().x, rect.Size().y});
}

}  // namespace AdaptiveUtil
