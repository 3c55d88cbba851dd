/*
 * Shows a long list with nodes for just the lines in and near the view. The content's children are
 * the lines from itemTypeStart up to, but not including, itemTypeEnd, and whatever adds or removes
 * one must change these bounds with it. UpdateItems compares the gaps at both ends of the view
 * with threshold, and takes rows from prefabSource or gives them back. Since such a change can
 * push the remaining lines along, the content is shifted the other way to keep them still. Refills
 * and far jumps start over through RestartAt, while RefreshCells binds the existing lines again
 * where they are.
 */
#include "ui/lists/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "framework/debug/xdebug.h"
#include "ui/lists/section_rule_provider.h"

namespace {

constexpr float KListDecelerationRate = 0.4f;
constexpr float KThresholdPerLineSize = 1.1f;

}  // namespace

REGISTER_WIDGET(VerticalRecyclingList);
REGISTER_WIDGET(HorizontalRecyclingList);
REGISTER_COMPONENT(XRecyclingListButton);

void XRecyclingListButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (const Ref<RecyclingList> list = GetNode().GetInParents<RecyclingList>()) list->StopMovement();
}

// ---- Setting up

RecyclingList::RecyclingList(TDir direction) : directionSign(direction) {
    mAxes = {direction == XDIR, direction == YDIR};
    mDecelerationRate = KListDecelerationRate;
}

void RecyclingList::ListFields(Fields& fields) {
    fields.Optional("prefabName, poolSize", prefabSource.prefabName, prefabSource.poolSize);
    fields.Optional(NAMED(totalCount, threshold, reverseDirection, mPageGridSize));
    fields.Optional("pageMode", mPageMode);
    prefabSource.mPrefabNameRuleProvider = GetNode().Get<SectionRuleProvider>();
    ScrollView::ListFields(fields);

    float spacing = 0;
    Engine::Edges padding;
    fields.Optional(NAMED(spacing, padding));
    if (const Ref<Engine::LineGroup> group = Content().Get<Engine::LineGroup>()) {
        group->SetSpacing(spacing);
        group->SetPadding(padding);
    }
}

Ref<Node> RecyclingList::DefaultContent() {
    const Ref<Node> first = GetNode().Child(0);
    if (first && first->Get<LayoutGroup>()) return first;

    const Ref<Node> content = Node::Create("Content", &GetNode());
    content->SetAsFirstSibling();
    content->SetAnchors(Vec2(0), Vec2(1));
    if (directionSign == XDIR) {
        content->Add<Engine::Row>()->SetFits(Axis(), true);
    } else {
        content->Add<Engine::Column>()->SetFits(Axis(), true);
    }
    return content;
}

// The content grows away from the edge that it is filled from.
void RecyclingList::PinContent(TAxis axis) {
    // Vertical lists are pinned at 1 and horizontal ones at 0; reverseDirection swaps the two.
    PinContentAt(axis, (axis == TAxis::EVertical) != reverseDirection ? 1 : 0);
}

void RecyclingList::OnCreated() {
    const Ref<Engine::Grid> grid = Content().Get<Engine::Grid>();
    // The rows are filled by a known number of lines, so a grid has to fix its count across the
    // scrolling direction.
    if (!grid || grid->FixedCount(Across(Axis())) > 0) return;
    XDebug::LogError("[" + ClassName() + "] unsupported GridLayoutGroup constraint" + GetNode().Name());
    if (grid->FixedCount(Axis()) == 0) XDebug::LogWarning("[RecyclingList] Flexible not supported yet");
}

// ---- Measures

float RecyclingList::GetSize(const Node& line) const {
    if (!line.IsActive()) return 0;
    const Ref<LayoutGroup> group = Content().Get<LayoutGroup>();
    const Ref<Engine::Grid> grid = group.As<Engine::Grid>();
    const float size = grid ? GetDimension(grid->CellSize()) : WishInGroup(line, Axis()).preferred;
    return size + group->SpacingAlong(Axis());
}

