#pragma once

#include <string>

#include "engine/engine.h"

// The head-up display of the battle layout. It counts the waves, decides what follows a cleared one, and reports the
// end of the battle.
class BattleUI final : public Component {
public:
    static inline Ref<BattleUI> sInstance;

    // Sets up the first wave.
    void InitItem();
    bool HasNextWave() const { return mCurCustoms < mMaxCustoms; }
    // Starts the wave change or the victory, unless it is under way. True when the battle is won.
    bool OnWaveClear();
    // The wave that the counter names stands; or else it cannot be built, and the battle is left.
    void OnWaveBuilt(bool isBuilt);

    // Only the first call of a battle counts.
    void ReqEndBattle(bool isWin, int roundNums, int lootNums);

    void SetPauseBtnImages(bool isPause) { mPauseBtnImages->SetSprite(isPause ? mPauseBtnUI : mResumBtnUI); }

    void ListFields(Fields& fields) override;

    // The root canvas, which takes floating numbers and attack balls.
    Ref<Node> KCanvas;
    // The current wave, counted from 1, and their number.
    int mCurCustoms = 0;
    int mMaxCustoms = 0;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFocus(bool hasFocus) override;
    void OnTick() override;

    void Pause();
    void OnStartMaskGone();

    void EnterCustom();
    void ShowTopCustom();
    void HideTopCustoms();
    std::string WaveText() const;

    void ShowDefeat();
    Task LeaveUnreported();
    Task QuitOnceLoaded();

    Ref<Button> mPauseBtn;
    Ref<Image> mPauseBtnImages;
    // The button's look while paused, and otherwise.
    SpritePtr mPauseBtnUI;
    SpritePtr mResumBtnUI;
    // The wave counter, and the banner of a wave change.
    Ref<Text> mCustomsTopLabel;
    Ref<Text> mCustomsTipLabel;
    Ref<Node> mGridCom;

    // The counter is ahead of the stage, so an empty stage is no cleared wave.
    bool mIsWaveDue = true;
    // The newbie battle has no pause button while it is still to be passed. A player whose record was wrong or out of
    // date may be in it again, with a team that its board gives nothing to, and must be able to leave it.
    bool mIsPauseHeldBack = false;
    // The victory's report is scheduled; a report has been sent.
    bool mHasReqEnd = false;
    bool mHasReqEndBattle = false;
};
