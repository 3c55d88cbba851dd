/*
 * Builds what is sent to clients out of saved players and clans, which it only reads. Record nests
 * a clan view, the clan view nests a card for each member, and a card takes its picture from
 * HeadOf. Online states and member counts are worked out during the call, so a view is a snapshot
 * of that moment.
 */
#include "server/world/views.h"

#include "data/rules/game_rules.h"
#include "data/x_consts.h"
#include "server/world/inventory.h"
#include "server/world/lists.h"
#include "server/world/schedule.h"
#include "server/world/upkeep.h"

namespace Server::View {
namespace {

// The hero that stands for a player and fights for others: the first team's leader, or the nearest thing to one.
Msg::Item HeadOf(const Msg::RoleInfo& info) {
    // Cards pass the saved record as it stands, so its item lists must already reach EHero and
    // each team must have a captain's place, as BringUpToDate arranges.
    const ItemList& heroes = info.extend_info().items_ary(Msg::EHero).item_ary();
    for (const Msg::Formation& team : info.extend_info().formations()) {
        if (const Msg::Item* leader = FindBy(heroes, &Msg::Item::id, team.hero_ids(XConsts::KCaptainIndex)))
            return *leader;
        // The captain's place may hold an id that matches no owned hero. The first owned hero of
        // the same team then comes before the next team's captain.
        for (const int32_t id : team.hero_ids()) {
            if (const Msg::Item* hero = FindBy(heroes, &Msg::Item::id, id)) return *hero;
        }
    }
    if (!heroes.empty()) return heroes[0];
    // A player without heroes is shown as the first newbie hero at power-up level 1. The result is
    // returned by value, so this local item can serve as well as an owned one.
    Msg::Item standIn;
    standIn.set_static_id(GameRules::KNewbieHeroStaticIds.front());
    standIn.set_powerup_level(1);
    return standIn;
}

// A resident was here at the start of the day, so that no list marks one as long absent.
int64_t LastSeen(const Context& context, const Saved::Player& player) {
    // With a day of 86400, a now of 200000 gives 172800.
    return player.is_resident() ? context.mNow - context.mNow % Schedule::KDay : player.last_seen_time();
}

// In protobuf, reaching a sub-message through its mutable accessor marks it as present. The
// receiver therefore finds all four parts, even for a player without a clan.
Msg::Clan EmptyClan() {
    Msg::Clan clan;
    clan.mutable_profile();
    clan.mutable_members();
    clan.mutable_events();
    clan.mutable_applications();
    return clan;
}

}  // namespace

// The update runs on a copy: the view is current, while the saved record keeps its old stamps and
// amounts.
Msg::RoleInfo Record(const Context& context, const Saved::Player& player, TAudience audience) {
    Msg::RoleInfo info = player.info();
    BringUpToDate(context.mTables, context.mNow, info);
    // These fields are filled after the copy and replace whatever the saved record held in them.
    info.set_mailnums(player.mails_size());
    *info.mutable_battle_activities() = Schedule::ActivitiesAt(context.mTables, context.mNow);
    // The pointer is null when no clan has the player's id, and the view then gets the empty clan.
    const Saved::Clan* clan = context.mRecords.FindClan(player.clan_id());
    *info.mutable_clan() = clan ? Clan(context, *clan, audience) : EmptyClan();
    return info;
}

Msg::RoleBriefInfo Card(const Context& context, const Saved::Player& player) {
    const Msg::RoleInfo& info = player.info();
    Msg::RoleBriefInfo card;
    card.set_id(info.id());
    card.set_name(info.name());
    // The level comes from the saved record and is not derived from experience again, unlike in
    // Record.
    card.set_level(info.level());
    card.set_status(context.mOnline.contains(info.id()) ? Msg::ERoleIdle : Msg::ERoleOffline);
    card.set_lastlogouttime(LastSeen(context, player));

    const Msg::Item head = HeadOf(info);
    card.set_headid(head.static_id());
    card.set_headlv(head.powerup_level());
    card.set_headawakenlv(head.awaken_level());

    // Without a clan the id, tag and title stay unset; the title also needs an entry for the
    // player among the members.
    if (const Saved::Clan* clan = context.mRecords.FindClan(player.clan_id())) {
        card.set_clanid(player.clan_id());
        card.set_clantag(clan->profile().uppertag());
        if (const auto* member = FindBy(clan->members(), &Msg::ClanMember::id, info.id())) {
            card.set_title(member->title());
        }
    }
    return card;
}

Msg::Clan Clan(const Context& context, const Saved::Clan& clan, TAudience audience) {
    Msg::Clan view = EmptyClan();
    *view.mutable_profile() = Profile(context, clan);
    // Members are saved as entries with an id, so each card is built from that member's own player
    // record.
    for (const Msg::ClanMember& member : clan.members()) {
        *view.mutable_members()->add_briefinfos() = Card(context, context.mRecords.Player(member.id()));
    }
    // A stranger's view keeps the two parts that EmptyClan made: present, but with nothing in
    // them.
    if (audience == TAudience::EMember) {
        *view.mutable_events() = clan.events();
        *view.mutable_applications() = clan.applications();
    }
    return view;
}

Msg::ClanProfile Profile(const Context& context, const Saved::Clan& clan) {
    const auto isOnline = [&](const Msg::ClanMember& member) { return context.mOnline.contains(member.id()); };
    Msg::ClanProfile profile = clan.profile();
    // Both counts overwrite those in the copied profile, so the saved ones need not be kept
    // current.
    profile.set_nums(clan.members_size());
    profile.set_onlinenums(static_cast<int32_t>(std::count_if(clan.members().begin(), clan.members().end(), isOnline)));
    return profile;
}

// The card belongs to the player whom the request's roleid names, so the receiver can show that
// player without asking again.
Msg::RequestEvent FriendRequest(const Context& context, const Msg::RequestItem& request) {
    Msg::RequestEvent event;
    event.set_type(Msg::ERT_AddFriend);
    *event.mutable_reqitem() = request;
    *event.mutable_briefinfo() = Card(context, context.mRecords.Player(request.roleid()));
    return event;
}

}  // namespace Server::View
