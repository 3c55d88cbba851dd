/*
 * Plays battles through the driver's taps and drags, choosing them by reading the running game's
 * own board, heroes and enemies. Start enters a battle, PlayToEnd alternates between waiting for a
 * turn and playing it, and Finish also returns to the main scene. The style decides how a turn is
 * played, mostly by picking from the swaps that MatchingSwaps finds and WorthOf rates. The game's
 * objects are reached through instances that exist only for part of the time, so waits and null
 * checks have to come before their use.
 */
#include "support/driver/battle_bot.h"

#include <algorithm>

#include "battle/enemies/enemy_container.h"
#include "battle/hud/forms/end_battle_ui_form.h"
#include "battle/units/fight_manager.h"
#include "player/xrole.h"
#include "ui/ui.h"

namespace Testing {
namespace {

// Needs a battle that has its board; callers that may run outside one check sInstance first.
GridManager& Board() {
    return *GridManager::sInstance;
}

bool IsTimerRunning() {
    return GridManager::sInstance && Board().IsOptState(TOptState::EStartCD);
}

bool IsTipFormOpen() {
    const auto form = Windowing::UIManager::GetInstance()->FindLoadedForm("BattleNewbieTipUIForm");
    return form && form->IsShown();
}

Vec2 PointOnCanvas(Vec3 worldPoint) {
    return FlipY(Camera::Interface()->WorldToScreen(worldPoint));
}

// The length of the runs that the ball of `from` would be in at `to`; 0 without any.
int MatchedBalls(GridXY from, GridXY to) {
    const int type = Board().Grid(from)->Type();
    // The ball leaves its old cell when it moves, so `from` never counts as part of a run.
    const auto goesOn = [&](GridXY place) {
        return place != from && Board().Grid(place) && Board().Grid(place)->Type() == type;
    };
    // Both directions are measured, and only runs of at least 3 count. A row of 3 crossing a
    // column of 4 gives 7, with the moved ball counted in each; a row of 2 adds nothing.
    int balls = 0;
    for (const GridXY step : {GridXY(1, 0), GridXY(0, 1)}) {
        int length = 1;
        for (GridXY place = to + step; goesOn(place); place += step) ++length;
        for (GridXY place = to - step; goesOn(place); place -= step) ++length;
        if (length >= 3) balls += length;
    }
    return balls;
}

// A colour is worth the heroes that it charges, and a little in any case for the combo.
int WorthOfColour(int type) {
    // A colour with two heroes is worth 1 + 3 * 2 = 7, and one without any is worth 1, so a match
    // is never worth nothing.
    return 1 + 3 * static_cast<int>(HeroContainer::sInstance->GetHeroByElementType(type).size());
}

BriefInfoPtr FindSupporter(Driver& driver) {
    XRole& role = *XRole::instance();
    // The old list is dropped before the request, or the wait below would end at once with stale
    // supporters.
    role.mSupporterList = nullptr;
    role.ReqSupporterList();
    driver.Until([&] { return role.mSupporterList != nullptr; }, "supporters are offered");

    const auto& resting = role.mSupporterList->supportedlist().supporters();
    for (const Msg::RoleBriefInfo& offered : role.mSupporterList->briefinfos()) {
        // Takes the first one offered who is not in the resting list.
        if (std::ranges::count(resting, offered.id(), &Msg::SupportedItem::roleid) == 0) return CopyOf(offered);
    }
    throw DriverError("every supporter is resting");
}

}  // namespace

// ---- Whole battles

void BattleBot::Start(int32_t battleId, bool isAlone) {
    XRole& role = *XRole::instance();
    const BriefInfoPtr supporter = isAlone ? nullptr : FindSupporter(mDriver);
    // Holds the battle id by value and the role that outlives this call, so it does not depend on
    // Start's own variables.
    const auto enter = [&role, battleId] {
        role.mCurBattleID = battleId;
        role.mCurSelectCampaign = GameRules::CampaignIdFromBattleId(battleId);
        Obrim::SceneHub::Instance().GotoBattle(Obrim::TransitionType::BlackFade);
    };
    role.ReqStartBattle(battleId, supporter ? supporter->id() : 0, enter, supporter);
    mDriver.Until([] { return GridManager::sInstance != nullptr; }, "the battle has begun");
}

BattleBot::TOutcome BattleBot::PlayToEnd() {
    constexpr int KMostTurns = 500;
    for (int turn = 0; UntilTurn(); ++turn) {
        // Turns 0 to 499 are played; a battle still going after 500 turns is reported as stuck
        // instead of running forever.
        if (turn == KMostTurns) throw DriverError("the battle does not end");
        PlayTurn();
    }
    // UntilTurn returned false, which means that an outcome exists.
    return *Outcome();
}

BattleBot::TOutcome BattleBot::Finish() {
    const TOutcome outcome = PlayToEnd();
    // Only a victory has a form to close; after a defeat the bot just waits for the main scene.
    if (outcome == TOutcome::EWon) mDriver.Click("EndBattleUIForm/mCloseBtn");
    const Obrim::Director& director = Obrim::Director::Instance();
    mDriver.Until([&] { return director.IsRunning(Obrim::SceneType::EScene_Main) && !director.IsLoading(); },
                  "the main scene is back");
    return outcome;
}

// Reads the result from what is on the screen: the end form for a win, the defeat node for a loss,
// and nothing while the battle goes on.
std::optional<BattleBot::TOutcome> BattleBot::Outcome() {
    if (EndBattleUIForm::sInstance && EndBattleUIForm::sInstance->IsShown()) return TOutcome::EWon;
    if (XCanvas::Instance && XCanvas::Instance->GetNode().Find("Prefabs/Battle/DefeatUI")) return TOutcome::ELost;
    return std::nullopt;
}

// ---- Turns

bool BattleBot::IsTurn() {
    // The canvas and the board come a little after the tap that leads into the battle.
    if (!GridManager::sInstance || !XCanvas::Instance || XCanvas::Instance->mStartBattleMask->IsShown()) return false;
    // An idle board without enemies is no turn, as there is nobody left to fight.
    return Board().IsOptState(TOptState::EIdle) && !FightManager::sInstance->mEnemyItemArry.empty();
}

bool BattleBot::UntilTurn() {
    // Waits for the outcome as well, since no further turn comes once the battle is decided.
    mDriver.Until([] { return Outcome() || IsTurn(); }, "it is the player's turn");
    while (IsTipFormOpen()) mDriver.Click("BattleNewbieTipUIForm/mRightBtn");
    return !Outcome();
}

void BattleBot::PlayTurn() {
    switch (mStyle) {
        case TStyle::EHint: return FollowHint();
        case TStyle::EGreedy: return PlayGreedily();
        case TStyle::ERandom: return PlayRandomly();
        case TStyle::EYielding: return PlayYielding();
    }
}

void BattleBot::FollowHint() {
    mDriver.Until([] { return Board().IsShowGuidance(); }, "the hand shows a move");
    const Node& hand = Board().GetNode().GetInChildren<Engine::Skeleton>()->GetNode();
    // The hand's own x axis, turned into world space, gives the direction. It is normalised first
    // so that the hand's scale has no effect, then stretched to exactly one cell.
    const Vec3 way = glm::normalize(hand.ToWorld({1, 0, 0}) - hand.Position()) * Board().KGridSizeInPixel;
    mDriver.Drag(PointOnCanvas(hand.Position()), PointOnCanvas(hand.Position() + way));
}

void BattleBot::PlayGreedily() {
    // A copy, since the battle may be left in the middle of the turn.
    for (const Ref<HeroItem>& card : HeroList(HeroContainer::sInstance->mHeroItems)) {
        // Asks again before each card, because the skill just used may have ended the turn.
        if (IsTurn() && card->CanUseBigSkill()) mDriver.Tap(PointOnCanvas(card->GetNode().Position()));
    }
    // The first swap needs the player's turn. Later ones fit in only while the timer that it
    // started is running.
    for (int made = 0; made < mSwapsPerTurn && (made == 0 ? IsTurn() : IsTimerRunning()); ++made) {
        const std::vector<Swap> swaps = MatchingSwaps();
        if (swaps.empty()) return Fidget();
        const Swap best = *std::ranges::max_element(swaps, {}, WorthOf);
        DragBall(best.from, best.to);
    }
}

void BattleBot::PlayRandomly() {
    constexpr int KLongestPauseFrames = 60;
    do {
        if (Pick(2) == 0) Fidget();
        const std::vector<Swap> swaps = MatchingSwaps();
        if (swaps.empty()) break;
        const Swap swap = swaps[Pick(swaps.size())];
        DragBall(swap.from, swap.to);
    } while (IsTimerRunning() && Pick(3) > 0);

    // On through the merges, the fight and the queued skills, and now and then into the next turn.
    while (!Outcome() && !IsTurn() && Pick(12) > 0) {
        mDriver.Wait(Time::KFrameTime * Pick(KLongestPauseFrames));
        // The battle may have ended during the wait, and then there is nothing left to tap.
        if (Outcome()) return;
        Fidget();
        // In the state EOver no swaps are looked for, though the tap above is still made.
        const std::vector<Swap> swaps = Board().IsOptState(TOptState::EOver) ? std::vector<Swap>() : MatchingSwaps();
        if (!swaps.empty() && Pick(2) == 0) DragBall(swaps.front().from, swaps.front().to);
    }
}

void BattleBot::PlayYielding() {
    // True if either ball would complete a run of hearts in its new place, or if either is a level
    // ball. Leaving these swaps out keeps the player from healing by choice.
    const auto heals = [](const Swap& swap) {
        const auto isHeartMatched = [](GridXY ball, GridXY place) {
            return Board().Grid(ball)->Type() == Msg::EHeart && MatchedBalls(ball, place) > 0;
        };
        return isHeartMatched(swap.from, swap.to) || isHeartMatched(swap.to, swap.from) ||
               Board().Grid(swap.from)->IsLevelBall() || Board().Grid(swap.to)->IsLevelBall();
    };
    std::vector<Swap> swaps = MatchingSwaps();
    std::erase_if(swaps, heals);
    // If every match would heal, the bot taps something instead of making one.
    if (swaps.empty()) return Fidget();
    const Swap swap = swaps[Pick(swaps.size())];
    DragBall(swap.from, swap.to);
}

// A tap on a card, an enemy or a ball.
void BattleBot::Fidget() {
    const HeroList& cards = HeroContainer::sInstance->mHeroItems;
    const EnemyList& enemies = FightManager::sInstance->mEnemyItemArry;
    const int kind = Pick(6);
    // Without cards a cell is tapped whatever the kind. Kind 1 without enemies falls through to a
    // card, which is sure to exist by then.
    if (kind == 0 || cards.empty()) {
        mDriver.Tap(PointOfCell({Pick(GridManager::KCountX), Pick(GridManager::KCountY)}));
    } else if (kind == 1 && !enemies.empty()) {
        mDriver.Tap(PointOnStage(*enemies[Pick(enemies.size())]->mClickUI));
    } else {
        mDriver.Tap(PointOnCanvas(cards[Pick(cards.size())]->GetNode().Position()));
    }
}

// ---- The board

std::vector<BattleBot::Swap> BattleBot::MatchingSwaps() {
    std::vector<Swap> swaps;
    for (int index = 0; index < GridManager::KGridNums; ++index) {
        const OneGrid& from = *Board().Grid(index);
        for (const GridXY offset : GridManager::KNeighborGridOffset) {
            const Ref<OneGrid> to = Board().Grid(from.mGridXY + offset);
            // Skips neighbours beyond the edge, which have no cell, and pairs in which either ball
            // is locked.
            if (!to || from.IsLock() || to->IsLock()) continue;
            const Swap swap{from.mGridXY, to->mGridXY};
            if (WorthOf(swap) > 0) swaps.push_back(swap);
        }
    }
    return swaps;
}

int BattleBot::WorthOf(const Swap& swap) {
    const OneGrid& from = *Board().Grid(swap.from);
    const OneGrid& to = *Board().Grid(swap.to);
    const int fromWorth = WorthOfColour(from.Type());
    const int toWorth = WorthOfColour(to.Type());
    // Two level balls are worth swapping without any run, so they are rated by the number of balls
    // of the first one's colour and the worth of both colours.
    if (from.IsLevelBall() && to.IsLevelBall()) return Board().GetBallNums(from.Type(), 0) * (fromWorth + toWorth);
    // Both balls move, so each is rated where it lands. A run of 3 in a colour with one hero gives
    // 3 * 4 = 12, and the other ball adds its own run, if any.
    return MatchedBalls(swap.from, swap.to) * fromWorth + MatchedBalls(swap.to, swap.from) * toWorth;
}

void BattleBot::DragBall(GridXY from, GridXY to) {
    constexpr float KDragTime = 0.2f;
    mDriver.Drag(PointOfCell(from), PointOfCell(to), KDragTime);
}

Vec2 BattleBot::PointOfCell(GridXY place) {
    return PointOnCanvas(Board().GetNode().ToWorld(Board().Grid(place)->mCenterPos));
}

// Enemies are seen through the main camera and the canvas through the interface camera, so the two
// need separate conversions.
Vec2 BattleBot::PointOnStage(const Node& node) {
    return FlipY(Camera::Main()->WorldToScreen(node.Position()));
}

}  // namespace Testing
