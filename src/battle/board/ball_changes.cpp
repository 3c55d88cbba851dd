// GridManager: balls that change where they lie, by a skill or by a reshuffle.

#include "battle/board/grid_manager.h"

namespace {

bool IsOfSource(const OneGrid& grid, int source) {
    return source == GridManager::KAnyType || grid.Type() == source;
}

}  // namespace

// ---- Skills

void GridManager::ChangeBallType(int source, int destination, int count) {
    const auto wouldChange = [=](const OneGrid& grid) {
        return IsOfSource(grid, source) && grid.Type() != destination;
    };
    for (const Ref<OneGrid>& grid : PickGrids(count, wouldChange))
        grid->ChangeTypeBySkill(TypeOrRandom(destination), true);
}

void GridManager::ChangeBallLevel(int source, int destination, int level, int count) {
    const bool keepsType = source == destination && destination != KAnyType;
    const auto wouldRise = [=](const OneGrid& grid) { return IsOfSource(grid, source) && grid.Level() < level; };
    for (const Ref<OneGrid>& grid : PickGrids(count, wouldRise)) {
        if (!keepsType) grid->ChangeTypeBySkill(TypeOrRandom(destination), true);
        grid->ChangeLevelBySkill(level);
    }
}

int GridManager::GetBallNums(int type, int minLevel) const {
    const auto counts = [=](const Ref<OneGrid>& grid) { return grid->Type() == type && grid->Level() >= minLevel; };
    return static_cast<int>(std::ranges::count_if(mGrids, counts));
}

const GridList& GridManager::PickGrids(int count, const std::function<bool(const OneGrid&)>& isCandidate) {
    // A queued skill can fire while the board has gaps, and those hold no ball to change.
    _candidates.clear();
    for (const Ref<OneGrid>& grid : mGrids) {
        if (!grid->IsEmpty() && isCandidate(*grid)) _candidates.push_back(grid);
    }
    _changeList.clear();
    while (std::ssize(_changeList) < count && !_candidates.empty()) {
        const auto pick = _candidates.begin() + Random::Range(0, static_cast<int>(_candidates.size()));
        _changeList.push_back(*pick);
        _candidates.erase(pick);
    }
    return _changeList;
}

int GridManager::TypeOrRandom(int type) {
    return type >= 0 && type < KElementCount ? type : Random::Range(0, KElementCount);
}

// ---- The reshuffle

// Plain balls go first, so that level balls keep their colours if possible. True once a changed ball lies in a run.
bool GridManager::RandomChangeElementOnNoExistMerge() {
    constexpr int KHighestLevel = 4;
    constexpr int KFewestChanges = 5;
    int changes = 0;
    bool hasRun = false;
    for (int level = 0; level <= KHighestLevel; ++level) {
        GridList cells;
        std::ranges::copy_if(mGrids, std::back_inserter(cells),
                             [=](const auto& grid) { return grid->Level() == level; });
        const int count = static_cast<int>(cells.size());
        for (int pick = 0; pick < 2 * count; ++pick) {
            const OneGrid& grid = *cells[Random::Range(0, count)];
            ChangeElementType(grid.mIndex, grid.Type(), KAnyType);
            hasRun |= CanMatch3(grid);
            if (++changes >= KFewestChanges && hasRun) return true;
        }
    }
    return false;
}

void GridManager::ChangeElementType(int index, int from, int to) {
    const Ref<OneGrid> grid = Grid(index);
    if (grid && IsOfSource(*grid, from)) grid->SetType(TypeOrRandom(to));
}

// Whether the cell is the middle of a run of three.
bool GridManager::CanMatch3(const OneGrid& grid) const {
    const auto isFlanked = [&](GridXY step) {
        return HasType(grid.mGridXY - step, grid.Type()) && HasType(grid.mGridXY + step, grid.Type());
    };
    return isFlanked({1, 0}) || isFlanked({0, 1});
}
