#pragma once

#include "engine/scene/node.h"

namespace Engine {

// Indexes a Vec2. Widths are settled before heights, so a text knows where it wraps when it is asked for its height.
enum class TAxis { EHorizontal, EVertical };

inline float& Along(Vec2& vector, TAxis axis) {
    return vector[static_cast<int>(axis)];
}
inline float Along(const Vec2& vector, TAxis axis) {
    return vector[static_cast<int>(axis)];
}
inline TAxis Across(TAxis axis) {
    return axis == TAxis::EHorizontal ? TAxis::EVertical : TAxis::EHorizontal;
}

// The room that a node asks for along one axis.
struct SizeWish {
    float min = 0;
    float preferred = 0;
    // Its share of what is left once every sibling has its preferred size.
    float flexible = 0;
};

// A component whose content has a natural size, such as a text. It calls MarkLayoutDirty when that size changes.
// A node without one prefers the size that it has.
class ILayoutElement {
public:
    virtual SizeWish WishAlong(TAxis axis) const = 0;

protected:
    ~ILayoutElement() = default;
};

// A component that sizes its own node or places its children. For each axis, the layout pass fits nodes from the leaves
// up and then places children from the top down.
class ILayoutController {
public:
    virtual void FitSelf(TAxis) {}
    virtual void PlaceChildren(TAxis) {}

protected:
    ~ILayoutController() = default;
};

// Overrides what a node asks of its Row or Column, which then also sizes it. A negative number leaves that axis alone.
//
//     <Node size="0 96"><LayoutElement flexible="1 -1"/></Node>
class LayoutElement final : public Component {
public:
    Vec2 Preferred() const { return mPreferred; }
    void SetPreferred(Vec2 size);

    // The group leaves such a node where it is, as it should a background.
    bool IsIgnored() const { return mIsIgnored; }
    bool Overrides(TAxis axis) const;
    SizeWish Override(SizeWish wish, TAxis axis) const;

    void ListFields(Fields& fields) override;

private:
    void OnShown() override;
    void OnHidden() override;

    Vec2 mMin{-1};
    Vec2 mPreferred{-1};
    Vec2 mFlexible{-1};
    bool mIsIgnored = false;
};

// What the node's content asks for, as its LayoutElement overrides it.
SizeWish WishOf(const Node& node, TAxis axis);

// What the node asks of a group: the size that it has, as its LayoutElement overrides it.
SizeWish WishInGroup(const Node& node, TAxis axis);

// Has the next layout pass revisit the groups that this node's size matters to. Cheap, and safe in any notice.
void MarkLayoutDirty(Node& node);

// The layout pass of the frame, after the late ticks. It visits only what was marked.
void RunLayoutPass();

// Lays out this node and all below it now, for code that must measure what it has just filled in.
void ForceLayout(Node& node);

}  // namespace Engine
