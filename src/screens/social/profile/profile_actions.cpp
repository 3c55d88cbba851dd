// The buttons of XPlayerProfile, and the guild rights that it tests before it asks for confirmation.

#include "messages/enum_names.h"
#include "player/xrole.h"
#include "screens/collection/viewer/xcollection.h"
#include "screens/main/menu/xmenu.h"
#include "screens/social/guild/common/dialog_ui_form.h"
#include "screens/social/guild/common/guild_painting.h"
#include "screens/social/profile/xedit_profile.h"
#include "screens/social/profile/xplayer_profile.h"
#include "ui/ui.h"

namespace {

constexpr std::string_view KTitleTooLow = "ERR_CLAN_TITLE_UNENOUGH";

// Gives the condition back, after a toast when it does not hold.
bool Demand(bool condition, std::string_view refusalKey, std::string_view english = "") {
    // The checks below chain these calls with &&, so the first condition that fails shows its
    // toast and the later ones are not tested.
    if (!condition) AnimationEffect::ShowTips(Obrim::Translator::Get(refusalKey, english));
    return condition;
}

// In the player's own guild, which is more recent than the record on show.
Msg::TClanTitle TitleOf(int64_t playerId) {
    const BriefInfoPtr member = XRole::instance()->GetClanMember(playerId);
    return member ? member->title() : Msg::ETitleInvalid;
}

// Reads the player's own record without a null test, so it must be loaded before any rights check
// runs.
Msg::TClanTitle OwnTitle() {
    return TitleOf(XRole::instance()->RoleInfo()->id());
}

// The player must be at least vice leader and also rank strictly above the target. One vice leader
// therefore has no power over another.
bool IsOfficerOver(int64_t playerId) {
    return OwnTitle() >= Msg::EViceLeader && TitleOf(playerId) < OwnTitle();
}

}  // namespace

// Promote and demote share a handler, and so do accept and decline; the lambdas supply the
// argument that tells them apart.
void XPlayerProfile::AddEvents() {
    mBtnBack->mOnClick.Add(this, &XPlayerProfile::EventBack);
    mBtnCollection->mOnClick.Add(this, &XPlayerProfile::EventCollection);
    mBtnEditInfo->mOnClick.Add(this, &XPlayerProfile::EventEditInfo);
    mBtnGuild->mOnClick.Add(this, &XPlayerProfile::EventGuild);
    mOptFriendBtn->mOnClick.Add(this, &XPlayerProfile::EventFriend);
    mInviteGuildBtn->mOnClick.Add(this, &XPlayerProfile::EventInvite);
    mPromoteBtn->mOnClick.Add(this, [this] { EventChangeTitle(true); });
    mDemotionBtn->mOnClick.Add(this, [this] { EventChangeTitle(false); });
    mKickBtn->mOnClick.Add(this, &XPlayerProfile::EventKick);
    mTransferBtn->mOnClick.Add(this, &XPlayerProfile::EventTransfer);
    mBtnAccept->mOnClick.Add(this, [this] { AnswerFriendRequest(Msg::ERO_Agree); });
    mBtnDecline->mOnClick.Add(this, [this] { AnswerFriendRequest(Msg::ERO_Disagree); });
}

// ---- Other windows

void XPlayerProfile::EventCollection() {
    Windowing::ShowForm<XCollection>()->Refresh(mIsCheckOneself, mRoleInfo);
}

void XPlayerProfile::EventEditInfo() {
    Windowing::ShowForm<XEditProfile>()->Refresh();
}

void XPlayerProfile::EventGuild() {
    CloseUIForm();
    // mRoleInfo is still read after the close, so closing must leave the record in place.
    XMenu::sXMenu->OpenGuildByXPlayerfileUIForm(XMenu::GUILD, mRoleInfo->clan().profile().id());
}

// ---- Friends

void XPlayerProfile::EventFriend() {
    if (!HasRecord() || !IsSomebodyElse()) return;
    // mIsFriend dates from the last InitUIForm and is not changed here, so the button keeps its
    // meaning until the window is filled again.
    if (mIsFriend) {
        XRole::instance()->ReqDelFriend(mRoleInfo->id());
    } else {
        XRole::instance()->AddFriend(mRoleInfo->id());
    }
}

void XPlayerProfile::AnswerFriendRequest(Msg::TRequestOpt answer) {
    XRole& role = *XRole::instance();
    // The request is looked up at the tap instead of being kept, so a tap does nothing once the
    // request is gone.
    const RequestEventPtr request = mRoleInfo ? role.HaveReqFriendByID(mRoleInfo->id()) : nullptr;
    if (!request) return;
    // A new friend is announced by the server.
    if (answer == Msg::ERO_Agree) return role.DealRequestEvent(*request, answer);
    // A refusal is announced from this side: the callback posts DisposeRefuse for whoever listens.
    role.DealRequestEvent(*request, answer,
                          [] { UINotificationCenter::Instance().PostNotification(NotificationMsg::DisposeRefuse); });
}

