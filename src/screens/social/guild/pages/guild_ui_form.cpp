/*
 * Paints a guild's detail page in one of two modes, the own guild or another one, and keeps the
 * rows of members and applications. RefreshUI and ShowOtherGuild both start with ShowMode, which
 * empties the rows, sets the mode flag and renews the handlers, and then fill the header and the
 * member sections. Display paints the own guild first; InitUIForm then switches to the guild it is
 * given. The handlers for pushes reuse the same small painting steps.
 */
#include "screens/social/guild/pages/guild_ui_form.h"

#include "data/x_consts.h"
#include "player/xrole.h"
#include "screens/social/guild/common/guild_painting.h"
#include "ui/ui.h"

REGISTER_COMPONENT(GuildUIForm);

namespace {

// The member section is its heading and one step for each member but the leader.
constexpr float KMemberSectionBase = 116.9f;
constexpr float KMemberRowStep = 242;

}  // namespace

void GuildUIForm::ListFields(Fields& fields) {
    ListHeaderFields(fields);
    fields.Required(NAMED(mTopLabel, mGuildDes, mGuildPeopleAndJoinType, mAddOtherBtnLabel, mAddOtherImages));
    fields.Required(NAMED(mBackBtn, mEditorBtn, mSharedBtn, mLeaveBtn, mAkeyApply, mAddOtherBtn));
    fields.Required(NAMED(mGuildLeaderBtnCont, mAkeyItem, mLayout, mEventsLayout, mLeaderLayout, mMemberLayout));
}

void GuildUIForm::OnCreated() {
    AddButtonHandlers();
}

void GuildUIForm::Display() {
    PopUpForm::Display();
    // This page is not on the stack yet, so the request closes the top of it: the own guild page.
    if (Node::FindInScene("GuildMainUIForm")) CloseUIForm();
    RefreshUI();
    mLayout->GetInParents<ScrollView>()->SetVerticalNormalizedPosition(1);
}

// OnHidden dropped the handlers, so both modes must subscribe again. The other guild keeps its
// painted rows and only listens; the own guild is painted anew, because its pushes went unheard
// while the page was hidden.
void GuildUIForm::Redisplay() {
    PopUpForm::Redisplay();
    if (mIsLoockOtherGuild) return ListenForMode();
    // A hidden page does not hear that the player was expelled.
    if (!XRole::instance()->HasClan()) return OnPlayerLeft();
    RefreshUI();
}

void GuildUIForm::OnHidden() {
    UINotificationCenter::Instance().RemoveEventHandlers(this);
}

// ---- The two modes

void GuildUIForm::RefreshUI() {
    // Must come first: it removes the old rows, and CreateMemberItem reads the mode it sets.
    ShowMode(false);
    const ClanPtr clan = XRole::instance()->Clan();
    TopUIItem(*clan);
    for (const Msg::ClanEvent& event : clan->applications().events()) CreateGuildEventItem(event);
    ShowMembers(clan->members());
}

void GuildUIForm::InitUIForm(const Windowing::FormMessage& message) {
    // The page keeps its own copy, which Join and later repaints read.
    mOtherGuild = *message.As<Msg::Clan>();
    ShowOtherGuild();
}

void GuildUIForm::ShowOtherGuild() {
    ShowMode(true);
    const Msg::TClanJoinType joinType = Guild::JoinTypeOf(mOtherGuild.profile());
    mAddOtherImages->SetGrey(joinType == Msg::EJoinInvite);
    // An invite-only guild gets a grey button and leaves the label as it was; Join sends nothing
    // for it.
    if (joinType != Msg::EJoinInvite) mAddOtherBtnLabel->SetText(LM::Get(joinType == Msg::EJoinAny ? "JOIN" : "APPLY"));
    TopUIItem(mOtherGuild);
    ShowMembers(mOtherGuild.members());
}

void GuildUIForm::ShowMode(bool isOtherGuild) {
    ClearUI();
    mIsLoockOtherGuild = isOtherGuild;
    mAddOtherBtn->SetActive(isOtherGuild);
    mGuildLeaderBtnCont->SetActive(!isOtherGuild);
    ListenForMode();
}

void GuildUIForm::ClearUI() {
    // The rows go, but the header texts stay until the next TopUIItem.
    mMemberItemArry.Clear();
    mGuildEventItemArry.Clear();
    IsShowEventsLayout(false);
}

// ---- The header

void GuildUIForm::TopUIItem(Msg::Clan& clan) {
    // When the header can't be painted, the labels below keep their former texts.
    if (!PaintHeader(clan)) return;
    mTopLabel->SetText("GUILD");
    mGuildDes->SetText(clan.profile().des());
    UpdateCurPeoples(clan.profile());
}

void GuildUIForm::UpdateCurPeoples(const Msg::ClanProfile& profile) {
    const char* joinType = XConsts::KJoinTypeStr.at(Guild::JoinTypeOf(profile));
    // With 3 of 20 members online the middle part reads "3/20", followed by the join type.
    mGuildPeopleAndJoinType->SetText(
        Format("{0} {1}/{2} | {3}", LM::Get("BE_ONLINE"), profile.onlinenums(), profile.nums(), joinType));
}

// ---- Members

void GuildUIForm::ShowMembers(const Msg::RoleBriefInfoList& members) {
    for (const Msg::RoleBriefInfo& member : members.briefinfos()) {
        CreateMemberItem(member, member.title() == Msg::ELeader ? *mLeaderLayout : *mMemberLayout);
    }
    // The count includes the leader, as SetShowMemberLayout expects.
    SetShowMemberLayout(members.briefinfos_size());
}

void GuildUIForm::CreateMemberItem(const Msg::RoleBriefInfo& member, Node& section) {
    const ClanPtr ownGuild = XRole::instance()->Clan();
    // The pointer is held in a local, so the reference to the own guild stays valid while the row
    // is filled. It is followed only in the own mode.
    const Msg::Clan& guild = mIsLoockOtherGuild ? mOtherGuild : *ownGuild;
    mMemberItemArry.Add(section).InitItem(member, guild.profile().uppertag());
}

void GuildUIForm::RemoveMemberItem(int64_t memberId) {
    mMemberItemArry.RemoveIf([memberId](const MemberItem& row) { return row.mRoleBriefInfo.id() == memberId; });
}

// Takes the number of all rows, leader included. Four rows give 116.9 + 242 * 3 = 842.9; one row
// means a leader alone and hides the section. Below one the layout is left as it is.
void GuildUIForm::SetShowMemberLayout(int rowCount) {
    if (rowCount < 1) return;
    mMemberLayout->SetActive(rowCount > 1);
    const float height = KMemberSectionBase + KMemberRowStep * static_cast<float>(rowCount - 1);
    mMemberLayout->Get<Engine::LayoutElement>()->SetPreferred({-1, height});
}

// ---- Applications

// Only a guild that takes applications lists them.
void GuildUIForm::CreateGuildEventItem(const Msg::ClanEvent& event) {
    const bool takesApplications = XRole::instance()->Clan()->profile().jointype() == Msg::EJoinApplication;
    if (!takesApplications || event.eventtype() != Msg::EClanEvent_Application) return;
    // ClearUI hid the section, so the first row that passes the filter brings it back, and a guild
    // without applications never shows the bar.
    IsShowEventsLayout(true);
    mGuildEventItemArry.Add(*mEventsLayout).InitItem(event);
}

void GuildUIForm::IsShowEventsLayout(bool isShown) {
    mAkeyItem->SetActive(isShown);
    mEventsLayout->SetActive(isShown);
}
