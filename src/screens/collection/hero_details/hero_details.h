#pragma once

#include <string>
#include <vector>

#include "data/rules/game_rules.h"
#include "data/tables/rows.h"
#include "player/record.h"
#include "screens/collection/hero_details/hero_stage.h"
#include "ui/windows/base_ui_form.h"

// What the details of a team's hero and of a listed hero share: the model, the numbers, the buttons that raise the
// hero, and arrows that step through a list of heroes. While it is open, the main screen's pages are switched off.
class HeroDetails : public Windowing::PageForm {
public:
    // The twin that a power-up, evolution, awakening or sale was started from, by the flag that it passed along.
    static Ref<HeroDetails> OpenedFrom(bool ifFormation);

    // Starts again with the same hero, after it has changed.
    void RefreshInterfaceInfo() { Open(HeldHero()); }
    // Brings up to date all that the level-up animation leaves alone.
    void PowerUpRefresh();
    // The price and the buttons.
    void Refresh();
    virtual void EventBack() = 0;

    // Counts the labels up to the level that a power-up has reached (level_up_animation.cpp).
    void ExpAni(int32_t lv);

    // The heroes that the arrows step through.
    virtual const ItemList& Heroes() const = 0;
    // A carousel of cards has turned to this entry of Heroes().
    virtual void OnPageExchange(int page);
    void RefreshPwr(int index);

    void ListFields(Fields& fields) override;

    ItemPtr mItem;
    // Its place in Heroes().
    int mCurIndex = 0;

protected:
    explicit HeroDetails(bool ifFormation) : mIfFormation(ifFormation) {}

    // Overrides call these.
    void OnCreated() override;
    void OnFirstFrame() override;

    void Open(const ItemPtr& hero);
    // The part of going back that both twins have.
    void Leave();
    // A tap in the middle of a slide is meant for the hero that is coming in.
    void FinishSlides() { mStage->FinishSlides(); }
    void EventSell();

    // Rebuilds Heroes(), where it is the screen's own list.
    virtual void RefreshHeroList() {}
    virtual void OnIndexChanged() {}
    // A hero that stands in a team cannot be sold.
    virtual void ShowSellState(bool isInTeam) = 0;
    virtual std::string LevelCapTip() const = 0;

    Ref<Button> mBtnSell;
    Ref<Text> mSellMoney;

private:
    // mItem as the record holds it now, since a relogin leaves the screen with a row of the old record.
    ItemPtr HeldHero() const;

    // ---- The arrows (hero_details.cpp). They are named after the way in which the models move.

    void EventLeftArrow() { Step(1); }
    void EventRightArrow() { Step(-1); }
    void Step(int distance);
    void RefreshArrow();

    // ---- Painting (hero_painting.cpp)

    void RefreshHeroInfo(const ItemPtr& hero);
    void PaintFrames(int32_t element);
    void PaintLevel(const ItemRow& row);
    void ShowLevel();
    void ShowPower(int32_t power);

    // ---- The buttons (hero_buttons.cpp)

    void RefreshSellInfo();
    void RefreshBtn();
    void RefreshAwakenPrompt();
    void RefreshPrompt();

    bool CanPowerUp() const;
    bool CanEvolve() const;
    bool CanAwaken() const;
    void EventPowerUp();
    void EventEvolve();
    void EventAwaken();
    void EventHeroSkill();

    // ---- The level-up animation (level_up_animation.cpp)

    void CalcNextLevelAttribute();
    void FillExpSegment(bool isFirst, bool isLast);
    void UpdateAttribute();
    void CountStatsUp();
    void CountPowerUp();
    void After(float seconds, std::function<void()> step);
    bool IsExpAniRunning() const;
    // Cancels every delayed call of the program.
    void CloseExpAni();

    // Tells the windows that are opened from here to which twin they answer.
    const bool mIfFormation;

    // The level shown, which the animation counts up, and its cap.
    int32_t mCurHeroLv = 0;
    int32_t mMaxHeroLv = 0;

    // The animation runs from the stats at the level shown to those at the level reached.
    int32_t mAfterUpgradeLv = 0;
    CardStats mCurStats;
    CardStats mRecordStats;
    std::vector<Tween> mListExpAni;
    std::vector<DelayedCall> mExpAniSteps;

    Ref<HeroStage> mStage;
    Ref<Node> mTopParent, mBottomParent;

    Ref<Text> mHeroName, mHeroType, mHeroLv, mAwakenLv;
    Ref<Text> mHeroAck, mHeroRecovery, mHeroHealth, mPwr;
    Ref<Image> mHeroFrameUp, mHeroTypeBg, mElementBg, mElementIcon, mExpIcon, mAwakenBg, mSellCoin;
    Ref<Image> mHeroMode1, mHeroMode2;  // The leader skill and the battle skill.
    std::vector<Ref<Node>> mListGoStars, mListGoStarsBg;

    Ref<Button> mBtnBack, mBtnLeftArrow, mBtnRightArrow, mBtnHeroSkill;
    Ref<Button> mBtnPowerUp, mBtnEvolve, mBtnAwakenHero;
    // These dim a button at its limit, and let the tap through for its toast.
    Ref<Node> mBlackMaskPowerUp, mBlackMaskEvolve, mBlackMaskAwaken;
    Ref<Node> mEvolvePrompt;
    // The number of copies that could be sacrificed, on a badge that is its parent.
    Ref<Text> mAwakenPrompt;
};
