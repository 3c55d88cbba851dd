#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"

// Drives a horizontal scroll view of five pages: a drag ends on the next page, the previous one or the one it began on.
// It stands on a node inside the view's content, and a derived class says where the page's index lives.
class SnapStrip : public Component, public IDragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { mScrollRect->OnDrag(event); }
    void OnEndDrag(const PointerEvent& event) override;

    void ListFields(Fields& fields) override;

    // The page beside `page` in the direction in which the view has moved.
    static int GetMovePointTwo(int page, float moved);
    // The page in the opposite direction; a short move stays on `page`.
    static int GetMovePoint(int page, float moved);

protected:
    virtual int CurrentPage() const = 0;
    // Also when the drag went beyond the first or the last page, which stays the current one.
    virtual void SwitchToPage(int page) = 0;

private:
    // The normalized position of each page.
    static constexpr std::array<float, 5> mArrScrollRectHNP{0, 0.25f, 0.5f, 0.75f, 1};
    static constexpr float mSwitchingDistance = 0.075f;

    static int ClampPage(int page);
    void SnapTo(int page);

    Ref<ScrollView> mScrollRect;
    std::vector<Ref<Image>> mListScrollRectPoint;
    // The view's position when the drag began.
    float mRecordValue = 0;
    Tween mSnap;
};
