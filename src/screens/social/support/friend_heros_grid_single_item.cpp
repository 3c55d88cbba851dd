/*
 * Binds a card to one player and decides what its taps do. Both Init methods go through Bind,
 * which resets the state of the previous player, paints the card and, in the supporter chooser,
 * may start a cool-down that OnTick counts down. A tap on the card sends a request for a battle or
 * a profile, and mIsRequesting holds back further taps until the answer. Friend requests are
 * answered through two buttons of their own.
 */
#include "screens/social/support/friend_heros_grid_single_item.h"

#include <algorithm>

#include "data/rules/safe_numbers.h"
#include "player/xrole.h"
#include "screens/common/frame_timer.h"
#include "screens/social/inbox/inbox.h"
#include "screens/social/other_players.h"
#include "screens/social/profile/xplayer_profile.h"
#include "ui/ui.h"

REGISTER_COMPONENT(FriendHerosGridSingleItem);

namespace {

constexpr int KLongAbsenceDays = 14;

// Read again at each call, so the grid type on XRole must be set before a card is bound as well as
// when it is tapped.
bool IsChoosingSupporter() {
    return XRole::instance()->mCurHeroGridType == THeroGridType::EAssistFighting;
}

}  // namespace

void FriendHerosGridSingleItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mThisBtn, mRefuseBtn, mAgreeBtn, mRequestEventBtnCont, mFriendLabelCont, mHeroItem));
    fields.Required(NAMED(mTagAndName, mOnlineText, mSupportEnd, mAvailableLabel, mLongTimeUnOnline, mPrompt));
}

void FriendHerosGridSingleItem::OnCreated() {
    mThisBtn->mOnClick.Add(this, &FriendHerosGridSingleItem::OnCardClick);
    mRefuseBtn->mOnClick.Add(this, [this] { AnswerRequest(Msg::ERO_Disagree); });
    mAgreeBtn->mOnClick.Add(this, [this] { AnswerRequest(Msg::ERO_Agree); });
}

// ---- Binding

void FriendHerosGridSingleItem::InitSupportHerosCardItem(const BriefInfoPtr& player) {
    Bind(player, nullptr);
}

void FriendHerosGridSingleItem::InitReqFrindHerosCardItem(const RequestEventPtr& request) {
    // Bind keeps a pointer to a brief record, so the one inside the request is copied into its own
    // object. The request itself is kept for AnswerRequest.
    Bind(request ? CopyOf(request->briefinfo()) : nullptr, request);
}

void FriendHerosGridSingleItem::Bind(const BriefInfoPtr& player, const RequestEventPtr& request) {
    mRoleBriefInfo = player;
    mRequestEvent = request;
    // Cleared before the null check, so that a card left without a player carries over neither the
    // lock nor the cool-down.
    mIsRequesting = false;
    mIsSupportEnd = false;
    SetActive(player != nullptr);
    if (!player) return;

    mRequestEventBtnCont->SetActive(request != nullptr);
    mFriendLabelCont->SetActive(request == nullptr);
    mSupportEnd->SetActive(false);
    mLongTimeUnOnline->SetActive(false);
    PaintPlayer();
    // Comes after the hiding above, because it may show mSupportEnd again.
    if (IsChoosingSupporter()) StartCoolDown();
}

void FriendHerosGridSingleItem::PaintPlayer() {
    const Msg::RoleBriefInfo& player = *mRoleBriefInfo;
    // Tag "ABC" and name "Kim" give "[ABC]Kim"; a clan id of 0 leaves the name alone.
    mTagAndName->SetText(player.clanid() > 0 ? Format("[{0}]{1}", player.clantag(), player.name()) : player.name());
    mOnlineText->SetText(LM::Format("LAST_ONLINEFMT", OtherPlayers::TimeAway(player)));
    OtherPlayers::ShowHeadHero(*mHeroItem, player);
}

void FriendHerosGridSingleItem::FriendLongTimeUnOnline(const Msg::RoleBriefInfo& player) {
    if (!IsChoosingSupporter()) return;
    const int daysAway = Obrim::XTools::GetTimeStrToOnlyDay(OtherPlayers::SecondsAway(player));
    // The limit is inclusive: 14 days away shows the mark, 13 do not.
    mLongTimeUnOnline->SetActive(daysAway >= KLongAbsenceDays);
}

