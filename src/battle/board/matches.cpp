// GridManager: which balls match. A swap is predicted while it is in hand, its balls are locked when it is made, and
// the groups are formed when the turn has ended.

#include "battle/board/grid_manager.h"
#include "framework/debug/xdebug.h"

// ---- Prediction

void GridManager::_CalPredictMatchListOfNextPlace() {
    if (!mSelectGrid || !mNextPlaceGrid) return;
    if (mSelectGrid->IsLevelBall() && mNextPlaceGrid->IsLevelBall()) {
        for (const Ref<OneGrid>& grid : mGrids) {
            const bool isOfTheirColours = grid->Type() == mSelectGrid->Type() || grid->Type() == mNextPlaceGrid->Type();
            if (isOfTheirColours && !grid->IsLock()) _AddToPredictMatchList(grid);
        }
        return;
    }
    PredictBallAt(*mSelectGrid, *mNextPlaceGrid);
    PredictBallAt(*mNextPlaceGrid, *mSelectGrid);
}

void GridManager::PredictBallAt(OneGrid& moving, const OneGrid& place) {
    const int alongRow = _AddDimentionPredict(0, moving.Type(), place, moving);
    const int alongColumn = _AddDimentionPredict(1, moving.Type(), place, moving);
    if (alongRow + alongColumn >= KShortestRun) _AddToPredictMatchList(&moving);
}

// Lists the run that a ball of this type would join at a place, and gives its length; 0 when it is too short.
int GridManager::_AddDimentionPredict(int dimension, int type, const OneGrid& place, const OneGrid& moving) {
    GridXY step(0);
    step[dimension] = 1;
    // The moving ball's own cell will hold the other ball.
    const auto goesOn = [&](GridXY next) { return HasType(next, type) && next != moving.mGridXY; };

    GridXY first = place.mGridXY;
    GridXY last = place.mGridXY;
    while (goesOn(first - step)) first -= step;
    while (goesOn(last + step)) last += step;
    const int length = last[dimension] - first[dimension] + 1;
    if (length < KShortestRun) return 0;

    for (GridXY at = first; at != last + step; at += step) {
        if (at != place.mGridXY) _AddToPredictMatchList(Grid(at));
    }
    return length;
}

void GridManager::_AddToPredictMatchList(OneGrid* grid) {
    if (!grid || Contains(mPredictMatchListOfNextPlace, grid)) return;
    grid->mGridContent->PlayPredictMatchEffect(true);
    mPredictMatchListOfNextPlace.emplace_back(grid);
}

void GridManager::_ClearPredictEffect() {
    for (const Ref<OneGrid>& grid : mPredictMatchListOfNextPlace) grid->mGridContent->PlayPredictMatchEffect(false);
}

// ---- Locks

void GridManager::BindToLevelBalls() {
    mLevelBallIndexes.push_back(mSelectGrid->mIndex);
    mLevelBallIndexes.push_back(mNextPlaceGrid->mIndex);
    for (const Ref<OneGrid>& grid : mPredictMatchListOfNextPlace) {
        if (grid->IsLock()) continue;
        if (grid->Type() == mSelectGrid->Type()) {
            grid->mIndexOfMergeToLevelBall = mSelectGrid->mIndex;
        } else if (grid->Type() == mNextPlaceGrid->Type()) {
            grid->mIndexOfMergeToLevelBall = mNextPlaceGrid->mIndex;
        }
    }
}

void GridManager::ResetLevelBallIndex() {
    for (const Ref<OneGrid>& grid : mGrids) grid->mIndexOfMergeToLevelBall = OneGrid::KUnbound;
    mLevelBallIndexes.clear();
}

void GridManager::_AddToLockList(OneGrid& grid) {
    grid.SetIsLock(true);
    if (!Contains(mLockList, &grid)) mLockList.emplace_back(&grid);
}

