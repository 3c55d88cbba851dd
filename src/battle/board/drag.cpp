// GridManager: from the press on a ball to its swap.

#include "battle/board/grid_manager.h"
#include "framework/framework.h"

namespace {

// How far the dragged ball is from its centre, in cells: enough to choose a target, and enough to swap.
constexpr float KTargetDistance = 0.1f;
constexpr float KSwapDistance = 0.75f;
// A matching ball that is this close to its new place is swapped too.
constexpr float KSnapDistance = 0.15f;
// The share of the dragged ball's way that a matching target comes to meet it.
constexpr float KTargetSlide = 0.75f;

}  // namespace

// ---- The pointer

void GridManager::_OnBeginDrag(Vec2 screenPosition) {
    if (IsOptState(TOptState::EOver) || mSelectGrid) return;
    mLastRefreshIndicator = Time::Now();
    mIsMoreDis = false;
    mLastDragPos = ScreenToUIPos(screenPosition);

    mSelectGrid = GetSelectOneGridToBeDrag(mLastDragPos);
    if (!mSelectGrid) return;
    mSelectGrid->SetIsSelected(true);
    mIsEndedDrag = false;
}

void GridManager::_OnDrag(Vec2 screenPosition) {
    mLastRefreshIndicator = Time::Now();
    if (IsOptState(TOptState::EOver) || mIsMoreDis || !mSelectGrid) return;

    RefreshNextPlaceGrid();
    SelectGridNeedMovePos(ScreenToUIPos(screenPosition));
    FluctuateBig();
    if (mSelectGrid->DistanceFromCenter() > KMostDragPixel) {
        mIsMoreDis = true;
        DoEndDrag();
    }
}

void GridManager::_OnEndDrag(Vec2 screenPosition) {
    if (IsOptState(TOptState::EOver) || !mSelectGrid) return;
    _OnDrag(screenPosition);
    if (mIsMoreDis || !mSelectGrid) return;
    RefreshNextPlaceGrid();
    DoEndDrag();
}

Vec3 GridManager::ScreenToUIPos(Vec2 screenPosition) const {
    return {mUICamera->ScreenToLocal(*mGridParent, screenPosition), 0};
}

Ref<OneGrid> GridManager::GetSelectOneGridToBeDrag(Vec3 point) const {
    const Vec2 fromCorner = Vec2(point) + Vec2(KWidthInPixel, KHeightInPixel) * 0.5f;
    const Ref<OneGrid> grid = Grid(GridXY(fromCorner / KGridSizeInPixel));
    return grid && !grid->IsLock() ? grid : nullptr;
}

void GridManager::SelectGridNeedMovePos(Vec3 point) {
    const Vec3 movement = point - std::exchange(mLastDragPos, point);
    mSelectGrid->SetDestPosition(mSelectGrid->GetNode().LocalPosition() + movement, false);
}

// The ball swells over the first quarter of a cell, and shrinks again over the last.
void GridManager::FluctuateBig() {
    constexpr float KQuarters = 4;
    const float quarters = mSelectGrid->DistanceFromCenter() / KMostDragPixelQuarter;
    const float swell = std::clamp(std::min(quarters, KQuarters - quarters), 0.0f, 1.0f);
    mSelectGrid->GetNode().SetLocalScale(KGridScale + KAddScale * swell);
}

// ---- The target

GridXY GridManager::NeighborGridOffset(float angle) {
    constexpr float KSector = 360.0f / KNeighborGridOffset.size();
    const auto sector = static_cast<size_t>(Obrim::XMath::FixedAngle(angle + KSector / 2) / KSector);
    if (sector < KNeighborGridOffset.size()) return KNeighborGridOffset[sector];
    XDebug::LogErrorFormat("NeighborGridOffset {0}", sector);
    return KNeighborGridOffset.front();
}

