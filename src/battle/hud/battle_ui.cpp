/*
 * Leads the player through a battle, from the fading start mask to the result. InitItem sets the
 * counter and has the first wave built; after that OnWaveClear either starts a wave change or
 * schedules the victory's report. A change runs on timers: the camera walks, the counter goes up
 * behind a banner, and the enemy container answers through OnWaveBuilt. The end goes through
 * ReqEndBattle, and its answer opens the victory window or the defeat banner. A few flags keep
 * these steps from starting twice or out of turn.
 */
#include "battle/hud/battle_ui.h"

#include <algorithm>

#include "battle/battle_assets.h"
#include "battle/battle_flow.h"
#include "battle/board/grid_manager.h"
#include "battle/enemies/enemy_container.h"
#include "battle/hud/camera_manager.h"
#include "battle/hud/defeat_ui.h"
#include "battle/timing_const.h"
#include "battle/units/fight_manager.h"
#include "player/xrole.h"
#include "ui/ui.h"
#include "ui/widgets/adaptive_util.h"

namespace {

Msg::EndBattleR MakeReport(bool isWin, int roundNums, int lootNums) {
    const GridManager& board = *GridManager::sInstance;
    const auto squad = XRole::instance()->GetBattleInfo();
    Msg::EndBattleR report;
    report.set_battleid(XRole::instance()->mCurBattleID);
    report.set_win(isWin);
    report.set_roundnums(roundNums);
    report.set_lootcardnums(lootNums);
    // A battle that ends in round 0 is divided by 1 instead of 0.
    report.set_avgcombo(board.mTotalComboSumForLog / std::max(1, roundNums));
    report.set_seconds(static_cast<int32_t>(Time::Now() - board.mStartTimeSeconds));
    report.set_teamatk(squad->teamAtk);
    report.set_teamdef(squad->teamDef);
    report.set_teamcardnums(squad->teamCardNums);
    report.set_teamcartotalstar(squad->teamCarTotalStar);
    report.set_allyatk(squad->allyAtk);
    report.set_allydef(squad->allyDef);
    return report;
}

// The first battle of the campaign explains level balls, until it has been won.
bool AreTipsDue() {
    const XRole& role = *XRole::instance();
    if (role.mCurBattleID != GameRules::KFirstBattleID) return false;
    const auto campaign = role.CampaignData(role.mCurSelectCampaign);
    // No level data means that nothing has been won yet. This is asked first, because
    // leveldatas(0) needs an entry to read.
    return campaign->leveldatas().empty() || campaign->leveldatas(0).star() < 1;
}

}  // namespace

REGISTER_COMPONENT(BattleUI);

void BattleUI::ListFields(Fields& fields) {
    fields.Required(NAMED(mPauseBtn, mPauseBtnImages, mCustomsTopLabel, mCustomsTipLabel, mGridCom));
}

// ---- The start

void BattleUI::OnCreated() {
    sInstance = this;
    KCanvas = Node::FindInScene("Canvas");
    if (!KCanvas) KCanvas = Node::FindInScene("TestCanvas");

    // The layout's own sprite is the look without a pause. It has to be read before
    // SetPauseBtnImages replaces it for the first time.
    mResumBtnUI = mPauseBtnImages->GetSprite();
    mPauseBtnUI = BattleAssets::Sprite("PauseBattleBtn");
    mPauseBtn->mOnClick.Add(this, &BattleUI::Pause);
    mIsPauseHeldBack = BattleFlow::IsNewbieCampaign();
    if (mIsPauseHeldBack) mPauseBtn->SetActive(false);

    mCustomsTipLabel->SetAlpha(1);
    // A scale of 0 hides the banner although it is opaque, so a wave change only has to scale it
    // up and down.
    mCustomsTipLabel->GetNode().SetLocalScale(0);
}

