#pragma once

#include <vector>

#include "engine/layout/layout_element.h"

namespace Engine {

// Sizes its node to what the content asks for, such as a text's width or its height once wrapped. It does so along the
// axes named by `fit` ("x", "y", "both", "none"); by default, along those on which the layout gave the node no size.
//
//     <Text size="800 0"><ContentFit/></Text>
class ContentFit : public Component, public ILayoutController {
public:
    bool Fits(TAxis axis) const { return mFits[static_cast<int>(axis)]; }
    void SetFits(TAxis axis, bool fits);

    void FitSelf(TAxis axis) override;
    void ListFields(Fields& fields) override;

protected:
    virtual float ContentSize(TAxis axis) const { return WishOf(GetNode(), axis).preferred; }
    void MarkDirty() { MarkLayoutDirty(GetNode()); }

private:
    void OnShown() override { MarkDirty(); }
    void OnResized() override { MarkDirty(); }

    glm::bvec2 mFits{false};
};

// What Row, Column and Grid share. A group places its active children in order and leaves their anchors alone; like
// a ContentFit, it takes their size where it has none of its own.
class LayoutGroup : public ContentFit {
public:
    const Edges& Padding() const { return mPadding; }
    void SetPadding(const Edges& padding);
    // Where the children gather when there is room to spare: shares of it, from the lower left.
    void SetAlignment(Vec2 shares);
    // The gap between neighbours.
    virtual float SpacingAlong(TAxis axis) const = 0;

    void ListFields(Fields& fields) override;

protected:
    std::vector<Node*> Members() const;
    float PaddingAlong(TAxis axis) const;
    float InnerSize(TAxis axis) const;
    // Distances along an axis run from the left or from the top, inside the padding.
    float AlignedStart(TAxis axis, float length) const;
    void PlaceAt(Node& child, TAxis axis, float start, float length) const;

private:
    void OnChildrenChanged() override { MarkDirty(); }

    Edges mPadding;
    Vec2 mAlignment{0.5f};
};

// Children one after another. They keep their own size, unless they have a LayoutElement or the group stretches them;
// one that is anchored to fill the group across stays so.
class LineGroup : public LayoutGroup {
public:
    void SetSpacing(float spacing);
    float SpacingAlong(TAxis axis) const override { return axis == mAxis ? mSpacing : 0; }

    void PlaceChildren(TAxis axis) override;
    void ListFields(Fields& fields) override;

protected:
    explicit LineGroup(TAxis axis) : mAxis(axis) {}

private:
    float ContentSize(TAxis axis) const override;
    float ScaleOf(const Node& child, TAxis axis) const;
    float RoomFor(const Node& child, TAxis axis) const;
    void PlaceAlong();
    void PlaceAcross();

    TAxis mAxis;
    float mSpacing = 0;
    bool mStretches = false;  // Every child fills the group across.
    bool mSpreads = false;    // Spare room is shared out around the children.
    bool mUsesScale = false;  // A scaled child takes the room that it is seen to take.
};

// From left to right.
class Row final : public LineGroup {
public:
    Row() : LineGroup(TAxis::EHorizontal) {}
};

// From top to bottom.
class Column final : public LineGroup {
public:
    Column() : LineGroup(TAxis::EVertical) {}
};

// Cells of one size with a child in the middle of each; a child without a size takes the cell's. It fills row after
// row, with `columns` cells each or as many as fit. Given `rows` instead, it fills column after column.
class Grid final : public LayoutGroup {
public:
    Vec2 CellSize() const { return mCellSize; }
    // The fixed number of cells along an axis, or 0.
    int FixedCount(TAxis axis) const { return axis == TAxis::EHorizontal ? mColumns : mRows; }
    float SpacingAlong(TAxis axis) const override { return Along(mSpacing, axis); }

    void PlaceChildren(TAxis axis) override;
    void ListFields(Fields& fields) override;

private:
    float ContentSize(TAxis axis) const override;
    TAxis FillAxis() const { return mRows > 0 ? TAxis::EVertical : TAxis::EHorizontal; }
    int CellsAlong(TAxis axis) const;
    float BlockSize(TAxis axis) const;

    Vec2 mCellSize{0};
    Vec2 mSpacing{0};
    int mColumns = 0;
    int mRows = 0;
};

}  // namespace Engine
