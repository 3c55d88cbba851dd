/*
 * Handles the taps on the guild page and the notifications that reach it. AddButtonHandlers binds
 * the buttons once, while ListenForMode binds the notifications anew for each mode. Taps send
 * requests or move to another window; pushes change only the part of the page they concern,
 * through the painting methods of the class. Handlers that paint the header or the members read
 * the player's clan as it stands when the push arrives.
 */
#include "player/xrole.h"
#include "screens/social/guild/common/dialog_ui_form.h"
#include "screens/social/guild/common/guild_painting.h"
#include "screens/social/guild/editor/create_or_editor_guild_item.h"
#include "screens/social/guild/joining/join_or_create_guild_ui_form.h"
#include "screens/social/guild/pages/guild_main_ui_form.h"
#include "screens/social/guild/pages/guild_manager.h"
#include "screens/social/guild/pages/guild_ui_form.h"
#include "ui/ui.h"

namespace {

// In place of one application's time.
constexpr int64_t KAllApplications = -1;

}  // namespace

// ---- Taps

void GuildUIForm::AddButtonHandlers() {
    mBackBtn->mOnClick.Add(this, &GuildUIForm::Back);
    mAddOtherBtn->mOnClick.Add(this, &GuildUIForm::Join);
    mEditorBtn->mOnClick.Add(this, &GuildUIForm::Edit);
    mAkeyApply->mOnClick.Add(this, &GuildUIForm::DeclineAll);
    // The tap only asks. The page itself changes when OnClanChangeToNull arrives and OnPlayerLeft
    // runs.
    mLeaveBtn->mOnClick.Add(this, [] {
        DialogUIForm::Ask({"ESelfLeaveClan", "LEAVE_GUILD", "IS_LEAVE", "CANCLE", "CONFIRM"});
    });
}

void GuildUIForm::Back() {
    CloseUIForm();
    if (XRole::instance()->HasClan()) {
        // They are still open for a player whose application was accepted meanwhile.
        GuildManager::CloseJoinWindows();
        Windowing::CloseForm<CreateOrEditorGuildItem>();
        GuildMainUIForm::ShowMe();
    } else {
        // Without a clan the player returns to the join window.
        Windowing::ShowForm<JoinOrCreateGuildUIForm>();
    }
}

// An open guild is joined at once and OnJoined moves on to the guild page. A guild that takes
// applications goes through a dialog, which carries the guild's id as text. For any other join
// type the tap does nothing.
void GuildUIForm::Join() {
    if (!mOtherGuild.has_profile()) return XDebug::Log("mOtherGuild is null");
    const int64_t guildId = mOtherGuild.profile().id();
    const Msg::TClanJoinType joinType = Guild::JoinTypeOf(mOtherGuild.profile());
    if (joinType == Msg::EJoinAny) {
        XRole::instance()->ReqClanJoin(guildId, {this, &GuildUIForm::OnJoined});
    } else if (joinType == Msg::EJoinApplication) {
        DialogUIForm::Ask({"EApplyJoinClan", "JOIN_GUILD", "JOIN_GUILD", "CANCLE", "CONFIRM", ToText(guildId)});
    }
}

void GuildUIForm::OnJoined() {
    GuildManager::CloseJoinWindows();
    CloseUIForm();
    GuildMainUIForm::ShowMe();
}

void GuildUIForm::Edit() {
    const XRole& role = *XRole::instance();
    const BriefInfoPtr player = role.GetClanMember(role.RoleInfo()->id());
    // Only the leader gets on to the editor; a player who is not found among the members is turned
    // away too.
    if (!player || player->title() != Msg::ELeader) return;
    // A close request takes the top of the stack, so the page closes before the editor opens. The
    // other way round the editor could be the one to go.
    CloseUIForm();
    Windowing::ShowForm<CreateOrEditorGuildItem>()->InitGuildItem(true);
}

void GuildUIForm::DeclineAll() {
    // The stored applications and their rows are removed together, and only when the request calls
    // back. Until then the page still lists them.
    const auto removeAll = [this] {
        XRole::instance()->ClearApplications();
        mGuildEventItemArry.Clear();
        IsShowEventsLayout(false);
    };
    XRole::instance()->ReqClanResponseApply(KAllApplications, Msg::ERO_Disagree, {this, removeAll});
}