Ref<OneGrid> GridManager::_CalNextPlaceGrid() const {
    if (!mSelectGrid || mSelectGrid->DistanceFromCenter() < KTargetDistance * KGridSizeInPixel) return nullptr;
    const Vec2 pull = mSelectGrid->GetNode().LocalPosition() - mSelectGrid->mCenterPos;
    const Ref<OneGrid> target = Grid(mSelectGrid->mGridXY + NeighborGridOffset(Obrim::XMath::VectorAngle(pull)));
    return target && !target->IsLock() ? target : nullptr;
}

void GridManager::_SetNextPlaceGrid(OneGrid* target) {
    if (mNextPlaceGrid == target) return;
    if (mNextPlaceGrid) mNextPlaceGrid->SetIsNextPlace(false);
    mNextPlaceGrid = target;
    _ClearPredictEffect();
    _ClearPredictList();
    if (!target) return;

    _CalPredictMatchListOfNextPlace();
    target->SetIsNextPlace(true);
    target->mCanDragWhenIsNextPlace = !mPredictMatchListOfNextPlace.empty();
}

void GridManager::RefreshNextPlaceGrid() {
    if (!mSelectGrid) return;
    _SetNextPlaceGrid(_CalNextPlaceGrid());
    if (!mNextPlaceGrid || !mNextPlaceGrid->mCanDragWhenIsNextPlace) return;

    const Vec3 home = mNextPlaceGrid->mCenterPos;
    const float gap = Obrim::XMath::FastDistanceXY(home, mSelectGrid->mCenterPos);
    const float share = std::min(1.0f, KTargetSlide * mSelectGrid->DistanceFromCenter() / gap);
    mNextPlaceGrid->SetDestPosition(glm::mix(home, mSelectGrid->mCenterPos, share), true);
}

// ---- The release

void GridManager::DoEndDrag() {
    // Marked first, since the end of the turn, which this may bring about, releases the drag too.
    if (std::exchange(mIsEndedDrag, true)) return;
    _ClearPredictEffect();

    // Once the timer runs, any swap is allowed, but a release that matches nothing ends the turn.
    const bool wouldMatch = !mPredictMatchListOfNextPlace.empty();
    const bool isTimed = IsOptState(TOptState::EStartCD) || IsOptState(TOptState::EOver);
    const bool isSwap = (wouldMatch || isTimed) && GetCanExchangeB();
    if (isSwap) SwapSelection();
    Deselect();
    _RefreshLockList();
    _ClearPredictList();

    const bool hasReadyMadeRun = IsOptState(TOptState::EIdle) && !mLockList.empty();
    if ((isSwap && wouldMatch) || hasReadyMadeRun) {
        SetOptState(TOptState::EStartCD);
    } else if (isTimed) {
        SetOptState(TOptState::EOver);
    }
}

bool GridManager::GetCanExchangeB() const {
    if (!mSelectGrid || !mNextPlaceGrid) return false;
    if (mIsMoreDis || mSelectGrid->DistanceFromCenter() >= KSwapDistance * KGridSizeInPixel) return true;

    const auto hasArrived = [this](const OneGrid& ball, const OneGrid& place) {
        return Contains(mPredictMatchListOfNextPlace, &ball) &&
               ball.DistanceTo(place.mCenterPos) <= KSnapDistance * KGridSizeInPixel;
    };
    return hasArrived(*mSelectGrid, *mNextPlaceGrid) || hasArrived(*mNextPlaceGrid, *mSelectGrid);
}

void GridManager::SwapSelection() {
    PlaySound("se_battle_swapball");
    if (mSelectGrid->IsLevelBall() && mNextPlaceGrid->IsLevelBall()) BindToLevelBalls();
    for (const Ref<OneGrid>& grid : mPredictMatchListOfNextPlace) _AddToLockList(*grid);
    if (IsGuidedBattle()) _RefreshIndicateList();
    HideGuidance();
    mSelectGrid->ExchangeGrid(mNextPlaceGrid);
}

void GridManager::Deselect() {
    if (const Ref<OneGrid> selected = std::exchange(mSelectGrid, nullptr)) selected->SetIsSelected(false);
    if (const Ref<OneGrid> target = std::exchange(mNextPlaceGrid, nullptr)) target->SetIsNextPlace(false);
}