int RecyclingList::contentConstraintCount() const {
    const Ref<Engine::Grid> grid = Content().Get<Engine::Grid>();
    // At least 1, because callers take remainders by it.
    return grid ? std::max(grid->FixedCount(Across(Axis())), 1) : 1;
}

float RecyclingList::GapAtStart() const {
    // Positive is empty room before the lines, negative is how much of them lies out of view:
    // content from -100 in a horizontal view from 0, without padding, gives -100.
    const Engine::Edges& padding = Content().Get<LayoutGroup>()->Padding();
    const Rect view = Viewport().LocalRect();
    const Rect lines = ContentBounds();
    return directionSign == XDIR ? lines.min.x + padding.left - view.min.x : view.max.y - lines.max.y + padding.top;
}

float RecyclingList::GapAtEnd() const {
    const Engine::Edges& padding = Content().Get<LayoutGroup>()->Padding();
    const Rect view = Viewport().LocalRect();
    const Rect lines = ContentBounds();
    return directionSign == XDIR ? view.max.x - lines.max.x + padding.right : lines.min.y + padding.bottom - view.min.y;
}

// The lines that do not exist are taken to be as large as the average of those that do.
Rect RecyclingList::WholeBounds() const {
    Rect bounds = ContentBounds();
    if (!IsBounded() || itemTypeEnd <= itemTypeStart) return bounds;
    const float lineSize = GetDimension(bounds.Size()) / static_cast<float>(itemTypeEnd - itemTypeStart);
    const Vec2 before = GetVector(lineSize * static_cast<float>(itemTypeStart));
    const Vec2 after = GetVector(lineSize * static_cast<float>(std::max(totalCount - itemTypeEnd, 0)));
    bounds.min -= directionSign == XDIR ? before : after;
    bounds.max += directionSign == XDIR ? after : before;
    return bounds;
}

// ---- Lines coming and going

void RecyclingList::UpdateItems() {
    UpdateLayout();
    while (GapAtEnd() > 0 && NewItemAtEnd() > 0) {
    }
    while (GapAtStart() > 0 && NewItemAtStart() > 0) {
    }
    // Content that is pulled past one end keeps its lines at the other, since it will come back.
    while (GapAtEnd() < -threshold && GapAtStart() <= 0 && DeleteItemAtEnd() > 0) {
    }
    while (GapAtStart() < -threshold && GapAtEnd() <= 0 && DeleteItemAtStart() > 0) {
    }
}

Ref<Node> RecyclingList::InstantiateNextItem(int index) {
    const Ref<Node> line = prefabSource.GetObject(index);
    if (!line) return nullptr;
    line->SetParent(&Content(), TKeep::ELocal);
    dataSource->ProvideData(*line, index);
    return line;
}

void RecyclingList::NoteLineSize(float size) {
    // A threshold below a row's size would let a row that was just added be returned and added
    // again. A size of 100 raises a smaller threshold to 110.
    if (threshold < size) threshold = size * KThresholdPerLineSize;
}

float RecyclingList::NewItemAtEnd() {
    const int perRow = contentConstraintCount();
    float size = 0;
    // Completes the last row before starting another: with three to a row, seven children lack two
    // lines and six lack a whole row of three.
    for (int missing = perRow - Content().ChildCount() % perRow; missing > 0; --missing) {
        if (IsBounded() && itemTypeEnd >= totalCount) break;
        const Ref<Node> line = InstantiateNextItem(itemTypeEnd);
        if (!line) break;
        ++itemTypeEnd;
        UpdateLayout();
        size = std::max(size, GetSize(*line));
    }
    // A reversed list is pinned at its end, so the new row pushes the others back; this undoes it.
    if (reverseDirection) ShiftContent(Onwards(-size));
    NoteLineSize(size);
    return size;
}

