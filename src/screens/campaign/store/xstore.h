#pragma once

#include <vector>

#include "screens/campaign/pack_show/xpack_reward_show.h"
#include "screens/campaign/store/xpack_item.h"
#include "screens/main/menu/xmenu.h"

// The page of the STORE tab: the timed packs, the base packs (or, for a new player, the three leaders), the way into
// the dust store, and the settings. It also holds the show that opens a pack.
class XStore final : public Component, public ITabPage {
public:
    static inline Ref<XStore> sXStore;

    // Runs each time the page is shown.
    void Refresh();
    void UpdateDustStoreCoinInfo();

    void OnTabChosen() override { ScrollToTop(); }
    void ListFields(Fields& fields) override;

    // The resource bar shows it once the player has the rank.
    Ref<Node> mDustStore;
    Ref<XPackRewardShow> mXPackRewardShow;

private:
    void OnCreated() override;
    void OnShown() override { Refresh(); }

    void ScrollToTop() { mScrollRect->SetVerticalNormalizedPosition(1); }
    void RefreshTimedPacks();
    void RefreshBasePacks();
    void RefreshLeaderPacks();
    void RefreshBasePackPrompt();
    void EventSettings();
    void EventOk();

    Ref<ScrollView> mScrollRect;
    // The three sections and their cells.
    Ref<Node> mLimted, mBase, mChooseYourLeader;
    std::vector<Ref<XPackItem>> mListEventPacks, mListBasePacks, mListChooseYourLeader;
    // Takes the guide's highlight, for a player who could afford a first pack.
    Ref<Node> mPrompt;

    Ref<Button> mBtnDust;
    Ref<Text> mDustNum;
    Ref<Button> mBtnSettings;

    // The page itself, and a notice in its place that mBtnOk dismisses.
    Ref<Node> mGoMain, mGoOpenChest;
    Ref<Button> mBtnOk;
};
