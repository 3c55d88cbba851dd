// GridManager: the groups merge one after another and charge the heroes, and then the gaps are filled.

#include "battle/battle_assets.h"
#include "battle/board/bezier_utils.h"
#include "battle/board/grid_manager.h"
#include "battle/hud/combo_ui.h"
#include "battle/units/hero_container.h"
#include "data/x_game_const.h"
#include "ui/ui.h"

namespace {

// The particle and the card's fill-up run on separate clocks: the fill-up starts after its own
// delay, whether or not the particle has arrived. Each point of the path takes 0.1 s, and the
// particle fades only after the last one.
void FlyEnergy(OneGrid& head, int element, HeroItem& card) {
    constexpr int KSegmentNum = 5;
    constexpr float KSegmentTime = 0.1f;
    Timer::After(XGameConst::ShowCardFillPowerDelay, &card, [&card] { card.ShowCardFillPower(true); });

    Node& energy = *XParticleMgr::CreateUIBallFx(TParticleType::Energy, element, &head.GetNode());
    // The particle is born on the head and then handed to the card with its world position kept,
    // so it does not jump when its parent changes.
    energy.SetParent(&card.GetNode(), TKeep::EWorld);
    const Vec3 start = head.GetNode().Position();
    const Sequence flight = Tweens::MakeSequence(energy);
    for (const Vec3 point :
         BezierUtils::FlightPath(start, card.GetNode().Position(), Screen::Size().x / 2, KSegmentNum)) {
        flight.Append(Tweens::Move(energy, point, KSegmentTime).SetEase(TEase::EInSine));
    }
    flight.OnComplete([&energy] { BattleAssets::FadeEffect(energy); });
}

}  // namespace

void GridManager::_PlayMergeAnim() {
    constexpr float KPauseBeforeFall = 0.15f;
    // A slow frame can leave a merge unfinished when the fall is due.
    static constexpr std::array KFallRetryDelays{0.2f, 0.4f};
    // Without a group there is nothing to merge or to fall, so the fall is skipped.
    if (mMergeSortedDict.empty()) return SetPlayState(TPlayState::EBattleAction);

    int number = 0;
    for (const auto& [key, group] : mMergeSortedDict) {
        XDebug::LogFormat("Merge: {0}", key);
        ScheduleMerge(++number, *Grid(OneGrid::IndexOfMergeKey(key)), group);
    }
    // `number` is now that of the last group. With three groups the starts are at 1, 2 and 3
    // intervals, so the last one ends at 3 intervals plus one merge duration.
    const float lastEnd = XGameConst::KMergeInterval * number + XGameConst::KMergeDuration;
    // The later retries hold only a span over the delays, so the array has to be static to outlive
    // this call.
    Timer::After(lastEnd + KPauseBeforeFall, this, [this] { FallWhenMerged(KFallRetryDelays); });
}

// `number` counts the groups of this pass from 1.
void GridManager::ScheduleMerge(int number, OneGrid& head, const GridList& group) {
    const MergeComboInfo worth = GetMergeInfo(group);
    mTotalCombo += worth.comboCount;
    mTotalComboSumForLog += worth.comboCount;
    // Read now, because the head's type may be cleared by its own merge before the later timers
    // run.
    const int element = head.Type();
    const float start = XGameConst::KMergeInterval * number;

    // The group is captured by copy, so this timer does not depend on the dictionary's entry still
    // being there.
    Timer::After(start, this, [this, &head, group] {
        for (const Ref<OneGrid>& grid : group) grid->PlayMergeTo(_FindMergePath(*grid, head, group), group);
    });
    Timer::After(start + XGameConst::KMergeInterval, this,
                 [this, &head, element] { CreateEneryParticle(head, element); });
    // The running total is captured as it stands after this group. From 0, groups worth 1 and 2
    // show 1 and then 3, although both were added up before either merges.
    Timer::After(start + XGameConst::KOnElementMergeDelay, this, [this, combo = mTotalCombo, element, worth] {
        ShowCombo(combo);
        mHeroContainer->OnElementMerge(element, worth.aoe, worth.mergeCount);
    });
}

