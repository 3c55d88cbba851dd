#pragma once

#include "engine/core/handlers.h"
#include "engine/input/pointer.h"
#include "engine/layout/layout_element.h"

namespace Engine {

// What happens at the ends of the content.
enum class MovementType { Unrestricted, Elastic, Clamped };

// Shows a larger node, its content, through the rectangle of that node's parent, the viewport, and moves it by drags
// and the wheel. The content is the first child unless `scrollContent` names another node; it starts at the top left.
//
//     <ScrollView anchor="fill"><Column anchor="fill-x" spacing="20">...</Column></ScrollView>
//
// To forward a drag to it, call its OnBeginDrag, OnDrag and OnEndDrag.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    // With the normalized position, in each frame in which the content has moved or a size has changed.
    Handlers<Vec2> mOnValueChanged;

    Node& Content() const { return *mContent; }
    Node& Viewport() const { return *mContent->Parent(); }
    bool Scrolls(TAxis axis) const { return mAxes[static_cast<int>(axis)]; }

    // 0 at the left and 1 at the right; beyond that while the content is pulled past an end.
    float HorizontalNormalizedPosition() const { return ScrolledShare(TAxis::EHorizontal); }
    void SetHorizontalNormalizedPosition(float position) { ScrollToShare(TAxis::EHorizontal, position); }
    // 1 at the top and 0 at the bottom.
    virtual float VerticalNormalizedPosition() const { return 1 - ScrolledShare(TAxis::EVertical); }
    virtual void SetVerticalNormalizedPosition(float position) { ScrollToShare(TAxis::EVertical, 1 - position); }

    // How much of the way from the left or the top lies behind.
    float ScrolledShare(TAxis axis) const;
    virtual void ScrollToShare(TAxis axis, float share);
    // How much of the content the viewport holds; 1 when there is nothing to scroll.
    float VisibleShare(TAxis axis) const;

    bool IsDragging() const { return mDragging; }
    // Units a second.
    void StopMovement() { mVelocity = Vec2(0); }

    void OnInitializePotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { mDragging = false; }
    void OnScroll(const PointerEvent& event) override;

    void ListFields(Fields& fields) override;

protected:
    // ---- For a view whose content stands for a longer one

    // Gives the content where the layout names none.
    virtual Ref<Node> DefaultContent();
    // Gives the content its place when the view is made.
    virtual void PinContent(TAxis axis);
    // After every move of the content, also one that code makes on the content node itself, which is seen in the
    // frame's late tick.
    virtual void OnContentMoved() {}
    // All that can be scrolled through, in the viewport's space.
    virtual Rect WholeBounds() const { return ContentBounds(); }
    // One frame of the movement that follows a drag.
    virtual void Glide(TAxis axis, float seconds);

    // Moves the content, and all that is remembered about its position, to make up for lines that came or went.
    virtual void ShiftContent(Vec2 shift);
    // Axes that do not scroll keep their coordinate.
    void SetContentAnchoredPosition(Vec2 position);
    void MoveContentAlong(TAxis axis, float distance);
    // Anchors the content's edge or middle, given as a share of its size, to the same of the viewport.
    void PinContentAt(TAxis axis, float share);
    void UpdateLayout() const;

    // In the viewport's space.
    Rect ContentBounds() const;
    Vec2 CursorAt(const PointerEvent& event) const;
    // The move that would bring the content back within its ends.
    Vec2 WayBack() const;

    void OnHidden() override;

    glm::bvec2 mAxes{false, true};
    MovementType mMovementType = MovementType::Elastic;
    float mElasticity = 0.1f;          // The seconds that a return takes to ease.
    bool mInertia = true;              // The content glides on after a drag.
    float mDecelerationRate = 0.135f;  // The share of the speed that is left after a second.
    float mRubberScale = 1;
    Vec2 mVelocity{0};
    Vec2 mPointerStartLocalCursor{0};  // Where a drag began, in the viewport's space.

private:
    void OnLateTick() override;
    void ReportChange();

    Ref<Node> mContent;
    float mScrollSensitivity = 1;
    bool mCentersShortContent = false;

    bool mDragging = false;
    // Where the view last put the content. Anywhere else, code has put it there itself.
    Vec2 mPlacedPosition{0};
    Vec2 mContentStartPosition{0};
    Vec2 mPrevPosition{0};
    // As they were last reported.
    Rect mPrevContentBounds;
    Rect mPrevViewBounds;
};

}  // namespace Engine