void BattleUI::OnFirstFrame() {
    constexpr float KBoardShiftUnit = -860;
    constexpr float KMaskDelay = 1;
    constexpr float KMaskFadeTime = 1;
    AdaptiveUtil::Adaptive(KBoardShiftUnit, *mGridCom);
    // The tween runs on the mask and not on this component, so WhileAlive keeps the callback from
    // reaching a component that is gone.
    Tweens::Fade(*XCanvas::Instance->mStartBattleMask, 0, KMaskFadeTime)
        .SetDelay(KMaskDelay)
        .OnComplete(WhileAlive(this, [this] { OnStartMaskGone(); }));
}

void BattleUI::OnStartMaskGone() {
    XCanvas::Instance->mStartBattleMask->SetActive(false);
    if (AreTipsDue()) Windowing::ShowForm("BattleNewbieTipUIForm");
}

// ---- The pause, which blocks the player and stops nothing

void BattleUI::OnTick() {
    // Once a report has been sent the button stays hidden, since the result would only take it
    // away again.
    if (!mIsPauseHeldBack || mHasReqEndBattle || XRole::instance()->IsNewbieBattle()) return;
    mIsPauseHeldBack = false;
    mPauseBtn->SetActive(true);
}

void BattleUI::Pause() {
    // Shown again from under a later window, it would lie in front while its buttons closed that window instead.
    const Ref<Windowing::UIManager> windows = Windowing::UIManager::GetInstance();
    const Ref<Windowing::BaseUIForm> form = windows->FindLoadedForm("PauseUIForm");
    if (form && windows->IsOnStack(*form)) return;

    SetPauseBtnImages(true);
    Windowing::ShowForm("PauseUIForm");
}

void BattleUI::OnFocus(bool hasFocus) {
    if (hasFocus) {
        Pause();
    } else {
        XDebug::Log("离开游戏");
    }
}

// ---- Waves

void BattleUI::InitItem() {
    const BattleRow battle = XRole::GetBattleRecord(XRole::instance()->mCurBattleID);
    // The counter is set before the build, because OnWaveBuilt names the wave in its error.
    // Without a battle record the maximum is 0, and HasNextWave is false from the start.
    mCurCustoms = 1;
    mMaxCustoms = battle ? battle->wave_nums_size() : 0;
    mCustomsTopLabel->SetText(WaveText());
    mCustomsTipLabel->SetText(WaveText());
    OnWaveBuilt(EnemyContainer::sInstance->InitItem(true));
}

// After a failed build the wave stays due, so OnWaveClear does not take the empty stage for a
// victory while QuitOnceLoaded is still waiting.
void BattleUI::OnWaveBuilt(bool isBuilt) {
    mIsWaveDue = !isBuilt;
    if (isBuilt) return;
    XDebug::LogErrorFormat("Wave {0} of battle {1} cannot be built", mCurCustoms, XRole::instance()->mCurBattleID);
    StartTask(QuitOnceLoaded());
}

Task BattleUI::QuitOnceLoaded() {
    const Obrim::Director& director = Obrim::Director::Instance();
    // At least one frame passes even when nothing is loading, so the battle is not left from
    // within the call that tried to build the wave.
    do {
        co_await NextFrame();
    } while (director.IsLoading());
    BattleFlow::Quit();
}

// Repeated calls do no harm: IsChangingWave stops a second change, and mHasReqEnd a second report.
// In wave 1 of 3 a clear starts the change and gives false; in wave 3 of 3 it schedules the report
// and gives true, as does each later call.
bool BattleUI::OnWaveClear() {
    if (mIsWaveDue) return false;
    if (HasNextWave()) {
        if (EnemyContainer::sInstance->IsChangingWave()) return false;
        EnemyContainer::sInstance->SetIsChangingWave(true);
        Timer::After(TimingConst::KEnterNextSmallCustom, this, [this] { EnterCustom(); });
        return false;
    }
    if (std::exchange(mHasReqEnd, true)) return true;
    // Rounds and loot are read when the timer fires, so loot counted during the wait is still
    // reported.
    Timer::After(TimingConst::KReqEndTime, this, [this] {
        ReqEndBattle(true, GridManager::sInstance->mRoundNums, FightManager::sInstance->mLootNums);
    });
    return true;
}

