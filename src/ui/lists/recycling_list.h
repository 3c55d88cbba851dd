#pragma once

#include <memory>

#include "engine/engine.h"
#include "ui/lists/line_sources.h"

// A scroll view over `totalCount` lines, of which only those near the viewport exist. Lines come from a pool and are
// told their index through IScrollCell.
//
//     <VerticalRecyclingList id="mLVS" anchor="fill" prefabName="Prefabs/Main/MessageItem" padding="0 20"/>
//
//     mLVS->totalCount = count;
//     mLVS->SetVerticalNormalizedPosition(0);
//     mLVS->RefillCells(-1);
//
// A SectionRuleProvider on the same node becomes its ruler. The list makes its own content, with `spacing` and
// `padding`, unless its first child is a Row, Column or Grid. Its other attributes are a ScrollView's and the names
// of its settings below.
class RecyclingList : public ScrollView, public IPointerDownHandler {
public:
    enum TDir { XDIR = 1, YDIR = -1 };
    // For RefillCells.
    static constexpr int KFromFirstLine = -1;

    LineTemplateSource prefabSource;
    std::shared_ptr<const LineDataSource> dataSource = LineIndexSource::Instance();
    // Negative for a list without ends.
    int totalCount = 0;
    // How far beyond the viewport a line is kept. It grows past the largest line, lest that come and go every frame.
    float threshold = 100;
    // The lines fill from the end.
    bool reverseDirection = false;
    // Drags end on a whole line, which is as large as `mPageGridSize`. Its layout attribute is `pageMode`.
    bool mPageMode = false;

    // The first line that exists, and one past the last.
    int ItemTypeStart() const { return itemTypeStart; }
    int ItemTypeEnd() const { return itemTypeEnd; }
    Node& viewRect() const { return Viewport(); }
    // The place among the content's children that this line has or would have.
    int OffsetCellNumsToIndex(int index) const { return index - itemTypeStart; }

    // Rebuilds the lines in view, starting with this one.
    void RefillCells(int offset = 0);
    // The same, ending this many lines before the last.
    void RefillCellsFromEnd(int offset = 0);
    // Binds the lines that exist again, after their data changed. It adds none.
    void RefreshCells();
    // Deactivates a line, which then takes no room until it is bound again.
    void HideLine(Node& line);
    // Empties the list.
    void ClearCells();
    // Glides until this line is the first in view, or the list ends. The speed is in units a second.
    void ScrollToCell(int index, float speed);

    // Unlike a plain scroll view's, it is 0 with the first line at the top.
    float VerticalNormalizedPosition() const override { return ScrolledShare(TAxis::EVertical); }
    void SetVerticalNormalizedPosition(float position) override { ScrollToShare(TAxis::EVertical, position); }
    void ScrollToShare(TAxis axis, float share) override;

    // Page numbers are line indexes.
    int PageNumber() const { return mPageNumber; }
    int DestPageNumber() const { return mDestPageNumber; }
    void RefillToPage(int pageIndex);

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void ListFields(Fields& fields) override;

protected:
    explicit RecyclingList(TDir direction);

private:
    void OnCreated() override;
    Ref<Node> DefaultContent() override;
    void PinContent(TAxis axis) override;
    void OnContentMoved() override { UpdateItems(); }
    Rect WholeBounds() const override;
    void Glide(TAxis axis, float seconds) override;
    void ShiftContent(Vec2 shift) override;

    TAxis Axis() const { return directionSign == XDIR ? TAxis::EHorizontal : TAxis::EVertical; }
    float GetDimension(Vec2 vector) const { return Engine::Along(vector, Axis()); }
    Vec2 GetVector(float value) const { return directionSign == XDIR ? Vec2(value, 0) : Vec2(0, value); }
    // The move of the content that goes this far towards the list's end.
    Vec2 Onwards(float distance) const { return GetVector(distance * static_cast<float>(-directionSign)); }
    // With the spacing after it.
    float GetSize(const Node& line) const;
    int contentConstraintCount() const;
    bool IsBounded() const { return totalCount >= 0; }
    bool IsMoving() const { return IsDragging() || mVelocity != Vec2(0); }

    // How much of the viewport the lines leave free at that side; negative where they reach beyond it.
    float GapAtStart() const;
    float GapAtEnd() const;
    void UpdateItems();
    // Each gives the size of the row that came or went: 0 when none could.
    float NewItemAtStart();
    float NewItemAtEnd();
    float DeleteItemAtStart();
    float DeleteItemAtEnd();
    Ref<Node> InstantiateNextItem(int index);
    float ReturnLine(int place);
    void NoteLineSize(float size);

    void RestartAt(int index);
    void AlignWithEnd();
    Task GlideToCell(int index, float speed);

    void UpdateDragSpeed(Vec2 cursor);
    bool HasPages() const { return mPageMode && Content().ChildCount() > 0; }
    float PageSize() const { return GetDimension(mPageGridSize); }
    // The move of the content by one page onwards, and the page that lies at the start while the content is at 0.
    float PageStep() const { return GetDimension(Onwards(PageSize())); }
    int PageAtZero() const { return reverseDirection ? itemTypeEnd - 1 : itemTypeStart; }
    float GetPagePosition() const;
    // The page that lies at the viewport's start when the content is at this position.
    void UpdateDestPageNumber(float position);
    void AimAtPage(float position);
    void SnapToPage(float seconds);

    TDir directionSign;
    int itemTypeStart = 0;
    int itemTypeEnd = 0;
    TaskHandle mGlideToCell;

    Vec2 m_LastDragCursor{0};
    Vec2 m_LastDragSpeed{0};
    double m_LastDragTime = 0;

    // Positions of the content, and its speed, along the scroll axis.
    float mPageDestPosition = 0;
    float mPageCurPosition = 0;
    float mPageVelocity = 0;
    Vec2 mPageGridSize = Canvas::KReferenceResolution;
    int mDestPageNumber = 0;
    int mPageNumber = 0;
};

class VerticalRecyclingList final : public RecyclingList {
public:
    VerticalRecyclingList() : RecyclingList(YDIR) {}
};

class HorizontalRecyclingList final : public RecyclingList {
public:
    HorizontalRecyclingList() : RecyclingList(XDIR) {}
};

// A button inside a line, which halts the list when it is pressed.
class XRecyclingListButton final : public Button {
public:
    void OnPointerDown(const PointerEvent& event) override;
};
