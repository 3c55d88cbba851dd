#pragma once

#include "engine/engine.h"

// Whether a drag begins within 60 degrees of straight up or down.
bool IsUpOrDownDrag(const PointerEvent& beginning);

// Passes each whole drag on to one of two views, by the direction in which it begins. It is for a node that lies in
// both, such as the page of a carousel inside a list:
//
//     void OnBeginDrag(const PointerEvent& event) override { mDrags.Begin(event, mList, mCarousel); }
//     void OnDrag(const PointerEvent& event) override { mDrags.Move(event); }
//     void OnEndDrag(const PointerEvent& event) override { mDrags.End(event); }
class DragSplitter {
public:
    // Both are drag handlers; a drag towards a missing one goes nowhere.
    void Begin(const PointerEvent& event, Component* upOrDown, Component* sideways);
    void Move(const PointerEvent& event) const;
    void End(const PointerEvent& event);

private:
    IDragHandler* Target() const { return dynamic_cast<IDragHandler*>(mTarget.Get()); }

    Ref<Component> mTarget;
};
