/*
 * Applies the server's clan pushes to the player record and then posts a notification, so that
 * listeners read the new state. Edits look for their part first, because a mutable accessor would
 * create it. Rows are changed in place or retired, which keeps the handles that screens hold
 * usable.
 */
#include "player/xrole.h"

// A push for a part of the clan that the record lacks changes nothing, and is announced all the same.

namespace {

// Counted for each list separately, so applications do not push out other events.
constexpr int KMaxClanEvents = 50;

// The list that an event belongs in; none when the clan lacks it.
RepeatedRows<Msg::ClanEvent>* ListFor(const Msg::ClanEvent& event, Msg::Clan& clan) {
    if (event.eventtype() == Msg::EClanEvent_Application) {
        return clan.has_applications() ? clan.mutable_applications()->mutable_events() : nullptr;
    }
    return clan.has_events() ? clan.mutable_events()->mutable_events() : nullptr;
}

}  // namespace

void XRole::HandleClanOnJoinedNotifyToPlayer(const Msg::ClanOnJoinedNotifyToPlayer& push) {
    ReplaceClan(push.clan());
    Post(NotificationMsg::ClanOnJoinedNotifyToPlayer);
}

void XRole::HandleClanOnJoinedNotifyToClan(const Msg::ClanOnJoinedNotifyToClan& push) {
    if (!push.has_brief()) return;
    if (Clan()->has_members()) {
        auto& members = *Clan()->mutable_members()->mutable_briefinfos();
        const int index = IndexInClan(push.brief().id());
        // A known member's row is overwritten in place, so a repeated push does not list the
        // player twice.
        Msg::RoleBriefInfo& member = index < 0 ? *members.Add() : members[index];
        member = push.brief();
    }
    Stamp(NotificationMsg::ClanOnJoinedNotifyToClan);
    Post(NotificationMsg::ClanOnJoinedNotifyToClan, GuildApplyOtherJoin(push.brief()));
}

void XRole::HandleClanOnLeavedNotifyToClan(const Msg::ClanOnLeavedNotifyToClan& push) {
    Stamp(NotificationMsg::ClanOnLeavedNotifyToClan);
    // The player's own departure blanks the whole clan and posts a different notification from
    // that of another member.
    if (push.destid() == Record()->id()) {
        ResetClan();
        return Post(NotificationMsg::OnClanChangeToNull);
    }
    if (const int index = IndexInClan(push.destid()); index >= 0) {
        Record().RetireRow(*Clan()->mutable_members()->mutable_briefinfos(), index);
    }
    Post(NotificationMsg::ClanOnLeavedNotifyToClan, GuildOtherLeave(push.destid()));
}

void XRole::HandleClanEventNotifyToClan(const Msg::ClanEventNotifyToClan& push) {
    if (push.has_e()) AddClanEvent(push.e());
}

// The time is an application's key, so an event that is no later than the last of its list is dropped.
bool XRole::AddClanEvent(const Msg::ClanEvent& event) {
    // Held to the end of the method because `events` points into it. Without a clan it is an empty
    // message, for which ListFor gives null.
    const ClanPtr clan = Clan();
    RepeatedRows<Msg::ClanEvent>* events = ListFor(event, *clan);
    // Keeps times strictly rising within a list: after a last time of 100, an event at 100 or 90
    // is dropped and one at 101 is added.
    if (!events || (!events->empty() && events->rbegin()->time() >= event.time())) return false;

    // Taken before the removal, so that the notification can tell that the oldest row made room.
    // At 50 rows, row 0 goes and the new one is added, which leaves 50 again.
    const bool isMore = events->size() >= KMaxClanEvents;
    if (isMore) Record().RetireRow(*events, 0);
    *events->Add() = event;
    Stamp(NotificationMsg::NewGuildEvent);
    Post(NotificationMsg::NewGuildEvent, NewGuildEvent(event, isMore));
    return true;
}

void XRole::HandleClanChangeTitleNotifyToClan(const Msg::ClanChangeTitleNotifyToClan& push) {
    // ClanMembers keeps the order of the record's list, so the index fits both, and its rows are
    // the live ones.
    if (const int index = IndexInClan(push.destid()); index >= 0) ClanMembers()[index]->set_title(push.newtitle());
    Post(NotificationMsg::ClanChangeTitleNotifyToClan);
}

void XRole::HandleClanProfileNotifyToClan(const Msg::ClanProfileNotifyToClan& push) {
    ReplaceClanProfile(push.profile());
    Stamp(NotificationMsg::EditorGuild);
    Post(NotificationMsg::ClanProfileNotifyToClan);
}

void XRole::HandleClanOnlineNumsNotify(const Msg::ClanOnlineNumsNotify& push) {
    if (Clan()->has_profile()) Clan()->mutable_profile()->set_onlinenums(push.onlinenums());
    Post(NotificationMsg::ClanOnlineNumsNotify);
}

void XRole::HandleClanChangeLeaderNotifyToClan(const Msg::ClanChangeLeaderNotifyToClan& push) {
    ChangeLeader(push.destid());
    Post(NotificationMsg::ClanChangeLeaderNotifyToClan);
}
