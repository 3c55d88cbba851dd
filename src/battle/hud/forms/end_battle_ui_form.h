#pragma once

#include <cstdint>
#include <vector>

#include "battle/hud/forms/battle_form.h"
#include "messages/msg.pb.h"

class XItem;

// The victory: first the stars and the turns that earned them, then the awards and the supporter.
class EndBattleUIForm final : public BattleForm {
public:
    static inline Ref<EndBattleUIForm> sInstance;

    // Closes the form if it is open.
    static void DestroyMyself();
    // How far the turn bar fills: all for three stars, half at the limit of two, and less the longer it took.
    static float TurnBarFill(int turns, int twoStarLimit, int threeStarLimit);

    EndBattleUIForm() : BattleForm(Windowing::UIFormLucenyType::Lucency) {}

    using BattleForm::InitUIForm;
    // Takes the Msg::EndBattleA.
    void InitUIForm(const Windowing::FormMessage& message) override;

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnHidden() override;

    void StarRestore();
    void ShowStars(int count);
    void ShowTurns(int32_t battleId);
    void AddAward(const Msg::Item& award);
    void FitAwards();
    void ShowMoreAwards();
    void ShowSecondPart(bool isNewbieBattle);
    void RevealAward(Node& slot);

    void RefreshSupportInfo();
    void OnSupportButton();
    void SetBtnState(bool isOpt);
    void GotoLoginOrMain();

    Ref<Node> mTop;
    std::vector<Ref<Node>> mStars;

    // The turn bar, its sentence and its two limits.
    Ref<Node> mRoundNumCont;
    Ref<Image> mFillamount;
    Ref<Text> mMissionLabel;
    Ref<Text> mCond_star2;
    Ref<Text> mCond_star3;

    Ref<Node> mBottomParent;
    Ref<ScrollView> mAwardScrooll;
    Ref<Node> mLayout;
    Ref<Node> mMoreAwardsLeft;
    Ref<Node> mMoreAwardsRight;
    std::vector<Ref<Node>> mAwardGoArry;
    // In place of the supporter after the newbie battle.
    Ref<Node> mNewbieDes;
    Ref<Button> mCloseBtn;

    Ref<Node> mSupportContent;
    Ref<XItem> mHeroItem;
    Ref<Text> mSupportName;
    Ref<Text> mSupportLev;
    Ref<Text> mSupportDesLabel;
    Ref<Button> mBtn;
    Ref<Text> mBtnLabel;
    bool mHasSupporter = false;
    int64_t mSupportID = 0;
    // The button thanks, rather than asks for friendship; and it has been used.
    bool mIsFriend = false;
    bool mIsOpt = false;
};
