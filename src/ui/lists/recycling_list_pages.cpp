#include <algorithm>
#include <cmath>

#include "framework/debug/xdebug.h"
#include "ui/lists/recycling_list.h"

namespace {

constexpr float KShortestDragSample = 0.01f;
constexpr float KDragSpeedBlend = 0.8f;
// A shorter drag than half a page still turns it from this speed on.
constexpr float KFlickSpeed = 100;
// The page counts as reached this near, although the snap goes on.
constexpr float KPageReachedDistance = 10;
constexpr float KSnapDoneDistance = 0.01f;

// The nearest multiple of the width, in whole units; a tie goes towards zero.
float RoundToWidth(float value, float width) {
    const int whole = static_cast<int>(value);
    const int step = std::max(static_cast<int>(width), 1);
    const int rest = whole % step;
    const int carry = 2 * std::abs(rest) > step ? (rest < 0 ? -step : step) : 0;
    return static_cast<float>(whole - rest + carry);
}

// 1 or -1 beyond the limit on that side, else 0.
float SideBeyond(float value, float limit) {
    return std::abs(value) > limit ? std::copysign(1.0f, value) : 0;
}

}  // namespace

void RecyclingList::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    if (!IsDragging()) return;
    m_LastDragCursor = mPointerStartLocalCursor;
    m_LastDragSpeed = Vec2(0);
    m_LastDragTime = Time::Now();
    if (HasPages()) mPageCurPosition = mPageDestPosition = GetPagePosition();
}

void RecyclingList::OnDrag(const PointerEvent& event) {
    if (!IsDragging()) return;
    UpdateDragSpeed(CursorAt(event));
    ScrollView::OnDrag(event);
}

// The clock stands still within a frame, so a frame's further events count towards the next sample.
void RecyclingList::UpdateDragSpeed(Vec2 cursor) {
    const auto seconds = static_cast<float>(Time::Now() - m_LastDragTime);
    if (seconds <= KShortestDragSample) return;
    m_LastDragSpeed = glm::mix(m_LastDragSpeed, (cursor - m_LastDragCursor) / seconds, KDragSpeedBlend);
    m_LastDragCursor = cursor;
    m_LastDragTime = Time::Now();
}

void RecyclingList::OnEndDrag(const PointerEvent& event) {
    if (!IsDragging()) return;
    XDebug::LogFormat("dragspeed: {0}", GetDimension(m_LastDragSpeed));
    const Vec2 cursor = CursorAt(event);
    UpdateDragSpeed(cursor);
    ScrollView::OnEndDrag(event);
    if (!HasPages()) return;

    float direction = SideBeyond(GetDimension(cursor - mPointerStartLocalCursor), PageSize() / 2);
    if (direction == 0) direction = SideBeyond(GetDimension(m_LastDragSpeed), KFlickSpeed);
    // After a drag over several pages, the snap goes to a page in view.
    const float position = GetDimension(Content().AnchoredPosition());
    const float way = mPageDestPosition + direction * PageSize() - position;
    AimAtPage(position + (way == PageSize() ? way : std::fmod(way, PageSize())));
    XDebug::LogFormat("Page {0}", mDestPageNumber);
}

void RecyclingList::OnScroll(const PointerEvent& event) {
    if (!HasPages()) return ScrollView::OnScroll(event);
    if (!IsDragging()) AimAtPage(mPageDestPosition + GetDimension(Onwards(-SideBeyond(event.scroll, 0) * PageSize())));
}

void RecyclingList::RefillToPage(int pageIndex) {
    RefillCells(pageIndex);
    if (!HasPages()) return;
    AimAtPage(GetPagePosition());
    XDebug::LogFormat("RefillPage Anchor{0}, cur{1}, dest{2}", GetDimension(Content().AnchoredPosition()),
                      mPageCurPosition, mPageDestPosition);
}

// The content is anchored by its edge, so whole pages lie at whole multiples of their size.
float RecyclingList::GetPagePosition() const {
    return RoundToWidth(GetDimension(Content().AnchoredPosition()), PageSize());
}

// Pages that do not exist yet count too, as far as the list goes.
void RecyclingList::UpdateDestPageNumber(float position) {
    mDestPageNumber = PageAtZero() + static_cast<int>(std::lround(position / PageStep()));
    if (IsBounded()) mDestPageNumber = std::clamp(mDestPageNumber, 0, std::max(totalCount - 1, 0));
}

void RecyclingList::AimAtPage(float position) {
    UpdateDestPageNumber(position);
    mPageDestPosition = static_cast<float>(mDestPageNumber - PageAtZero()) * PageStep();
    mPageCurPosition = GetDimension(Content().AnchoredPosition());
    mPageVelocity = GetDimension(mVelocity);
}

void RecyclingList::ShiftContent(Vec2 shift) {
    ScrollView::ShiftContent(shift);
    mPageCurPosition += GetDimension(shift);
    mPageDestPosition += GetDimension(shift);
}

void RecyclingList::Glide(TAxis axis, float seconds) {
    HasPages() ? SnapToPage(seconds) : ScrollView::Glide(axis, seconds);
}

void RecyclingList::SnapToPage(float seconds) {
    const float before = mPageCurPosition;
    if (std::abs(mPageDestPosition - before) < KSnapDoneDistance) {
        mPageVelocity = 0;
    } else {
        mPageCurPosition = Engine::SmoothDamp(before, mPageDestPosition, mPageVelocity, mElasticity, seconds);
        MoveContentAlong(Axis(), mPageCurPosition - before);
    }
    mVelocity = GetVector(mPageVelocity);

    if (mDestPageNumber == mPageNumber || std::abs(mPageDestPosition - mPageCurPosition) >= KPageReachedDistance)
        return;
    mPageNumber = mDestPageNumber;
    const Ref<Node> line = Content().Child(OffsetCellNumsToIndex(mPageNumber));
    if (line) dataSource->OnPageExchange(*line, mPageNumber);
}
