// GridManager: the two state machines of a round.

#include "battle/board/grid_manager.h"
#include "battle/units/fight_manager.h"
#include "battle/units/hero_container.h"
#include "battle/units/hp_manager.h"
#include "data/x_game_const.h"
#include "framework/debug/xdebug.h"

// ---- The player's turn

void GridManager::SetOptState(TOptState state) {
    // Asking for the current state again does nothing, except for EStartCD: a further swap has to
    // reach _OnOptLock so that the countdown starts afresh.
    if (state == mOptState && state != TOptState::EStartCD) return;
    // Once the turn is over, a late swap cannot reopen it while the board is being resolved. The
    // ways out are a skill or the next idle turn.
    if (IsOptState(TOptState::EOver) && state != TOptState::EUsingSkill && state != TOptState::EIdle) {
        return XDebug::LogFormat("State error {0}", state);
    }
    mOptState = state;
    mOptStateStartTime = Time::Now();
    switch (state) {
        case TOptState::EIdle: return _OnOptIdle();
        case TOptState::EStartCD: return _OnOptLock();
        case TOptState::EOver: return _OnOptOver();
        default: return;
    }
}

void GridManager::_OnOptIdle() {
    // The battle begins behind a cover.
    constexpr float KFirstHintDelay = 3;
    // First, since skills change balls here and the moves must be listed for the changed board.
    FightManager::sInstance->OnRound_Start();
    // The exchange yields true on the first call and false from then on. If the battle opens at
    // second 10, the stamp is 13; in a later turn it is simply the present time.
    mLastRefreshIndicator = Time::Now() + (std::exchange(mFirstIdle, false) ? KFirstHintDelay : 0);
    if (mHp) mHp->HideGridMask();
    RefreshIndicateList();
    ResetLevelBallIndex();
    _ClearLockList();
    // With the count at 0, the next _OnOptLock takes the long time whatever mOptLockTime holds.
    mOptCount = 0;
    mOptLockTime = 0;
    mOptLockCD = XGameConst::KOptLockLongCD();
}

// Quick swaps keep the long time; after the first slow one the rest of the turn has the short time.
void GridManager::_OnOptLock() {
    if (IsGuidedBattle()) {
        _RefreshIndicateList();
        HideGuidance();
    }
    const double now = Time::Now();
    // Say the long time is 5, the short one 2 and the limit 1, with swaps at 0, 0.5, 2 and 2.3
    // seconds. The first two get 5. The third comes 1.5 after the second and gets 2. The fourth is
    // quick again, but neither branch runs, so it keeps 2.
    if (mOptCount == 0) {
        mOptLockCD = XGameConst::KOptLockLongCD();
    } else if (now - mOptLockTime > XGameConst::KOptLockShorttenTime()) {
        mOptLockCD = XGameConst::KOptLockShortCD();
    }
    mOptLockTime = now;
    ++mOptCount;
    if (mHp) mHp->StarCD(mOptLockCD);
}

void GridManager::_OnOptOver() {
    XDebug::LogFormat("RoundNums {0}", ++mRoundNums);
    if (mHp) {
        mHp->StopCD();
        mHp->ShowGridMask();
    }
    HideGuidance();
    // The drag has to end before SetPlayState, which can go straight on to collecting the groups
    // and starting the merge within the same call.
    DoEndDrag();
    _ClearLockList();
    SetPlayState(TPlayState::EStart);
}

void GridManager::OnTick() {
    constexpr float KShortestSkillTime = 0.5f;
    const double now = Time::Now();
    switch (mOptState) {
        case TOptState::EUsingSkill:
            // Both conditions must hold: a skill that is done after 0.2 seconds still keeps the
            // turn waiting until half a second has passed.
            if (now > mOptStateStartTime + KShortestSkillTime && mHeroContainer->CountOfHeroItemOfUseBigSkill() == 0) {
                SetOptState(TOptState::EIdle);
            }
            return;
        case TOptState::EIdle: return UpdateIndicator(now);
        case TOptState::EStartCD:
            if (IsGuidedBattle()) UpdateIndicator(now);
            if (now > mOptLockTime + mOptLockCD) SetOptState(TOptState::EOver);
            return;
        default: return;
    }
}

void GridManager::OnChangeWaveDone() {
    // The state is tested first, so outside the idle state no big skill is set off here.
    if (IsOptState(TOptState::EIdle) && mHeroContainer->UseBigSkill()) SetOptState(TOptState::EUsingSkill);
}

// ---- The resolution

void GridManager::SetPlayState(TPlayState state) {
    constexpr float KWaveRetryDelay = 0.2f;
    constexpr float KPauseBeforeFight = 0.75f;
    constexpr float KPauseAfterFight = 0.5f;

    // This stands before mPlayState is changed. Otherwise the retry would be turned away below as
    // a repeat of the same state, and the round would hang.
    if (state == TPlayState::EStart && !mCanStartPlay) {
        Timer::After(KWaveRetryDelay, this, [this] { SetPlayState(TPlayState::EStart); });
        return;
    }
    // The new state is stored before the switch because some cases call SetPlayState again;
    // storing it afterwards would overwrite the later state with the earlier one.
    if (std::exchange(mPlayState, state) == state) return XDebug::Log("same state in SetPlayState");

    switch (state) {
        case TPlayState::EStart:
            mTotalCombo = 0;
            SetPlayState(TPlayState::EReadyMerge);
            break;
        case TPlayState::EReadyMerge:
            _RefreshMergeDict();
            SetPlayState(TPlayState::EPlayMergeAnim);
            break;
        case TPlayState::EPlayMergeAnim: _PlayMergeAnim(); break;
        case TPlayState::EFallDown:
            _FallDown();
            ResetLevelBallIndex();
            break;
        case TPlayState::EBattleAction:
            ResetLevelBallIndex();
            Timer::After(KPauseBeforeFight, this, [this] { StartBattleAction(); });
            break;
        case TPlayState::EOver: Timer::After(KPauseAfterFight, this, [this] { EndBattleAction(); }); break;
    }
}

void GridManager::StartBattleAction() {
    // A locked ball that a skill has recoloured did not merge, and still wears its mark.
    for (const Ref<OneGrid>& grid : mGrids) grid->mGridContent->PlayLockEffect(false, grid->Type());
    mHeroContainer->OnCombo(mTotalCombo);
    XDebug::LogWarning("StartBattleAction in 0.5f");
    FightManager::sInstance->OnRound(false);
}

void GridManager::EndBattleAction() {
    XDebug::LogWarning("EndBattleAction");
    // Both states are ones that SetOptState accepts after EOver. A skill leads to EIdle too, by
    // way of OnTick, so the next turn begins in either case.
    SetOptState(mHeroContainer->UseBigSkill() ? TOptState::EUsingSkill : TOptState::EIdle);
}
