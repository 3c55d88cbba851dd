/*
 * Compares the view's position at the two ends of a drag and glides to the page that the distance
 * calls for. The derived class keeps the page index and hears of a switch once the glide has
 * started.
 */
#include "screens/common/snap_strip.h"

#include <algorithm>
#include <cmath>

#include "cards/card_painting.h"

void SnapStrip::ListFields(Fields& fields) {
    fields.Required(NAMED(mScrollRect));
    fields.Optional(NAMED(mListScrollRectPoint));
}

void SnapStrip::OnBeginDrag(const PointerEvent& event) {
    // A glide still under way would pull against the finger.
    mSnap.Kill();
    mScrollRect->OnBeginDrag(event);
    mRecordValue = mScrollRect->HorizontalNormalizedPosition();
}

void SnapStrip::OnEndDrag(const PointerEvent& event) {
    mScrollRect->OnEndDrag(event);
    const float moved = mScrollRect->HorizontalNormalizedPosition() - mRecordValue;
    // From page 1, at 0.25, a release at 0.32 glides back, while one at 0.35 goes on to page 2.
    if (std::abs(moved) <= mSwitchingDistance) return SnapTo(ClampPage(CurrentPage()));

    const int page = GetMovePointTwo(CurrentPage(), moved);
    SnapTo(page);
    General::RefreshPoint(mListScrollRectPoint, page);
    SwitchToPage(page);
}

int SnapStrip::GetMovePointTwo(int page, float moved) {
    return ClampPage(moved > 0 ? page + 1 : page - 1);
}

int SnapStrip::GetMovePoint(int page, float moved) {
    // The sign is turned round, so a move of 0.1 on page 2 gives page 1.
    return std::abs(moved) <= mSwitchingDistance ? page : GetMovePointTwo(page, -moved);
}

int SnapStrip::ClampPage(int page) {
    return std::clamp(page, 0, static_cast<int>(mArrScrollRectHNP.size()) - 1);
}

void SnapStrip::SnapTo(int page) {
    constexpr float KSeconds = 0.2f;
    ScrollView& view = *mScrollRect;
    view.StopMovement();
    mSnap = Tweens::Between(view, view.HorizontalNormalizedPosition(), mArrScrollRectHNP[page], KSeconds,
                            [&view](float position) { view.SetHorizontalNormalizedPosition(position); });
}