// ---- Notifications

// News of the own guild has no place on the page of another.
void GuildUIForm::ListenForMode() {
    using Id = NotificationMsg;
    UINotificationCenter& hub = UINotificationCenter::Instance();
    // Old handlers are dropped first, so calling this again, as Redisplay and each repaint do,
    // never leaves a handler bound twice.
    hub.RemoveEventHandlers(this);
    hub.AddEventHandler(Id::OnClanChangeToNull, this, &GuildUIForm::OnPlayerLeft);
    // The page of another guild hears just two things: that the player's clan is gone, and
    // ApplyToJoin, which repaints it from the stored copy.
    if (mIsLoockOtherGuild) return hub.AddEventHandler(Id::ApplyToJoin, this, &GuildUIForm::ShowOtherGuild);

    hub.AddEventHandler(Id::NewGuildEvent, this, &GuildUIForm::OnNewEvent);
    hub.AddEventHandler(Id::GuildApplyEventOpt, this, &GuildUIForm::OnApplicationAnswered);
    hub.AddEventHandler(Id::ClanOnJoinedNotifyToClan, this, &GuildUIForm::OnMemberJoined);
    hub.AddEventHandler(Id::ClanOnLeavedNotifyToClan, this, &GuildUIForm::OnMemberLeft);
    hub.AddEventHandler({Id::EditorGuild, Id::ClanProfileNotifyToClan, Id::ClanOnlineNumsNotify}, this,
                        &GuildUIForm::OnProfileChanged);
    hub.AddEventHandler({Id::ClanChangeTitleNotifyToClan, Id::ClanChangeLeaderNotifyToClan}, this,
                        &GuildUIForm::OnTitlesChanged);
}

void GuildUIForm::OnNewEvent(const NewGuildEvent& news) {
    CreateGuildEventItem(news.newEvent);
}

void GuildUIForm::OnApplicationAnswered(const GuildApplyEventOpt& answered) {
    // Removes every row of that player, and the bar goes with the last row.
    mGuildEventItemArry.RemoveIf(
        [&](const GuildEventItem& row) { return row.mGuildEvent.playerid() == answered.playID; });
    IsShowEventsLayout(!mGuildEventItemArry.IsEmpty());
}

void GuildUIForm::OnMemberJoined(const GuildApplyOtherJoin& joined) {
    TopUIItem(*XRole::instance()->Clan());
    // The page may already have a row for this member, for instance from a repaint after the clan
    // data changed. Removing it first keeps one row per member and the height right.
    RemoveMemberItem(joined.roleBriefInfo.id());
    CreateMemberItem(joined.roleBriefInfo, *mMemberLayout);
    SetShowMemberLayout(mMemberItemArry.Count());
}

void GuildUIForm::OnMemberLeft(const GuildOtherLeave& left) {
    TopUIItem(*XRole::instance()->Clan());
    RemoveMemberItem(left.destID);
    // The height follows the rows that are left: from three to two it drops by one step of 242.
    // With only one left the member section is hidden.
    SetShowMemberLayout(mMemberItemArry.Count());
}

void GuildUIForm::OnProfileChanged() {
    const ClanPtr clan = XRole::instance()->Clan();
    TopUIItem(*clan);
    // Just the tag is set again on each row, so the rows need not be rebuilt.
    for (const Ref<MemberItem>& row : mMemberItemArry) row->SetTag(clan->profile().uppertag());
}

void GuildUIForm::OnTitlesChanged() {
    // A row is put in the leader's or the members' section when it is created, so a change of
    // title means building all rows again. Applications are not touched.
    mMemberItemArry.Clear();
    ShowMembers(XRole::instance()->Clan()->members());
}

void GuildUIForm::OnPlayerLeft() {
    // The page is emptied before it closes, so no row of the lost guild remains in it.
    ClearUI();
    GuildManager::ReplaceByJoinWindows(*this);
}
