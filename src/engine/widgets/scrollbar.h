#pragma once

#include "engine/widgets/scroll_view.h"

namespace Engine {

// The track of a scroll bar, upright when it is higher than wide. Its first child is the handle, which shows the part
// in view, can be dragged, and hides while there is nothing to scroll. It serves the scroll view that it lies in, or
// the one that `scrollView` names.
//
//     <Scrollbar anchor="fill-right" size="16 0"><Image sprite="..."/></Scrollbar>
class Scrollbar final : public Component, public IDragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void ListFields(Fields& fields) override;

private:
    void OnLateTick() override;

    TAxis Axis() const;
    // Both are shares of the track; the pointer's place counts from the left or the top.
    float HandleLength() const;
    float PointerPlace(const PointerEvent& event) const;

    Ref<ScrollView> mView;
    Ref<Node> mHandle;
    bool mAutoHides = true;
    float mGrip = 0;  // From the handle's start to the pointer.
};

}  // namespace Engine
