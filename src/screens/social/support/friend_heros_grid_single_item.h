#pragma once

#include "cards/xitem.h"
#include "engine/engine.h"
#include "player/record.h"

// The card of another player: their head hero, name and last visit. The supporter chooser and the friends list share
// it, and XRole::mCurHeroGridType says which of them it serves: a tap starts the battle, or opens the profile.
class FriendHerosGridSingleItem final : public Component {
public:
    // Each starts from the layout's state. Without a player the card is hidden.
    void InitSupportHerosCardItem(const BriefInfoPtr& player);
    void InitReqFrindHerosCardItem(const RequestEventPtr& request);
    // After the binding, in the chooser: marks a friend who has been away for two weeks.
    void FriendLongTimeUnOnline(const Msg::RoleBriefInfo& player);

    void ListFields(Fields& fields) override;

    // Takes the guide's highlight.
    Ref<Node> mPrompt;

private:
    void OnCreated() override;
    void OnTick() override;

    void Bind(const BriefInfoPtr& player, const RequestEventPtr& request);
    void PaintPlayer();
    void StartCoolDown();
    void ShowCoolDown();

    void OnCardClick();
    void StartBattle();
    void OpenProfile();
    void AnswerRequest(Msg::TRequestOpt answer);

    Ref<Button> mThisBtn;
    Ref<Button> mRefuseBtn;
    Ref<Button> mAgreeBtn;
    Ref<Node> mRequestEventBtnCont;
    Ref<Node> mFriendLabelCont;
    Ref<XItem> mHeroItem;
    Ref<Text> mTagAndName;
    Ref<Text> mOnlineText;
    Ref<Node> mSupportEnd;
    Ref<Text> mAvailableLabel;
    Ref<Node> mLongTimeUnOnline;

    BriefInfoPtr mRoleBriefInfo;
    RequestEventPtr mRequestEvent;
    bool mIsRequesting = false;

    // A cool-down is running, with this many seconds left.
    bool mIsSupportEnd = false;
    int mNextSupportTime = 0;
    float mTimer = 0;
};
