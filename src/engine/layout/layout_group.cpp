/*
 * Sizes groups to their content and sets out their children in rows, columns and grids. For each
 * axis, FitSelf first writes the result of the virtual ContentSize into the node, and
 * PlaceChildren then divides the size that the node ended up with. Both gather members and wishes
 * afresh, so no result is kept between passes. Setters only store a value and mark the node; sizes
 * follow in the next pass. LayoutGroup turns distances inside the padding into local positions, so
 * the groups themselves never deal with edges or pivots.
 */
#include "engine/layout/layout_group.h"

#include <algorithm>

#include "engine/templates/fields.h"

namespace Engine {
namespace {

bool StretchesWithParent(const Node& node, TAxis axis) {
    return Along(node.AnchorMin(), axis) != Along(node.AnchorMax(), axis);
}

// The size delta is what a node adds to the span of its anchors. A size of 500 with a delta of
// -300 means a span of 800, so a length of 600 needs a delta of -200.
void ResizeAlong(Node& node, TAxis axis, float length) {
    Vec2 delta = node.SizeDelta();
    const float spanned = Along(node.Size(), axis) - Along(delta, axis);
    Along(delta, axis) = length - spanned;
    node.SetSizeDelta(delta);
}

// The count is unsigned: without the test, count - 1 would wrap round for an empty group.
float TotalOfGaps(float spacing, size_t count) {
    return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

}  // namespace

REGISTER_COMPONENT(ContentFit);
REGISTER_WIDGET(Row);
REGISTER_WIDGET(Column);
REGISTER_WIDGET(Grid);

// ---- ContentFit

void ContentFit::ListFields(Fields& fields) {
    // The default comes first, since setting it after the field would overwrite a fit that was
    // named. It reads the node's size and anchors, so those must be in place by now.
    for (const TAxis axis : {TAxis::EHorizontal, TAxis::EVertical}) {
        SetFits(axis, !StretchesWithParent(GetNode(), axis) && Along(GetNode().Size(), axis) == 0);
    }
    fields.Choice("fit", mFits,
                  {{"none", {false, false}}, {"x", {true, false}}, {"y", {false, true}}, {"both", {true, true}}});
}

void ContentFit::SetFits(TAxis axis, bool fits) {
    mFits[static_cast<int>(axis)] = fits;
    MarkDirty();
}

void ContentFit::FitSelf(TAxis axis) {
    if (Fits(axis)) ResizeAlong(GetNode(), axis, ContentSize(axis));
}

// ---- LayoutGroup

void LayoutGroup::ListFields(Fields& fields) {
    ContentFit::ListFields(fields);
    fields.Optional("padding", mPadding);
    fields.Alignment("align", mAlignment);
}

void LayoutGroup::SetPadding(const Edges& padding) {
    mPadding = padding;
    MarkDirty();
}

void LayoutGroup::SetAlignment(Vec2 shares) {
    mAlignment = shares;
    MarkDirty();
}

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members = GetNode().ActiveChildren();
    std::erase_if(members, [](const Node* child) {
        const auto* element = child->FindComponent<LayoutElement>();
        return element && element->IsEnabled() && element->IsIgnored();
    });
    return members;
}

float LayoutGroup::PaddingAlong(TAxis axis) const {
    return axis == TAxis::EHorizontal ? mPadding.left + mPadding.right : mPadding.top + mPadding.bottom;
}

float LayoutGroup::InnerSize(TAxis axis) const {
    return Along(GetNode().Size(), axis) - PaddingAlong(axis);
}

// Alignment counts from the bottom but distances run from the top, hence 1 - y: with 300 inside
// and a length of 100, a y of 0.25 starts at 150. Content that is too long gets a negative start,
// so when centred it sticks out equally at both ends.
float LayoutGroup::AlignedStart(TAxis axis, float length) const {
    return (InnerSize(axis) - length) * (axis == TAxis::EHorizontal ? mAlignment.x : 1 - mAlignment.y);
}

// What is set is the position of the pivot. With a left edge of -200, padding 10, start 30, length
// 100 and a pivot of 0.5, x becomes -110. Local y grows upwards, so the vertical case subtracts
// from the top edge.
void LayoutGroup::PlaceAt(Node& child, TAxis axis, float start, float length) const {
    const Rect rect = GetNode().LocalRect();
    if (axis == TAxis::EHorizontal) {
        child.SetLocalX(rect.min.x + mPadding.left + start + length * child.Pivot().x);
    } else {
        child.SetLocalY(rect.max.y - mPadding.top - start - length * (1 - child.Pivot().y));
    }
}

// ---- Row and Column

void LineGroup::ListFields(Fields& fields) {
    LayoutGroup::ListFields(fields);
    fields.Optional("spacing, stretch, spread, useScale", mSpacing, mStretches, mSpreads, mUsesScale);
}

void LineGroup::SetSpacing(float spacing) {
    mSpacing = spacing;
    MarkDirty();
}

float LineGroup::ScaleOf(const Node& child, TAxis axis) const {
    // A mirrored child has a negative scale but takes up just as much room.
    return mUsesScale ? std::abs(Along(Vec2(child.LocalScale()), axis)) : 1;
}

float LineGroup::RoomFor(const Node& child, TAxis axis) const {
    return WishInGroup(child, axis).preferred * ScaleOf(child, axis);
}

float LineGroup::ContentSize(TAxis axis) const {
    const std::vector<Node*> members = Members();
    float length = TotalOfGaps(SpacingAlong(axis), members.size());
    for (const Node* child : members) {
        // Such a child's size follows the group's, so it cannot also decide it.
        if (StretchesWithParent(*child, axis)) continue;
        // Rooms add up along the line, while across it the largest one counts.
        length = axis == mAxis ? length + RoomFor(*child, axis) : std::max(length, RoomFor(*child, axis));
    }
    return length + PaddingAlong(axis);
}

void LineGroup::PlaceChildren(TAxis axis) {
    axis == mAxis ? PlaceAlong() : PlaceAcross();
}

void LineGroup::PlaceAlong() {
    const std::vector<Node*> members = Members();
    if (members.empty()) return;
    float needed = TotalOfGaps(mSpacing, members.size());
    float flexible = 0;
    for (const Node* child : members) {
        needed += RoomFor(*child, mAxis);
        flexible += WishInGroup(*child, mAxis).flexible;
    }
    // Flexible children take the spare room ahead of spreading. With 500 inside, two children of
    // 100 and a spacing of 20, 280 is spare: flexible shares of 1 and 3 give sizes of 170 and 310,
    // while spreading puts 70 on either side of each child. When room is short, spare is 0 and the
    // children overflow at their preferred sizes.
    const float spare = flexible > 0 || mSpreads ? std::max(InnerSize(mAxis) - needed, 0.0f) : 0;
    const float margin = flexible > 0 ? 0 : spare / static_cast<float>(2 * members.size());

    float start = AlignedStart(mAxis, needed + spare);
    for (Node* child : members) {
        const SizeWish wish = WishInGroup(*child, mAxis);
        const float size = wish.preferred + (flexible > 0 ? spare * wish.flexible / flexible : 0);
        const float room = size * ScaleOf(*child, mAxis);
        ResizeAlong(*child, mAxis, size);
        PlaceAt(*child, mAxis, start + margin, room);
        start += room + 2 * margin + mSpacing;
    }
}

void LineGroup::PlaceAcross() {
    const TAxis axis = Across(mAxis);
    for (Node* child : Members()) {
        if (StretchesWithParent(*child, axis)) continue;
        const SizeWish wish = WishInGroup(*child, axis);
        const float size = mStretches || wish.flexible > 0 ? InnerSize(axis) : wish.preferred;
        const float room = size * ScaleOf(*child, axis);
        ResizeAlong(*child, axis, size);
        PlaceAt(*child, axis, AlignedStart(axis, room), room);
    }
}

// ---- Grid

void Grid::ListFields(Fields& fields) {
    LayoutGroup::ListFields(fields);
    fields.Required("cell", mCellSize);
    fields.Optional("spacing, columns, rows", mSpacing, mColumns, mRows);
}

int Grid::CellsAlong(TAxis axis) const {
    const int count = static_cast<int>(Members().size());
    int perLine = FixedCount(FillAxis());
    if (perLine <= 0) {
        const float pitch = std::max(mCellSize.x + mSpacing.x, 1.0f);
        // A line has one gap fewer than cells, so a gap is added before dividing: 320 inside holds
        // 330 / 110 = 3 cells of 100 with a spacing of 10. Heights depend on this width too, so
        // the horizontal pass must have run.
        const int fitting = static_cast<int>((InnerSize(TAxis::EHorizontal) + mSpacing.x) / pitch);
        // A grid that takes its width from its content has no width to fill, so all children go in
        // one row. At least 1 keeps the division below valid for an empty or narrow grid.
        perLine = std::max(Fits(TAxis::EHorizontal) ? count : std::min(fitting, count), 1);
    }
    // Rounds up: 7 children at 3 to a line need 3 lines.
    return axis == FillAxis() ? perLine : (count + perLine - 1) / perLine;
}

float Grid::BlockSize(TAxis axis) const {
    const int cells = CellsAlong(axis);
    return static_cast<float>(cells) * Along(mCellSize, axis) + TotalOfGaps(SpacingAlong(axis), cells);
}

float Grid::ContentSize(TAxis axis) const {
    return BlockSize(axis) + PaddingAlong(axis);
}

void Grid::PlaceChildren(TAxis axis) {
    const int perLine = CellsAlong(FillAxis());
    const float cell = Along(mCellSize, axis);
    const float start = AlignedStart(axis, BlockSize(axis));
    int index = 0;
    for (Node* child : Members()) {
        if (Along(child->Size(), axis) == 0 || StretchesWithParent(*child, axis)) ResizeAlong(*child, axis, cell);
        // With 3 to a line, the child at index 5 has place 2 along the fill axis and place 1
        // across it.
        const int place = axis == FillAxis() ? index % perLine : index / perLine;
        const float size = Along(child->Size(), axis);
        PlaceAt(*child, axis, start + static_cast<float>(place) * (cell + SpacingAlong(axis)) + (cell - size) / 2,
                size);
        ++index;
    }
}

}  // namespace Engine