float RecyclingList::NewItemAtStart() {
    const int perRow = contentConstraintCount();
    // RestartAt begins at a whole row, so fewer lines than a row before the start means none.
    if (IsBounded() && itemTypeStart < perRow) return 0;
    float size = 0;
    for (int missing = perRow; missing > 0; --missing) {
        const Ref<Node> line = InstantiateNextItem(itemTypeStart - 1);
        if (!line) break;
        --itemTypeStart;
        line->SetAsFirstSibling();
        UpdateLayout();
        size = std::max(size, GetSize(*line));
    }
    if (!reverseDirection) ShiftContent(Onwards(size));
    NoteLineSize(size);
    return size;
}

float RecyclingList::ReturnLine(int place) {
    const Ref<Node> line = Content().Child(place);
    // Measured before the return, since an inactive line has size 0.
    const float size = GetSize(*line);
    // Pooled or destroyed, the line leaves the content at once; the loops that count children rely
    // on it.
    prefabSource.ReturnObject(*line);
    return size;
}

float RecyclingList::DeleteItemAtEnd() {
    const int perRow = contentConstraintCount();
    if (Content().ChildCount() == 0 || (IsMoving() && IsBounded() && itemTypeStart < perRow)) return 0;
    float size = 0;
    // Stops at a full row: with three to a row, seven children lose one and six lose three.
    do {
        size = std::max(size, ReturnLine(Content().ChildCount() - 1));
        --itemTypeEnd;
    } while (Content().ChildCount() % perRow != 0);
    UpdateLayout();
    if (reverseDirection) ShiftContent(Onwards(size));
    return size;
}

float RecyclingList::DeleteItemAtStart() {
    if (IsMoving() && IsBounded() && itemTypeEnd >= totalCount - 1) return 0;
    float size = 0;
    for (int left = std::min(contentConstraintCount(), Content().ChildCount()); left > 0; --left) {
        size = std::max(size, ReturnLine(0));
        ++itemTypeStart;
    }
    UpdateLayout();
    if (!reverseDirection) ShiftContent(Onwards(-size));
    return size;
}

// ---- Refilling

// Leaves the content empty at its first position, with this line as the next to come.
void RecyclingList::RestartAt(int index) {
    StopMovement();
    mGlideToCell.Stop();
    while (Content().ChildCount() > 0) ReturnLine(Content().ChildCount() - 1);
    // Rounded down to the start of a row: index 7 with three to a row becomes 6.
    itemTypeStart = itemTypeEnd = index - index % contentConstraintCount();
    ShiftContent(GetVector(-GetDimension(Content().AnchoredPosition())));
    mPageCurPosition = mPageDestPosition = 0;
    UpdateLayout();
}

void RecyclingList::RefillCells(int offset) {
    if (offset == KFromFirstLine) offset = std::max(itemTypeStart, 0);
    // The list may have shrunk since it was scrolled.
    if (IsBounded()) offset = std::clamp(offset, 0, std::max(totalCount - 1, 0));
    // A reversed list counts the offset from its end: of 20 lines, offset 3 starts at 17 and fills
    // backwards with 16, 15 and so on.
    RestartAt(reverseDirection ? totalCount - offset : offset);

    if (reverseDirection) {
        while (GapAtStart() > 0 && NewItemAtStart() > 0) {
        }
        return;
    }
    while (GapAtEnd() > 0 && NewItemAtEnd() > 0) {
    }
    // Too few lines may follow to fill the view, which would look as if there were no others.
    if (GapAtEnd() > 0 && itemTypeStart > 0) AlignWithEnd();
}

void RecyclingList::RefillCellsFromEnd(int offset) {
    if (reverseDirection) return RefillCells(offset);
    // Of 20 lines, offset 0 restarts at 19; NewItemAtEnd brings in that line's row and
    // AlignWithEnd the ones before it.
    RestartAt(std::max(totalCount - offset - 1, 0));
    NewItemAtEnd();
    AlignWithEnd();
}

