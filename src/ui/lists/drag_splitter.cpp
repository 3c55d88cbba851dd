/*
 * Sends a whole drag to the view chosen at its beginning, however the pointer turns later.
 */
#include "ui/lists/drag_splitter.h"

#include <cmath>

bool IsUpOrDownDrag(const PointerEvent& beginning) {
    constexpr float KCosineOf60Degrees = 0.5f;
    // A movement of (3, 4) has length 5, and 4 > 2.5 makes it vertical; a zero one counts as
    // sideways.
    return std::abs(beginning.delta.y) > KCosineOf60Degrees * glm::length(beginning.delta);
}

void DragSplitter::Begin(const PointerEvent& event, Component* upOrDown, Component* sideways) {
    mTarget = IsUpOrDownDrag(event) ? upOrDown : sideways;
    if (Target()) Target()->OnBeginDrag(event);
}

void DragSplitter::Move(const PointerEvent& event) const {
    if (Target()) Target()->OnDrag(event);
}

void DragSplitter::End(const PointerEvent& event) {
    if (Target()) Target()->OnEndDrag(event);
    mTarget = nullptr;
}