void GridManager::_RefreshLockList() {
    for (const GridList& line : Lines()) {
        for (auto start = line.begin(); start != line.end();) {
            const int type = (*start)->Type();
            const auto end = std::find_if(start, line.end(), [type](const auto& grid) { return grid->Type() != type; });
            if (end - start >= KShortestRun)
                std::for_each(start, end, [this](const auto& grid) { _AddToLockList(*grid); });
            start = end;
        }
    }
}

// All cells, since a lock travels with a swapped ball to a cell that may not be listed.
void GridManager::_ClearLockList() {
    for (const Ref<OneGrid>& grid : mGrids) grid->SetIsLock(false);
    mLockList.clear();
}

// ---- Groups

void GridManager::_RefreshMergeDict() {
    mMergeSortedDict.clear();
    AddLevelBallGroups();
    for (const GridList& line : Lines()) AddRunsOfLine(line);
}

// Of two level balls of one colour, the target is bound to the dragged one and merges only in that one's group.
void GridManager::AddLevelBallGroups() {
    for (const int index : std::exchange(mLevelBallIndexes, {})) {
        const int boundTo = mGrids[index]->mIndexOfMergeToLevelBall;
        if (boundTo != OneGrid::KUnbound && boundTo != index) continue;
        GridList group{mGrids[index]};
        for (const Ref<OneGrid>& grid : mGrids) {
            if (grid->mIndexOfMergeToLevelBall == index && grid->mIndex != index) group.push_back(grid);
        }
        mMergeSortedDict[mGrids[index]->GetMergeKey()] = group;
    }
}

// A ball that is bound to a level ball merges with that, so it does not lengthen a run.
void GridManager::AddRunsOfLine(const GridList& line) {
    int type = OneGridData::KEmpty;
    auto start = line.begin();
    int count = 0;
    for (auto cell = line.begin(); cell != line.end(); ++cell) {
        const OneGrid& grid = **cell;
        if (grid.IsEmpty()) {
            XDebug::LogErrorFormat("g{0} type is -1", grid.Coordinates());
            type = OneGridData::KEmpty;
            count = 0;
            continue;
        }
        if (grid.Type() == type && !grid.IsBound()) ++count;
        if (grid.Type() == type && cell + 1 != line.end()) continue;

        if (count >= KShortestRun) _InsertIntoMergeDict({start, start + count});
        type = grid.Type();
        start = cell;
        count = 1;
    }
}

// Runs that share a cell become one group, under the latest of their keys.
void GridManager::_InsertIntoMergeDict(GridList run) {
    const Ref<OneGrid> head = _FindIndexOfMaxOptTime(run);
    if (!head) return XDebug::LogError("maxOfHs");

    std::vector<int64_t> touchedKeys;
    for (const auto& [key, group] : mMergeSortedDict) {
        if (std::ranges::any_of(group, std::bind_front(Contains, std::cref(run)))) touchedKeys.push_back(key);
    }

    int64_t key = head->GetMergeKey();
    for (const int64_t touched : touchedKeys) {
        for (const Ref<OneGrid>& grid : mMergeSortedDict[touched]) {
            if (!Contains(run, grid)) run.push_back(grid);
        }
        mMergeSortedDict.erase(touched);
        key = std::max(key, touched);
    }
    mMergeSortedDict[key] = std::move(run);
}

Ref<OneGrid> GridManager::_FindIndexOfMaxOptTime(const GridList& cells) {
    if (cells.empty()) return nullptr;
    return *std::ranges::max_element(cells, {}, [](const Ref<OneGrid>& grid) { return grid->mLastOptTime; });
}

MergeComboInfo GridManager::GetMergeInfo(const GridList& group) {
    int levels = 0;
    for (const Ref<OneGrid>& grid : group) levels += grid->Level();
    const int size = static_cast<int>(group.size());
    const int extraBalls = std::max(0, size - OneGrid::KLargestPlainGroup);
    return {.mergeCount = size, .comboCount = 1 + extraBalls + levels, .aoe = levels > 0};
}