// The order of these times matters. ShowTopCustom marks the wave as due at 0.8 s, and the walk has
// it built at 1.5 s, which clears the mark. If the banner came after the build, the mark would
// stay set and the new wave could never count as cleared.
void BattleUI::EnterCustom() {
    constexpr float KBannerStart = 0.8f;
    constexpr float KBannerEnd = 2.8f;
    CameraManager::sInstance->Advance();
    Timer::After(KBannerStart, this, [this] { ShowTopCustom(); });
    Timer::After(KBannerEnd, this, [this] { HideTopCustoms(); });
}

void BattleUI::ShowTopCustom() {
    constexpr float KGrowTime = 0.4f;
    // The counter stops at the maximum, so the text cannot read 4 of 3.
    mCurCustoms = std::min(mCurCustoms + 1, mMaxCustoms);
    mIsWaveDue = true;
    mCustomsTopLabel->SetActive(false);
    mCustomsTipLabel->SetText(WaveText());
    Tweens::Scale(mCustomsTipLabel->GetNode(), 1, KGrowTime).SetEase(TEase::EInOutBack);
}

void BattleUI::HideTopCustoms() {
    constexpr float KShrinkTime = 0.2f;
    // The counter comes back only when the banner has shrunk away, so the same text is not shown
    // twice.
    Tweens::Scale(mCustomsTipLabel->GetNode(), 0, KShrinkTime).SetEase(TEase::EInSine).OnComplete([this] {
        mCustomsTopLabel->SetText(WaveText());
        mCustomsTopLabel->SetActive(true);
    });
}

// The last of several waves is the boss wave, with a boss or without.
std::string BattleUI::WaveText() const {
    // A battle with a single wave keeps the plain counter, since its first wave is also its last.
    // With three waves, the third gets the boss text.
    if (mCurCustoms > 1 && !HasNextWave()) return LM::Get("BOSS_WAVE");
    return Format(Obrim::Translator::Get("WAVEFMT", "WAVE {0}/{1}"), mCurCustoms, mMaxCustoms);
}

// ---- The end

void BattleUI::ReqEndBattle(bool isWin, int roundNums, int lootNums) {
    // The flag is set before anything is sent, so a defeat that follows a victory, or the reverse,
    // is dropped even while the answer is on its way.
    if (std::exchange(mHasReqEndBattle, true)) return;
    const auto showResult = [this, isWin](const Msg::EndBattleA& answer) {
        // Once the result is in there is nothing left to pause, and the victory's veil or the defeat's gloom would
        // show both through it.
        mPauseBtn->SetActive(false);
        mCustomsTopLabel->SetActive(false);
        if (isWin) {
            Windowing::ShowForm("EndBattleUIForm")->InitUIForm(answer);
        } else {
            ShowDefeat();
        }
    };
    const auto leave = [this] { StartTask(LeaveUnreported()); };
    XRole::instance()->ReqEndBattle(MakeReport(isWin, roundNums, lootNums), {this, showResult, leave});
}

void BattleUI::ShowDefeat() {
    constexpr float KBannerTime = 3;
    const Ref<Node> banner = BattleAssets::Take("Prefabs/Battle/DefeatUI", &XCanvas::Instance->mCanvas->GetNode());
    banner->Get<DefeatUI>()->Show();
    // The banner hangs on the battle's canvas, so it is handed back to the pool before the scene
    // is changed.
    Timer::After(KBannerTime, this, [banner] {
        BattleAssets::Return(*banner);
        Obrim::SceneHub::Instance().GotoLoginOrMain();
    });
}

// The report is not sent again: the server may have counted it although its answer was lost.
Task BattleUI::LeaveUnreported() {
    constexpr float KToastTime = 2;
    // The reference is held across the waits. After the two seconds, the scene changes only in a
    // frame in which neither a login nor a load is running.
    const Ref<XRole> role = XRole::instance();
    co_await Seconds(KToastTime);
    while (role->IsLoggingIn() || Obrim::Director::Instance().IsLoading()) co_await NextFrame();
    Obrim::SceneHub::Instance().GotoLoginOrMain();
}
