/*
 * Moves a content node within its parent by drags, the wheel and code, and brings it back when it
 * leaves its ends. WayBack measures how far it lies outside; drags, the wheel and Glide each apply
 * that in their own way. Moves along the scrolling axes go through SetContentAnchoredPosition,
 * which notes the new place and calls OnContentMoved. The late tick lays out first, picks up moves
 * made elsewhere, then glides or samples the speed of the drag, and reports last.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/clip.h"
#include "engine/graphics/hit_test.h"
#include "engine/input/input.h"
#include "engine/templates/fields.h"
#include "engine/time/clock.h"
#include "engine/widgets/tap_area.h"

namespace Engine {
namespace {

constexpr TAxis KBothAxes[] = {TAxis::EHorizontal, TAxis::EVertical};
constexpr float KUnitsPerNotch = 160;
constexpr float KRubberStiffness = 0.55f;
constexpr float KSlowestSpeed = 1;
constexpr float KNegligibleDistance = 0.01f;
// How quickly, per second, the remembered speed of a drag follows the present one.
constexpr float KSpeedResponse = 10;

// How far the content follows a pull past its end: ever less, and never as far as the view is long.
float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 1000, a pull of 100 gives (1 - 1 / 1.055) * 1000, about 52, and a pull of 1000
    // about 355. The magnitude is worked out without the sign, which copysign puts back.
    return std::copysign((1 - 1 / (std::abs(overshoot) * KRubberStiffness / viewSize + 1)) * viewSize, overshoot);
}

bool IsNearlySame(const Rect& one, const Rect& other) {
    return glm::distance(one.min, other.min) + glm::distance(one.max, other.max) < KNegligibleDistance;
}

}  // namespace

REGISTER_WIDGET(ScrollView);

void ScrollView::ListFields(Fields& fields) {
    fields.Choice("direction", mAxes,
                  {{"vertical", {false, true}}, {"horizontal", {true, false}}, {"both", {true, true}}});
    fields.Choice("movement", mMovementType,
                  {{"unrestricted", MovementType::Unrestricted},
                   {"elastic", MovementType::Elastic},
                   {"clamped", MovementType::Clamped}});
    fields.Optional("elasticity, inertia, deceleration", mElasticity, mInertia, mDecelerationRate);
    fields.Optional("rubberScale, sensitivity, centered", mRubberScale, mScrollSensitivity, mCentersShortContent);
    bool clips = true;
    fields.Optional("scrollContent, clip", mContent, clips);

    if (!mContent) mContent = DefaultContent();
    // Lying below this node also means having a parent, which Viewport() dereferences from here
    // on.
    if (!mContent || !mContent->IsBelow(GetNode())) throw EngineError("a scroll view needs a content node below it");
    for (const TAxis axis : KBothAxes) {
        if (Scrolls(axis)) PinContent(axis);
    }
    if (clips) Viewport().GetOrAdd<ClipRect>();
    Viewport().GetOrAdd<TapArea>();
}

Ref<Node> ScrollView::DefaultContent() {
    return GetNode().Child(0);
}

void ScrollView::PinContent(TAxis axis) {
    // The y axis points up, so the top is at 1 while the left is at 0.
    const float startEdge = axis == TAxis::EHorizontal ? 0 : 1;
    PinContentAt(axis, mCentersShortContent ? 0.5f : startEdge);
}

void ScrollView::PinContentAt(TAxis axis, float share) {
    const auto with = [axis](Vec2 vector, float value) {
        Along(vector, axis) = value;
        return vector;
    };
    // New anchors can change the size of a node that stretches, so the size is read before them
    // and set again after.
    const Vec2 size = mContent->Size();
    mContent->SetAnchors(with(mContent->AnchorMin(), share), with(mContent->AnchorMax(), share));
    mContent->SetPivot(with(mContent->Pivot(), share));
    mContent->SetSize(size);
    mContent->SetAnchoredPosition(with(mContent->AnchoredPosition(), 0));
    mPlacedPosition = mContent->AnchoredPosition();
}

void ScrollView::OnHidden() {
    mDragging = false;
    StopMovement();
}

// ---- Where the content is

void ScrollView::UpdateLayout() const {
    // Only active groups mark themselves.
    GetNode().IsActiveInHierarchy() ? RunLayoutPass() : ForceLayout(*mContent);
}

Rect ScrollView::ContentBounds() const {
    const Vec2 position = mContent->LocalPosition();
    const Vec2 scale = mContent->LocalScale();
    const Rect rect = mContent->LocalRect();
    return {position + rect.min * scale, position + rect.max * scale};
}

Vec2 ScrollView::WayBack() const {
    if (mMovementType == MovementType::Unrestricted) return Vec2(0);
    const Rect view = Viewport().LocalRect();
    const Rect content = ContentBounds();
    // Content that is shorter than the view counts as just as long, grown around its pivot.
    const Vec2 missing = glm::max(view.Size() - content.Size(), Vec2(0));
    // Content of 600 in a view of 1000 lacks 400. With its pivot at the top (1) all 400 are added
    // below, so it rests at the top; with a pivot of 0.5 each side gets 200 and it rests in the
    // middle.
    const Vec2 min = content.min - missing * mContent->Pivot();
    const Vec2 max = content.max + missing * (1.0f - mContent->Pivot());

    // The grown content is at least as long as the view, so at most one term counts on an axis. In
    // a view from 0 to 1000, content from 50 to 1550 must move by -50, and content from -600 to
    // 900 by 100.
    Vec2 way = glm::min(view.min - min, Vec2(0)) + glm::max(view.max - max, Vec2(0));
    for (const TAxis axis : KBothAxes) {
        if (!Scrolls(axis) || std::abs(Along(way, axis)) < KNegligibleDistance) Along(way, axis) = 0;
    }
    return way;
}

float ScrollView::VisibleShare(TAxis axis) const {
    const float whole = Along(WholeBounds().Size(), axis);
    const float view = Along(Viewport().Size(), axis);
    return whole > view ? view / whole : 1;
}

float ScrollView::ScrolledShare(TAxis axis) const {
    const Rect view = Viewport().LocalRect();
    const Rect whole = WholeBounds();
    const float range = Along(whole.Size() - view.Size(), axis);
    if (range <= 0) return 0;
    // Content of 1500 in a view of 1000 has a range of 500; with its top 125 above the view's top,
    // the share is 0.25. Content pulled past an end gives less than 0 or more than 1.
    return (axis == TAxis::EHorizontal ? view.min.x - whole.min.x : whole.max.y - view.max.y) / range;
}

void ScrollView::ScrollToShare(TAxis axis, float share) {
    // The sizes below must be those of the present layout, also when content was added in this
    // frame.
    UpdateLayout();
    const float range = Along(WholeBounds().Size() - Viewport().Size(), axis);
    const float onwards = (share - ScrolledShare(axis)) * range;
    // Scrolling onwards moves the content left or up: with a range of 500, going from 0.25 to 0.75
    // is -250 on x and 250 on y. Content that fits has no range and goes to its resting place
    // whatever the share.
    const float move = range <= 0 ? Along(WayBack(), axis) : axis == TAxis::EHorizontal ? -onwards : onwards;
    if (std::abs(move) <= KNegligibleDistance) return;
    // A glide still under way would carry the content off the share just set.
    Along(mVelocity, axis) = 0;
    MoveContentAlong(axis, move);
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
    const Vec2 present = mContent->AnchoredPosition();
    position = glm::mix(present, position, mAxes);
    if (position == present) return;
    mContent->SetAnchoredPosition(position);
    // Noted before the call below, so that the late tick does not take this move for one made
    // elsewhere and announce it twice.
    mPlacedPosition = position;
    OnContentMoved();
}

void ScrollView::MoveContentAlong(TAxis axis, float distance) {
    Vec2 position = mContent->AnchoredPosition();
    Along(position, axis) += distance;
    SetContentAnchoredPosition(position);
}

// The start position shifts too, or the next drag event would undo the shift, and so does the
// previous one, or the jump would count as speed. OnContentMoved is not called.
void ScrollView::ShiftContent(Vec2 shift) {
    mContent->SetAnchoredPosition(mContent->AnchoredPosition() + shift);
    mPlacedPosition = mContent->AnchoredPosition();
    mPrevPosition += shift;
    mContentStartPosition += shift;
}

// ---- Drags and the wheel

Vec2 ScrollView::CursorAt(const PointerEvent& event) const {
    return ScreenToLocal(Viewport(), event.position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsShown()) return;
    mDragging = true;
    mPointerStartLocalCursor = CursorAt(event);
    mContentStartPosition = mContent->AnchoredPosition();
    mPrevPosition = mContentStartPosition;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!mDragging) return;
    // The content goes all the way first, since where a recycled one ends is known only once it is there.
    SetContentAnchoredPosition(mContentStartPosition + CursorAt(event) - mPointerStartLocalCursor);
    // A clamped view takes back the whole overshoot. An elastic one leaves the rubber band's part:
    // 100 past the end of a view of 1000, at a rubber scale of 1, back becomes 100 - 52 = 48 and
    // the content stays 52 outside.
    Vec2 back = WayBack();
    if (mMovementType == MovementType::Elastic) {
        const Vec2 view = Viewport().Size();
        back -= Vec2(RubberBand(back.x, view.x), RubberBand(back.y, view.y)) * mRubberScale;
    }
    SetContentAnchoredPosition(mContent->AnchoredPosition() + back);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (mDragging) return;
    StopMovement();
    const float distance = event.scroll * KUnitsPerNotch * mScrollSensitivity;
    // Where both axes scroll, the wheel moves the vertical one.
    const TAxis axis = Scrolls(TAxis::EVertical) ? TAxis::EVertical : TAxis::EHorizontal;
    // A positive scroll leads towards the start on either axis: the content goes down or to the
    // right.
    MoveContentAlong(axis, axis == TAxis::EVertical ? -distance : distance);
    // The wheel stops hard at the ends, in an elastic view too.
    MoveContentAlong(axis, Along(WayBack(), axis));
}

// ---- The frame

void ScrollView::OnLateTick() {
    const float seconds = Time::Delta();
    UpdateLayout();
    if (mContent->AnchoredPosition() != mPlacedPosition) {
        mPlacedPosition = mContent->AnchoredPosition();
        OnContentMoved();
    }
    // Whoever was forwarding the drag may have been destroyed before its end.
    if (Input::TouchCount() == 0) mDragging = false;

    if (!mDragging) {
        for (const TAxis axis : KBothAxes) {
            if (Scrolls(axis)) Glide(axis, seconds);
        }
    } else if (mInertia && seconds > 0) {
        const Vec2 speed = (mContent->AnchoredPosition() - mPrevPosition) / seconds;
        // At 60 frames a second each frame takes over a sixth of the present speed, so one jerky
        // frame hardly sets the glide. The cap at 1 keeps a frame longer than 0.1 seconds from
        // overshooting.
        mVelocity = glm::mix(mVelocity, speed, std::min(seconds * KSpeedResponse, 1.0f));
    }
    mPrevPosition = mContent->AnchoredPosition();
    ReportChange();
}

void ScrollView::Glide(TAxis axis, float seconds) {
    // A reference into mVelocity, so what is changed here carries over to the next frame.
    float& speed = Along(mVelocity, axis);
    const float back = Along(WayBack(), axis);
    if (mMovementType == MovementType::Elastic && back != 0) {
        // The damping runs from 0 to the way back, so its result is the step for this frame.
        MoveContentAlong(axis, SmoothDamp(0, back, speed, mElasticity, seconds));
        return;
    }
    // The power of the frame time makes the decay independent of the frame rate: at 0.135, a speed
    // of 1000 is 135 after one second, in however many frames.
    speed = mInertia ? speed * std::pow(mDecelerationRate, seconds) : 0;
    if (std::abs(speed) < KSlowestSpeed) speed = 0;
    MoveContentAlong(axis, speed * seconds);

    // Measured again, since the step above may have crossed an end. An elastic view may stay
    // outside and is drawn back from the next frame on.
    const float beyond = Along(WayBack(), axis);
    if (mMovementType == MovementType::Clamped && beyond != 0) {
        speed = 0;
        MoveContentAlong(axis, beyond);
    }
}

void ScrollView::ReportChange() {
    // The remembered bounds change only with a report, so a drift too slow to notice in one frame
    // adds up until it is reported.
    if (IsNearlySame(ContentBounds(), mPrevContentBounds) && IsNearlySame(Viewport().LocalRect(), mPrevViewBounds))
        return;
    mPrevContentBounds = ContentBounds();
    mPrevViewBounds = Viewport().LocalRect();
    mOnValueChanged({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

}  // namespace Engine