// ---- The guild

void XPlayerProfile::EventInvite() {
    // Uses the check that does not ask for a common guild, since an invited player must have none.
    // The rank test stands outside Demand, so it ends the tap without a toast.
    if (!HasRecord() || !XRole::instance()->IsLeaderOrViceLeader() || !IsJurisdiction1()) return;
    if (Demand(!OtherIsHaveClan(), "ERR_CLAN_HAS_CLAN")) XRole::instance()->ReqClanInvite(mRoleInfo->id());
}

void XPlayerProfile::EventChangeTitle(bool isPromote) {
    if (HasRecord() && IsHaveJurisdictionChangeTitle(isPromote)) ChangeTitleShowDialog(isPromote);
}

void XPlayerProfile::ChangeTitleShowDialog(bool isPromote) {
    // One step along the title enum, up or down. It counts on the rights check having run first,
    // which turns away demoting a plain member and promoting a vice leader.
    const auto newTitle = static_cast<Msg::TClanTitle>(TitleOf(mRoleInfo->id()) + (isPromote ? 1 : -1));
    const std::string question =
        LM::Format(isPromote ? "CONFIRM_PROMOTE" : "CONFIRM_DEMOTE", mRoleInfo->name(), Guild::TitleText(newTitle));
    // No request is sent here; the dialog receives the target's id and the new title as text.
    DialogUIForm::Ask({"EChangeClanTittle", "TITLE_CHANGE", question, "CANCEL", "CONFIRM", ToText(mRoleInfo->id()),
                       Messages::TextName(newTitle)});
}

void XPlayerProfile::EventKick() {
    if (!HasRecord() || !IsKick()) return;
    DialogUIForm::Ask({"EKick", "KICKED_OUT_GUILD", "WHETHER_KICK", "CANCLE", "CONFIRM", ToText(mRoleInfo->id())});
}

void XPlayerProfile::EventTransfer() {
    if (!HasRecord() || !IsTransfer()) return;
    DialogUIForm::Ask(
        {"EChangeLeader", "LEADER_TRANSFER", "LEADER_TRANSFER_DES", "CANCLE", "CONFIRM", ToText(mRoleInfo->id())});
}

// ---- Rights

bool XPlayerProfile::SelfIsHaveClan() {
    return XRole::instance()->HasClan();
}

bool XPlayerProfile::IsSameClan() const {
    // The player's own member list decides, not the guild id in the record on show.
    return XRole::instance()->GetClanMember(mRoleInfo->id()) != nullptr;
}

// Comes first in the handlers that use it, because the later checks and requests dereference
// mRoleInfo.
bool XPlayerProfile::HasRecord() const {
    return Demand(mRoleInfo != nullptr, "ROLL_NULL", "Role is null");
}

bool XPlayerProfile::IsSomebodyElse() const {
    return Demand(!mIsCheckOneself, "NO_DEL_SELF", "Cant deal yourself");
}

bool XPlayerProfile::IsJurisdiction1() const {
    return IsSomebodyElse() && Demand(SelfIsHaveClan(), "ERR_CLAN_NOIN");
}

// Each level calls the one before it, so the refusals come in a fixed order: oneself, no guild,
// then a different guild.
bool XPlayerProfile::IsJurisdiction() const {
    return IsJurisdiction1() && Demand(IsSameClan(), "ERR_CLAN_UNEQUAL");
}

// Demotion stops at member and promotion at vice leader. A new title must also stay below the
// player's own: a vice leader cannot make somebody vice leader, because title + 1 would equal
// their own title. Leadership goes through EventTransfer instead.
bool XPlayerProfile::IsHaveJurisdictionChangeTitle(bool isPromote) const {
    if (!IsJurisdiction() || !Demand(IsOfficerOver(mRoleInfo->id()), KTitleTooLow)) return false;
    const Msg::TClanTitle title = TitleOf(mRoleInfo->id());
    if (!isPromote) return Demand(title > Msg::EMember, "LOWEST_TITTLE", "Lowest tittle");
    return Demand(title < Msg::EViceLeader, "ALREADY_VICE_LEADER", "Already a vice leader") &&
           Demand(title + 1 < OwnTitle(), KTitleTooLow);
}

bool XPlayerProfile::IsKick() const {
    return IsJurisdiction() && Demand(IsOfficerOver(mRoleInfo->id()), KTitleTooLow);
}

// Needs no comparison of the two titles: the target is already known to be somebody else in the
// same guild, so being its leader is enough.
bool XPlayerProfile::IsTransfer() const {
    return IsJurisdiction() && Demand(OwnTitle() >= Msg::ELeader, KTitleTooLow);
}