// A ball of a bent group sets off towards the bend.
std::vector<int> GridManager::_FindMergePath(const OneGrid& from, const OneGrid& head, const GridList& group) const {
    const GridXY start = from.mGridXY;
    const GridXY end = head.mGridXY;
    // The first index is where the ball leans, the last where it ends. A bound ball may come from
    // anywhere on the board, so it needs no bend.
    if (from.IsBound() || start.x == end.x || start.y == end.y) return {head.mIndex, head.mIndex};
    // From (0, 2) to a head at (2, 0) the corners are (0, 0) and then (2, 2); the first that
    // belongs to the group wins.
    for (const Ref<OneGrid>& corner : {Grid(start.x, end.y), Grid(end.x, start.y)}) {
        if (Contains(group, corner)) return {corner->mIndex, head.mIndex};
    }
    return {head.mIndex};
}

void GridManager::ShowCombo(int combo) {
    // The former display goes even when the new combo is too small to be shown.
    if (!mComboUIArry.empty()) {
        mComboUIArry.front()->ManualHide();
        mComboUIArry.erase(mComboUIArry.begin());
    }
    if (combo <= 1) return;
    const Ref<Node> display = BattleAssets::Take("Prefabs/Battle/ComboUI", &XCanvas::Instance->mCanvas->GetNode());
    mComboUIArry.emplace_back(display->Get<ComboUI>())->Show(combo);
}

void GridManager::CreateEneryParticle(OneGrid& head, int element) {
    PlaySound("se_battle_charge");
    Timer::After(XGameConst::EnergyFlyDelay, this, [this, &head, element] {
        for (const Ref<HeroItem>& card : mHeroContainer->GetHeroByElementType(element)) FlyEnergy(head, element, *card);
    });
}

// ---- The fall

bool GridManager::_CheckFallDownState() const {
    return std::ranges::none_of(mGrids, [](const Ref<OneGrid>& grid) { return grid->IsMerging(); });
}

// With delays of 0.2 and 0.4 it checks at once and after 0.2 s; 0.4 s later the span is empty and
// the fall starts regardless, so a stuck merge cannot hold up the turn.
void GridManager::FallWhenMerged(std::span<const float> retryDelays) {
    if (retryDelays.empty() || _CheckFallDownState()) return SetPlayState(TPlayState::EFallDown);
    Timer::After(retryDelays.front(), this, [this, retryDelays] { FallWhenMerged(retryDelays.subspan(1)); });
}

void GridManager::_FallDown() {
    // A fall lasts equally long from any height, so one timer with a tenth to spare covers all
    // columns.
    constexpr float KSettleTime = 1.1f * XGameConst::KFalldownDuration;
    for (int x = 0; x < KCountX; ++x) FallColumn(x);
    Timer::After(KSettleTime, this, [this] { SetPlayState(TPlayState::EReadyMerge); });
}

// Cells keep their places: an empty one takes over the ball above it, and then moves as if it had fallen from there.
void GridManager::FallColumn(int x) {
    Vec3 entry = Grid(x, KCountY - 1)->mCenterPos;
    // The order must be upwards, since a giver becomes a gap that is filled in its turn. In a
    // column of four holding gap, A, gap, B, the lowest cell takes A, the next takes B, and the
    // upper two get new balls.
    for (int y = 0; y < KCountY; ++y) {
        OneGrid& grid = *Grid(x, y);
        if (!grid.IsEmpty()) continue;

        int above = y + 1;
        while (HasType({x, above}, OneGridData::KEmpty)) ++above;
        if (const Ref<OneGrid> giver = Grid(x, above)) {
            grid.SetType(giver->Type());
            grid.SetLevel(giver->Level());
            giver->SetType(OneGridData::KEmpty);
            giver->SetLevel(0);
            grid.PlayFalldownAnim(giver->GetNode().LocalPosition());
        } else {
            FillElements(grid.mIndex);
            // Each new ball of a column starts one cell above the one before, the first just above
            // the top row, so that they do not overlap.
            entry.y += KGridSizeInPixel;
            grid.PlayFalldownAnim(entry);
        }
    }
}
