#pragma once

#include "engine/engine.h"
#include "ui/lists/carousel.h"
#include "ui/lists/drag_splitter.h"

// For a node that lies in both a vertical scroll view and a carousel: each drag goes to the nearest of the two that
// moves in its direction, or nowhere if there is none.
class ScrollOrPageDrags : public Component, public IDragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override {
        mDrags.Begin(event, GetNode().GetInParents<ScrollView>(), GetNode().GetInParents<Carousel::Carousel>());
    }
    void OnDrag(const PointerEvent& event) override { mDrags.Move(event); }
    void OnEndDrag(const PointerEvent& event) override { mDrags.End(event); }

private:
    DragSplitter mDrags;
};
