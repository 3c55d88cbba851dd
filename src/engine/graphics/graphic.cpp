/*
 * Supplies what graphics share by default: the node's rectangle as their bounds, and the common
 * layout fields.
 */
#include "engine/graphics/graphic.h"

#include "engine/templates/fields.h"

namespace Engine {

Rect Graphic::Bounds() const {
    return GetNode().LocalRect();
}

void Graphic::ListFields(Fields& fields) {
    fields.Optional("color, alpha, taps, stageOrder", mColor, mColor.a, mTakesTaps, mStageOrder);
}

}  // namespace Engine
