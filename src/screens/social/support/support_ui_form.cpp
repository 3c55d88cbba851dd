/*
 * Checks the hero pack, opens the chooser for a battle and fills it once the server has answered.
 * Each Display or Redisplay shows the stage and sends a request; ShowSupporters then stores the
 * answer in XRole, from which the ruler and the cells read. Hiding puts the list back at its
 * waiting place for the next slide.
 */
#include "screens/social/support/support_ui_form.h"

#include "data/x_consts.h"
#include "data/x_game_config.h"
#include "player/xrole.h"
#include "screens/common/top_bar.h"
#include "screens/main/hub/dravel.h"
#include "screens/social/friends/friend_ui_manager.h"
#include "ui/ui.h"

REGISTER_COMPONENT(SupportUIForm);

namespace {

constexpr float KSlideTime = 0.6f;
constexpr float KFirstTitleOffset = 70;
constexpr float KLaterTitleOffset = 50;

}  // namespace

void XGameConfig::OpenSupportUIForm(int32_t battleId, int32_t campaignId) {
    // A pack that is exactly full still passes: 50 heroes in a pack of 50 open the chooser, 51 do
    // not.
    if (std::ssize(Dravel::sDravel->mListPackageHeroCard) > XRole::instance()->RoleInfo()->cardpacksize()) {
        Windowing::ShowForm("XIncreaseHeroSize");
    } else {
        SupportUIForm::Open(battleId, campaignId);
    }
}

void SupportUIForm::Open(int32_t battleId, int32_t campaignId) {
    // Set before the window is shown, because ShowStage looks the stage up by this id.
    XRole::instance()->mCurBattleID = battleId;
    XRole::instance()->mCurSelectCampaign = campaignId;
    Windowing::ShowForm<SupportUIForm>()->InitUIForm(battleId);
}

void SupportUIForm::ListFields(Fields& fields) {
    fields.Required(NAMED(mScrollRect, mPrefabNameRulerOfSupport, mTittle1, mTittle2, mTittle3, mBackBtn));
    fields.Required(NAMED(mCoinLabel, mElementTypImage, mScrollRectParent));
}

void SupportUIForm::OnCreated() {
    // The slide ends at 0, so the starting place has to be kept for Hiding to restore.
    mScrollRectParentPos = mScrollRectParent->LocalPosition();
    mBackBtn->mOnClick.Add(this, &SupportUIForm::CloseUIForm);
}

void SupportUIForm::OnShown() {
    mTittle1->SetActive(false);
    mTittle2->SetActive(false);
}

void SupportUIForm::OnHidden() {
    TopBar::Lower(*this);
}

void SupportUIForm::Display() {
    PageForm::Display();
    AskForSupporters();
}

void SupportUIForm::Redisplay() {
    PageForm::Redisplay();
    AskForSupporters();
}

void SupportUIForm::Hiding() {
    PageForm::Hiding();
    // Stopped before the position is restored, or a slide still running would move the list away
    // again.
    mSlide.Kill();
    mScrollRectParent->SetLocalPosition(mScrollRectParentPos);

    // A where-to-get line leads here from the profile, which can lie over the friends page.
    const Ref<FriendUIManager> friends = FriendUIManager::sInstance;
    if (friends && friends->IsShown()) friends->TakeCardsBack();
}

void SupportUIForm::AskForSupporters() {
    TopBar::Raise(*this);
    ShowStage();
    XRole::instance()->ReqSupporterList({this, &SupportUIForm::ShowSupporters});
}

void SupportUIForm::ShowSupporters(const Msg::SupporterListA& answer) {
    XRole& role = *XRole::instance();
    const auto& coolDowns = answer.supportedlist().supporters();
    // The answer goes into XRole before any line is counted, since PlayersOf and the sorting of
    // the cards read it there.
    role.mSupportedItemArry.assign(coolDowns.begin(), coolDowns.end());
    role.mSystemSupportRoleBriefInfoArry = CopiesOf(answer.briefinfos());
    // Makes each FriendItem bind supporters rather than friends.
    role.mCurHeroGridType = THeroGridType::EAssistFighting;

    mSlide.Kill();
    mSlide = Tweens::LocalMove(*mScrollRectParent, Vec3(0), KSlideTime);
    // The recount gives every header one line, so it must come before ArrangeTitles, which takes
    // some away, and both before the cells are refilled.
    mPrefabNameRulerOfSupport->SetLineNums();
    ArrangeTitles();
    mScrollRect->RefillCells(RecyclingList::KFromFirstLine);
}

// A player outside any guild gets no heading over the friends, although they are listed.
void SupportUIForm::ArrangeTitles() {
    const XRole& role = *XRole::instance();
    const bool hasMemberList = role.Clan()->has_members();
    const bool headsFriends = hasMemberList && !role.RoleBriefInfoArry().empty();
    // PlayersOf leaves the player out, so a guild with a single member has nobody to list.
    const bool headsGuild = hasMemberList && role.ClanMembers().size() > 1;
    const bool isBare = !headsFriends && !headsGuild && role.mSystemSupportRoleBriefInfoArry.empty();

    mTittle1->SetActive(headsFriends);
    mTittle2->SetActive(headsGuild);
    mTittle1->mYOffset = KFirstTitleOffset;
    mTittle2->mYOffset = headsGuild && !headsFriends ? KFirstTitleOffset : KLaterTitleOffset;
    // The first heading on show gets the larger offset: with adventurers alone this one gets 70,
    // below another heading 50.
    mTittle3->mYOffset = headsFriends || headsGuild || isBare ? KLaterTitleOffset : KFirstTitleOffset;

    // When there is nobody to head, the first two header lines stay and the third goes, giving
    // counts of 1, 1 and 0. With adventurers alone they are 0, 0 and 1.
    mPrefabNameRulerOfSupport->SetSupportFriendDesCount(headsFriends || isBare ? 1 : 0);
    mPrefabNameRulerOfSupport->SetSupportClanDesCount(headsGuild || isBare ? 1 : 0);
    mPrefabNameRulerOfSupport->SetSupportSystemDesCount(isBare ? 0 : 1);
}

void SupportUIForm::ShowStage() {
    const BattleRow stage = XRole::GetBattleRecord(XRole::instance()->mCurBattleID);
    mElementTypImage->SetActive(stage != nullptr);
    mCoinLabel->SetText(stage ? Obrim::Translator::Get(stage->name(), "") : "");
    if (!stage) return;
    mElementTypImage->SetSprite(
        BundleMgr::LoadSpriteByRes(XConsts::SpriteAtlas_Battle, XGameConfig::GetResName(stage->element(), 0)));
}
