/*
 * Carries out what happens in a clan: founding, joining, leaving, titles, chat and profile
 * changes. A typical action changes the saved clan, pushes a notice to the members and logs an
 * event, which Log pushes too. A member's row in the clan and the clan_id of the player state the
 * same fact, so joining and leaving change both. Pushes pass over the member in mSkippedMemberId,
 * and 0 there skips nobody.
 */
#include "server/world/clan_life.h"

#include <algorithm>

#include "data/rules/game_rules.h"
#include "server/world/inventory.h"
#include "server/world/lists.h"
#include "server/world/post.h"
#include "server/world/refusal.h"
#include "server/world/views.h"

namespace Server {
namespace {

constexpr int KMaxClanMembers = 30;
// Holds for the events and for the applications separately, as Log keeps them in two lists.
constexpr int KMaxClanEvents = 50;
constexpr int32_t KInvitationGold = 100;

}  // namespace

Saved::Clan& ClanLife::Found(Context& context, Saved::Player& founder, const Msg::ClanProfile& profile) {
    Saved::Clan& clan = context.mRecords.AddClan();
    ClanLife life(context, clan);
    // Stays set for all of this function's pushes; the object is local, so it needs no reset.
    life.mSkippedMemberId = founder.info().id();
    // There are no members yet, so the push inside reaches nobody. The id that AddClan gave
    // survives the copy.
    life.ChangeProfile(profile);
    clan.add_members()->set_id(founder.info().id());
    // The row has to be added first, because SetTitle does nothing for a player without one.
    life.SetTitle(founder, Msg::ELeader);
    founder.set_clan_id(clan.profile().id());
    life.Log(life.EventOf(Msg::EClanEvent_Join, founder));
    return clan;
}

Msg::TClanTitle ClanLife::TitleOf(int64_t playerId) const {
    const Msg::ClanMember* member = FindBy(mClan.members(), &Msg::ClanMember::id, playerId);
    return member ? member->title() : Msg::ETitleInvalid;
}

Saved::Player& ClanLife::Leader() const {
    const Msg::ClanMember* leader = FindBy(mClan.members(), &Msg::ClanMember::title, Msg::ELeader);
    // No player has the id 0, so a clan without a leader ends in a ServerError here.
    return mContext.mRecords.Player(leader ? leader->id() : 0);
}

bool ClanLife::IsFull() const {
    // With 29 members there is room for one more, with 30 there is none.
    return mClan.members_size() >= KMaxClanMembers;
}

void ClanLife::RequireRoomFor(const Saved::Player& player) const {
    Require(player.clan_id() == 0, TRefusal::EHasClan);
    Require(player.info().level() >= GameRules::KUnLockJoinGuildLev, TRefusal::ERankTooLow);
    Require(!IsFull(), TRefusal::EClanFull);
}

void ClanLife::Admit(Saved::Player& player) {
    // Comes before any change, so that a refusal leaves both the player and the clan as they were.
    RequireRoomFor(player);
    const int64_t id = player.info().id();
    player.set_clan_id(mClan.profile().id());
    mClan.add_members()->set_id(id);
    SetTitle(player, Msg::EMember);
    EraseBy(*mClan.mutable_applications()->mutable_events(), &Msg::ClanEvent::playerid, id);

    // The newcomer already has a member row and would get the three pushes below; the welcome at
    // the end brings the whole clan instead.
    mSkippedMemberId = id;
    Msg::ClanOnJoinedNotifyToClan joined;
    *joined.mutable_brief() = View::Card(mContext, player);
    PushToMembers(joined);
    Log(EventOf(Msg::EClanEvent_Join, player));
    PushProfile();
    // Without this reset, later pushes through the same object would still pass over the new
    // member.
    mSkippedMemberId = 0;

    Msg::ClanOnJoinedNotifyToPlayer welcome;
    *welcome.mutable_clan() = View::Clan(mContext, mClan, View::TAudience::EMember);
    mContext.PushTo(id, welcome);
}

void ClanLife::Remove(Saved::Player& player) {
    const int64_t id = player.info().id();
    // Must be read before the row is erased, after which TitleOf answers ETitleInvalid.
    const bool wasLeader = TitleOf(id) == Msg::ELeader;
    player.set_clan_id(0);
    EraseBy(*mClan.mutable_members(), &Msg::ClanMember::id, id);
    // The last member to leave ends the clan. RemoveClan destroys the record that mClan refers to,
    // so nothing may use mClan afterwards.
    if (mClan.members().empty()) return mContext.mRecords.RemoveClan(mClan.profile().id());

    Msg::ClanOnLeavedNotifyToClan left;
    left.set_destid(id);
    // The leaver's row is gone, so this and the pushes below reach only those who remain.
    PushToMembers(left);
    Log(EventOf(Msg::EClanEvent_Leave, player));
    if (wasLeader) {
        // Of equal titles this finds the first, who has been a member longest.
        const auto successor = std::ranges::max_element(mClan.members(), {}, &Msg::ClanMember::title);
        // HandOver's demotion finds no row for the leaver and does nothing; only the successor's
        // title changes.
        HandOver(player, mContext.mRecords.Player(successor->id()));
    }
    PushProfile();
}

// Leaves the clan itself unchanged. The letter carries the clan's id, both names and the gold, and
// the guest gets a member row only through Admit.
void ClanLife::Invite(const Saved::Player& inviter, Saved::Player& guest) {
    Deliver(mContext, guest,
            {.mType = Msg::EInviteJoinClan,
             .mSubjectId = mClan.profile().id(),
             .mArguments = {inviter.info().name(), mClan.profile().name()},
             .mRewards = {Amount(Msg::EGold, KInvitationGold)}});
}

void ClanLife::AddApplication(const Saved::Player& applicant, std::string_view text) {
    Msg::ClanEvent application = EventOf(Msg::EClanEvent_Application, applicant);
    application.set_msg(std::string(text));
    // Log goes by the event's type, so this lands among the applications and not in the clan's
    // history.
    Log(application);
}

void ClanLife::Chat(const Saved::Player& speaker, std::string_view text) {
    Msg::ClanEvent line = EventOf(Msg::EClanEvent_Chat, speaker);
    line.set_msg(std::string(text));
    Log(line);
}

void ClanLife::ChangeTitle(const Saved::Player& officer, const Saved::Player& member, Msg::TClanTitle title) {
    // Compared before SetTitle overwrites the old title; afterwards both would be equal and no
    // change would count as a promotion.
    const bool isPromotion = title > TitleOf(member.info().id());
    SetTitle(member, title);
    Msg::ClanChangeTitleNotifyToClan changed;
    changed.set_destid(member.info().id());
    changed.set_newtitle(title);
    PushToMembers(changed);

    Msg::ClanEvent event = EventOf(isPromotion ? Msg::EClanEvent_Promote : Msg::EClanEvent_Demote, officer);
    event.set_destplayername(member.info().name());
    event.set_newtitle(title);
    Log(event);
}

void ClanLife::HandOver(const Saved::Player& leader, const Saved::Player& successor) {
    // The old leader steps down first, so that no two rows hold ELeader at once, which Leader
    // relies on to find the right one.
    SetTitle(leader, Msg::EViceLeader);
    SetTitle(successor, Msg::ELeader);
    Msg::ClanChangeLeaderNotifyToClan changed;
    changed.set_destid(successor.info().id());
    PushToMembers(changed);

    Msg::ClanEvent event = EventOf(Msg::EClanEvent_PassLeader, leader);
    event.set_destplayername(successor.info().name());
    event.set_newtitle(Msg::ELeader);
    Log(event);
}

void ClanLife::ChangeProfile(const Msg::ClanProfile& profile) {
    // Kept aside because the copy below overwrites the whole profile, its id included.
    const int64_t id = mClan.profile().id();
    Msg::ClanProfile& saved = *mClan.mutable_profile();
    saved = profile;
    saved.set_id(id);
    // The counts are not taken from the caller; what members are sent comes from View::Profile.
    saved.clear_nums();
    saved.clear_onlinenums();
    PushProfile();
}

void ClanLife::PushOnlineCount(int64_t memberId) {
    Msg::ClanOnlineNumsNotify count;
    count.set_onlinenums(View::Profile(mContext, mClan).onlinenums());
    // Leaves this member out of the one push below; the reset makes later pushes reach everyone
    // again.
    mSkippedMemberId = memberId;
    PushToMembers(count);
    mSkippedMemberId = 0;
}

void ClanLife::SetTitle(const Saved::Player& member, Msg::TClanTitle title) {
    if (auto* row = FindBy(*mClan.mutable_members(), &Msg::ClanMember::id, member.info().id())) row->set_title(title);
}

Msg::ClanEvent ClanLife::EventOf(Msg::TClanEventType type, const Saved::Player& player) const {
    const Msg::RoleBriefInfo card = View::Card(mContext, player);
    Msg::ClanEvent event;
    event.set_eventtype(type);
    event.set_playerid(card.id());
    event.set_playername(card.name());
    event.set_headid(card.headid());
    event.set_level(card.level());
    return event;
}

void ClanLife::Log(Msg::ClanEvent event) {
    const bool isApplication = event.eventtype() == Msg::EClanEvent_Application;
    auto& list =
        isApplication ? *mClan.mutable_applications()->mutable_events() : *mClan.mutable_events()->mutable_events();

    // A client drops an event that is not later than the one before it, even within one second.
    int64_t lastTime = list.empty() ? 0 : list.rbegin()->time();
    // Applications are erased when a player is admitted, so the last row may be gone or older than
    // the latest one sent. The separate time keeps the order even then.
    if (isApplication) lastTime = mClan.last_application_time();
    // If the last event was at 100 and it is still 100, this one gets 101 and the next 102. If the
    // last was at 90, it gets 100.
    event.set_time(std::max(mContext.mNow, lastTime + 1));
    if (isApplication) mClan.set_last_application_time(event.time());

    // A full list loses its first, oldest entry before the new one is added, so it stays at 50.
    if (list.size() >= KMaxClanEvents) list.erase(list.begin());
    *list.Add() = event;
    Msg::ClanEventNotifyToClan logged;
    *logged.mutable_e() = event;
    PushToMembers(logged);
}

void ClanLife::PushProfile() {
    Msg::ClanProfileNotifyToClan changed;
    *changed.mutable_profile() = View::Profile(mContext, mClan);
    PushToMembers(changed);
}

void ClanLife::PushToMembers(const google::protobuf::Message& message) {
    for (const Msg::ClanMember& member : mClan.members()) {
        if (member.id() != mSkippedMemberId) mContext.PushTo(member.id(), message);
    }
}

}  // namespace Server