// Brings the last line that exists to the end of the viewport, or as near as the lines before it allow.
void RecyclingList::AlignWithEnd() {
    const float viewSize = GetDimension(Viewport().Size());
    while (GetDimension(Content().Size()) < viewSize && NewItemAtStart() > 0) {
    }
    // Content of 700 in a view of 600 has to rest 100 onwards for the ends to meet; a reversed
    // list rests there at 0.
    const float surplus = std::max(GetDimension(Content().Size()) - viewSize, 0.0f);
    const Vec2 rest = Onwards(reverseDirection ? 0 : surplus);
    ShiftContent(rest - GetVector(GetDimension(Content().AnchoredPosition())));
}

void RecyclingList::RefreshCells() {
    if (!GetNode().IsActiveInHierarchy()) return;
    // When totalCount has fallen to the first line shown or below it, none of the lines can be
    // kept.
    const bool isPastTheEnd = IsBounded() && itemTypeStart > 0 && itemTypeStart >= totalCount;
    if (isPastTheEnd || (Content().ChildCount() == 0 && totalCount > 0)) return RefillCells(KFromFirstLine);

    itemTypeEnd = itemTypeStart;
    for (const Ref<Node>& line : Content().Children()) {
        if (!IsBounded() || itemTypeEnd < totalCount) {
            dataSource->ProvideData(*line, itemTypeEnd++);
        } else {
            prefabSource.ReturnObject(*line);
        }
    }
}

void RecyclingList::HideLine(Node& line) {
    if (!line.IsActive()) return;
    const float size = GetSize(line);
    line.SetActive(false);
    UpdateLayout();
    // A line that has only just come in at the start must not take those in view with it.
    const bool isComingIn = !reverseDirection && itemTypeStart > 0 && Content().Child(0) == &line;
    if (isComingIn) ShiftContent(Onwards(-size));
    // The hidden line may have opened a gap in the view that others now fill.
    UpdateItems();
}

void RecyclingList::ClearCells() {
    totalCount = 0;
    RestartAt(0);
}

// ---- Moving by code

void RecyclingList::ScrollToShare(TAxis axis, float share) {
    if (axis != Axis() || totalCount < 1 || itemTypeEnd <= itemTypeStart) return;
    UpdateLayout();
    // A far place is filled anew, instead of binding every line on the way there.
    const float linesAhead = share * (1 - VisibleShare(axis)) * static_cast<float>(totalCount);
    // Of 100 lines with a tenth in view, a share of 0.5 gives target 45.
    const int target = std::clamp(static_cast<int>(linesAhead), 0, totalCount - 1);
    if (share >= 1 && itemTypeEnd != totalCount) {
        RefillCellsFromEnd();
    } else if (target < itemTypeStart || target >= itemTypeEnd) {
        RestartAt(target);
        // One row must exist, as WholeBounds estimates the missing lines from those present.
        NewItemAtEnd();
    }
    ScrollView::ScrollToShare(axis, share);
    UpdateItems();
}

void RecyclingList::ScrollToCell(int index, float speed) {
    StopMovement();
    mGlideToCell.Stop();
    if (speed > 0) mGlideToCell = StartTask(GlideToCell(index, speed));
}

Task RecyclingList::GlideToCell(int index, float speed) {
    while (!IsDragging() && Content().ChildCount() > 0) {
        const float step = speed * Time::Delta();
        // Until the line exists, only its direction is known.
        float way = index < itemTypeStart ? -2 * step : 2 * step;
        if (const Ref<Node> line = Content().Child(OffsetCellNumsToIndex(index))) {
            const Vec2 passed = line->LocalPosition() - Content().Child(0)->LocalPosition();
            way = GapAtStart() + std::abs(GetDimension(passed));
        }
        MoveContentAlong(Axis(), GetDimension(Onwards(std::clamp(way, -step, step))));
        const float back = GetDimension(WayBack());
        MoveContentAlong(Axis(), back);
        // A line that does not exist counts as two steps away, so this test for arrival fails
        // until it is there. Being pulled back means that an end of the list was reached, which
        // ends the glide short of the line.
        if (back != 0 || std::abs(way) < step) co_return;
        co_await NextFrame();
    }
}