// ---- The cool-down

void FriendHerosGridSingleItem::StartCoolDown() {
    const std::optional<int64_t> readyTime = XRole::instance()->NextSupportTime(mRoleBriefInfo->id());
    if (!readyTime) return;
    mIsSupportEnd = true;
    // The clock is read once here, and OnTick then counts down locally. A ready time 5 seconds in
    // the past gives -5, which ShowCoolDown prints as zero and the next tick ends.
    mNextSupportTime = Saturate(*readyTime - Obrim::XTools::GetTimeStamp());
    mSupportEnd->SetActive(true);
    ShowCoolDown();
}

void FriendHerosGridSingleItem::ShowCoolDown() {
    mAvailableLabel->SetText(LM::Format("SUPPORT_CD", Obrim::XTools::GetTimeHMSStr(std::max(mNextSupportTime, 0))));
}

void FriendHerosGridSingleItem::OnTick() {
    if (!mIsSupportEnd) return;
    // Tested before the timer, so the block lifts on the first tick after the counter reaches 0,
    // without another second's wait. A start of 3 shows 3, 2, 1 and 0.
    if (mNextSupportTime < 1) {
        mIsSupportEnd = false;
        mSupportEnd->SetActive(false);
    } else if (HasElapsed(mTimer, 1)) {
        --mNextSupportTime;
        ShowCoolDown();
    }
}

// ---- Taps

void FriendHerosGridSingleItem::OnCardClick() {
    if (!mRoleBriefInfo || mIsRequesting) return;
    if (!IsChoosingSupporter()) {
        OpenProfile();
    } else if (mIsSupportEnd) {
        // Repeats the countdown text as a toast, and no battle request is sent.
        AnimationEffect::ShowTips(mAvailableLabel->GetText());
    } else {
        StartBattle();
    }
}

void FriendHerosGridSingleItem::StartBattle() {
    // Run on both outcomes: after a failure the card can be tapped again, and on success the lock
    // is gone before the scene changes.
    const auto release = [this] { mIsRequesting = false; };
    const auto enterBattle = [release] {
        release();
        Obrim::SceneHub::Instance().GotoBattle(Obrim::TransitionType::BlackFade);
    };
    mIsRequesting = true;
    XRole& role = *XRole::instance();
    role.ReqStartBattle(role.mCurBattleID, mRoleBriefInfo->id(), {this, enterBattle, release}, mRoleBriefInfo);
}

void FriendHerosGridSingleItem::OpenProfile() {
    const auto release = [this] { mIsRequesting = false; };
    const auto showProfile = [release](const Msg::OtherRoleInfoA& answer) {
        release();
        const Ref<XPlayerProfile> profile = Windowing::ShowForm<XPlayerProfile>();
        profile->InitUIForm(answer.roleinfo());
        // Must follow InitUIForm, which hides these buttons. The request is looked up by player id
        // and not through mRequestEvent, so it is also found from a card that was bound without
        // one.
        if (XRole::instance()->HaveReqFriendByID(answer.roleinfo().id())) profile->SetFriendRequest(true);
    };
    // Set before the request goes out; set afterwards, it would overwrite the release of an answer
    // that came at once.
    mIsRequesting = true;
    XRole::instance()->ReqOtherRoleInfo(mRoleBriefInfo->id(), mRoleBriefInfo->name(), {this, showProfile, release});
}

// An accepted request keeps its card until the server announces the new friend.
void FriendHerosGridSingleItem::AnswerRequest(Msg::TRequestOpt answer) {
    // The local pointer keeps the request alive during the call, even if the card is bound to
    // another one meanwhile.
    const RequestEventPtr request = mRequestEvent;
    if (!request) return;
    // Captures only the answer, so the callback does not depend on what the card shows by then.
    // The inbox hears of both answers; a refusal is also posted as a notification.
    XRole::instance()->DealRequestEvent(*request, answer, [answer] {
        InBox::sInstance->OnOptReqFriend();
        if (answer == Msg::ERO_Disagree)
            UINotificationCenter::Instance().PostNotification(NotificationMsg::DisposeRefuse);
    });
}
