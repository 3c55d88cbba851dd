// GridManager: the moves that the board offers, and the hand that shows one.

#include <glm/trigonometric.hpp>

#include <cmath>
#include <utility>

#include "battle/board/grid_manager.h"
#include "data/x_game_const.h"
#include "engine/graphics/ready_art.h"
#include "framework/framework.h"
#include "player/xrole.h"

namespace {

// Two equal balls lie along x, the first at (0, 0). Each Dest is a place that would make them a run, and its offsets
// are the places from which a ball can be swapped there.
constexpr GridXY _g_g1_DestLeft{-1, 0};
constexpr GridXY _g_g1_offsetOfXDirLeft[] = {{-2, -1}, {-2, 0}, {-2, 1}, {-1, -1}, {-1, 1}, {0, -1}, {0, 1}};
constexpr GridXY _g_g1_DestRight{2, 0};
constexpr GridXY _g_g1_offsetOfXDirRight[] = {{1, -1}, {1, 1}, {2, -1}, {2, 1}, {3, -1}, {3, 0}, {3, 1}};
// Here the two have a gap between them.
constexpr GridXY _g_g2_Dest{1, 0};
constexpr GridXY _g_g2_offsetOfXDir[] = {{0, -1}, {0, 1}, {1, -1}, {1, 1}, {2, -1}, {2, 1}};

}  // namespace

bool GridManager::IsGuidedBattle() {
    const XRole& role = *XRole::instance();
    return role.IsNewbieBattle() || role.IsFirstSomeBattle();
}

// ---- The moves

void GridManager::RefreshIndicateList() {
    constexpr int KMostReshuffles = 10;
    _RefreshIndicateList();
    for (int reshuffles = 0; mIndicateList.empty() && reshuffles < KMostReshuffles; ++reshuffles) {
        XDebug::LogWarning("CALL RandomChangeElementOnNoExistMerge");
        RandomChangeElementOnNoExistMerge();
        _RefreshIndicateList();
    }
    HideGuidance();
}

void GridManager::_RefreshIndicateList() {
    mIndicateList.clear();
    for (const GridList& line : Lines()) {
        const GridXY step = line[1]->mGridXY - line[0]->mGridXY;
        const bool isColumn = step.y != 0;
        for (const Ref<OneGrid>& grid : line) {
            const Ref<OneGrid> next = Grid(grid->mGridXY + step);
            _TryMakeIndicate(*grid, next, _g_g1_offsetOfXDirLeft, isColumn, _g_g1_DestLeft);
            _TryMakeIndicate(*grid, next, _g_g1_offsetOfXDirRight, isColumn, _g_g1_DestRight);
            _TryMakeIndicate(*grid, Grid(grid->mGridXY + 2 * step), _g_g2_offsetOfXDir, isColumn, _g_g2_Dest);
        }
    }
}

void GridManager::_TryMakeIndicate(const OneGrid& grid, const OneGrid* partner, std::span<const GridXY> offsets,
                                   bool isColumn, GridXY dest) {
    if (!partner || partner->Type() != grid.Type() || grid.IsLock()) return;
    const auto placeAt = [&](GridXY offset) {
        if (isColumn) Obrim::XMath::SwapXY(offset);
        return grid.mGridXY + offset;
    };
    const Ref<OneGrid> target = Grid(placeAt(dest));
    if (!target || target->IsLock()) return;

    for (const GridXY offset : offsets) {
        if (HasType(placeAt(offset), grid.Type()))
            mIndicateList.push_back({Grid(placeAt(offset))->mIndex, target->mIndex});
    }
}

// ---- The hand

void GridManager::UpdateIndicator(double now) {
    constexpr float KHintTime = 1.8f;
    if (!IsShowGuidance()) PrepareGuidance();
    if (!IsShowGuidance() && now > mLastRefreshIndicator + XGameConst::KIndicatorInterval()) {
        ShowNextHint();
        mLastRefreshIndicator = now;
    }
    if (IsShowGuidance() && now > mLastRefreshIndicator + KHintTime && !IsGuidedBattle()) HideGuidance();
}

void GridManager::ShowNextHint() {
    if (mIndicateList.empty()) return;
    const int count = static_cast<int>(mIndicateList.size());
    const auto move = mIndicateList.begin() + (IsGuidedBattle() ? count / 2 : Random::Range(0, count));
    const OneGrid& from = *Grid(move->from);
    const OneGrid& to = *Grid(move->to);
    if (from.IsLock() || to.IsLock()) {
        mIndicateList.erase(move);
    } else {
        ShowGuidance(from, to.mCenterPos);
    }
}

// While a hint may come, from the first turn behind the battle's entrance, the hidden hand has its art made, so that
// it is sharp in the frame that it shows.
void GridManager::PrepareGuidance() {
    if (!mGuidance) {
        mGuidance =
            GameObjPool::instance()->Pool<Engine::Skeleton>("Prefabs/Battle/SkeletonPrefab/Guidance", &GetNode());
        mGuidance->SetActive(false);
    }
    Engine::MakeArtReady(mGuidance->GetNode());
}

// At its first use the hand comes in front of what the board holds by then, as if it were made only now.
Node& GridManager::GuidanceNode() {
    if (!mGuidance) PrepareGuidance();
    if (!std::exchange(mIsGuidanceUsed, true)) mGuidance->GetNode().SetAsLastSibling();
    return mGuidance->GetNode();
}

void GridManager::ShowGuidance(const OneGrid& from, Vec3 target) {
    Node& hand = GuidanceNode();
    const Vec3 way = target - from.mCenterPos;
    hand.SetActive(true);
    hand.SetLocalPosition(from.mCenterPos);
    hand.SetLocalRotation({0, 0, glm::degrees(std::atan2(way.y, way.x))});

    const Ref<Engine::Skeleton> trail = hand.Child(0)->Get<Engine::Skeleton>();
    trail->ClearTracks();
    trail->Play(0, Format("a_{0}", from.Type()), true);
    mGuidance->Play(0, "a_0", true);
}

void GridManager::HideGuidance() {
    if (!IsShowGuidance()) return;
    mGuidance->ClearTracks();
    mGuidance->SetActive(false);
}

void GridManager::SetGuidanceShowByScale(bool isShown) {
    constexpr float KShownScale = 1.5f;
    constexpr float KHiddenScale = 0.01f;
    GuidanceNode().SetLocalScale(isShown ? KShownScale : KHiddenScale);
}
