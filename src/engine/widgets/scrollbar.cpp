/*
 * Keeps a handle in step with a scroll view and turns drags into scrolling. Places and lengths are
 * shares of the track, and the handle's start can travel only 1 - HandleLength() of it. A drag
 * moves just the view; the late tick then sets the handle from the view's state.
 */
#include "engine/widgets/scrollbar.h"

#include <algorithm>

#include "engine/graphics/hit_test.h"
#include "engine/templates/fields.h"

namespace Engine {
namespace {

constexpr float KShortestHandle = 0.08f;

}  // namespace

REGISTER_WIDGET(Scrollbar);

void Scrollbar::ListFields(Fields& fields) {
    mView = GetNode().GetInParents<ScrollView>();
    mHandle = GetNode().Child(0);
    fields.Optional("scrollView, autoHide", mView, mAutoHides);
    if (!mView || !mHandle) throw EngineError("a scroll bar needs a scroll view and a child as its handle");
}

TAxis Scrollbar::Axis() const {
    return GetNode().Size().y > GetNode().Size().x ? TAxis::EVertical : TAxis::EHorizontal;
}

float Scrollbar::HandleLength() const {
    return std::max(mView->VisibleShare(Axis()), KShortestHandle);
}

float Scrollbar::PointerPlace(const PointerEvent& event) const {
    const Rect track = GetNode().LocalRect();
    // The floor of 1 avoids a division by zero while the track has no size.
    const Vec2 share = (ScreenToLocal(GetNode(), event.position) - track.min) / glm::max(track.Size(), Vec2(1));
    return Axis() == TAxis::EHorizontal ? share.x : 1 - share.y;
}

void Scrollbar::OnBeginDrag(const PointerEvent& event) {
    const float start = mView->ScrolledShare(Axis()) * (1 - HandleLength());
    // A drag begun outside the handle grips its nearer end.
    mGrip = std::clamp(PointerPlace(event) - start, 0.0f, HandleLength());
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const float travel = 1 - HandleLength();
    // With a handle of 0.2, a grip of 0.1 and the pointer at 0.5, the share is 0.4 / 0.8 = 0.5.
    if (travel > 0) mView->ScrollToShare(Axis(), std::clamp((PointerPlace(event) - mGrip) / travel, 0.0f, 1.0f));
}

void Scrollbar::OnLateTick() {
    const float length = HandleLength();
    const float start = std::clamp(mView->ScrolledShare(Axis()), 0.0f, 1.0f) * (1 - length);
    mHandle->SetActive(length < 1 || !mAutoHides);
    if (Axis() == TAxis::EHorizontal) {
        mHandle->SetAnchors({start, 0}, {start + length, 1});
    } else {
        // Anchors count from the bottom: a start of 0.3 and a length of 0.2 span 0.5 to 0.7.
        mHandle->SetAnchors({0, 1 - start - length}, {1, 1 - start});
    }
    mHandle->SetOffsets(Vec2(0), Vec2(0));
}

}  // namespace Engine
