/*
 * Populates an empty world with residents and their guilds, and lets them act like players: they
 * ask a newcomer to be friends, answer requests and invite to a clan. Settle builds the records
 * from the tables below. The other functions find residents again by name, so a resident renamed
 * here is no longer found in a world that was settled before. Each function changes the records
 * through Friendship, ClanLife or the context it is given.
 */
#include "server/world/residents.h"

#include <array>
#include <vector>

#include "data/rules/game_rules.h"
#include "data/x_consts.h"
#include "server/world/clan_life.h"
#include "server/world/friendship.h"
#include "server/world/inventory.h"
#include "server/world/lists.h"
#include "server/world/upkeep.h"

namespace Server::Residents {
namespace {

struct Guild {
    const char* mName;
    const char* mTag;
    Msg::TClanJoinType mJoinType;
    int32_t mIcon;
    const char* mDescription;
    const char* mGreeting;
};

// Residents refer to these by position, so reordering them moves residents to another guild.
constexpr std::array<Guild, 3> KGuilds{{
    {"Open Sky Wanderers", "SKY", Msg::EJoinAny, 1, "The gate is open and the kettle is on. Everyone is welcome!",
     "Welcome! Big merges and long cascades win battles."},
    {"Lantern Keepers", "LAMP", Msg::EJoinApplication, 2, "We keep the lights burning. Send a word and come in.",
     "Feed a hero cards of its own element: they give half as much again."},
    {"Order of the Comet", "COMT", Msg::EJoinInvite, 3, "We watch for rising stars, and we write to them first.",
     "Good to have you. The elite stages open at rank 10."},
}};
constexpr int KNoGuild = -1;

struct Resident {
    const char* mName;
    int32_t mRank;
    // About as strong as a player's own heroes at that rank.
    int32_t mLeader;
    // The companions in the team get this level too.
    int32_t mLeaderLevel;
    // An index into KGuilds. The first to name a guild leads it.
    int mGuild;
    const char* mIntro;
};

// Shared by the table and the later lookup by name, so that the two cannot drift apart.
constexpr const char* KGreeterName = "Pip";
constexpr const char* KInviterName = "Celeste";

// The order decides who leads: Celeste founds guild 2, Old Barnaby guild 1 and Marigold guild 0.
// Each guild needs at least one resident here, because Settle uses every clan pointer after its
// loop.
constexpr std::array<Resident, 13> KResidents{{
    {KInviterName, 30, 1115, 45, 2, "Charting every star, one merge at a time."},
    {"Old Barnaby", 25, 1054, 35, 1, "Slow and steady. Mostly slow."},
    {"Nightjar", 21, 1124, 28, 2, "Awake when you are not."},
    {"Marigold", 17, 1073, 25, 0, "Always room for one more at our table."},
    {"Tinker Jo", 14, 1043, 20, 1, "If it has cogs, I want it."},
    {"Quill", 12, 1103, 16, 0, "Taking notes on everything."},
    {"Sable", 10, 1062, 15, KNoGuild, "Looking for a guild with good snacks."},
    {"Juniper", 8, 1132, 12, 1, "Green team for life."},
    {"Ozzie", 6, 1152, 9, 0, "Hit first, count the combo later."},
    {"Wren", 4, 1142, 6, KNoGuild, "Still learning the tides."},
    {"Bramble", 3, 1052, 4, KNoGuild, "Here for the mushrooms."},
    {KGreeterName, 2, 1042, 3, KNoGuild, "New here too. Let's be friends!"},
    {"Dot", 1, 1062, 2, KNoGuild, "Just arrived."},
}};

// The last digit of a hero's id is its star.
constexpr int32_t KIdsPerLine = 10;
// Indexed by the slot number itself, so each slot other than the captain's must be below 4.
constexpr std::array<int32_t, 4> KCompanionLines{1010, 1020, 1030, 1090};

// The total needed to reach a rank is the sum of the levels below it: rank 1 needs 0, rank 3 the
// rows 1 and 2. A missing row adds nothing.
int32_t ExpOfRank(const TableSet& tables, int32_t rank) {
    int32_t exp = 0;
    for (int32_t level = 1; level < rank; ++level) {
        if (const auto row = tables.Find<Config::exp>(level)) exp += row->need_exp();
    }
    return exp;
}

// The first formation and its hero slots must exist already, since they are accessed by index and
// not added here.
void FillTeam(const TableSet& tables, Saved::Player& player, const Resident& resident) {
    Inventory inventory(tables, player);
    Msg::Formation& team = *player.mutable_info()->mutable_extend_info()->mutable_formations(0);
    const int32_t star = resident.mLeader % KIdsPerLine;
    for (int slot = 0; slot < KTeamSize; ++slot) {
        const int32_t staticId = slot == XConsts::KCaptainIndex ? resident.mLeader : KCompanionLines[slot] + star;
        Msg::Item& hero = inventory.AddCard(Msg::EHero, staticId);
        hero.set_powerup_level(resident.mLeaderLevel);
        // The slot takes the id of the new card, not the static id of the hero.
        team.set_hero_ids(slot, hero.id());
    }
}

Saved::Player& MoveIn(Context& context, const Resident& resident) {
    Saved::Player& player = context.mRecords.AddPlayer(std::nullopt);
    player.set_is_resident(true);
    Msg::RoleInfo& info = *player.mutable_info();
    info.set_name(resident.mName);
    info.set_intro(resident.mIntro);
    info.set_exp(ExpOfRank(context.mTables, resident.mRank));
    info.set_canbeinvitebyclan(1);
    const int32_t nationCount = context.mTables.Get<Config::nations>()->records_size();
    // Spreads residents over the nations, numbered from 1: id 7 with 5 nations gives 7 % 5 + 1 =
    // 3. The check avoids a division by zero when the table is empty.
    if (nationCount > 0) info.set_nationindex(static_cast<int32_t>(info.id() % nationCount) + 1);
    // Has to run before FillTeam, which writes into the first formation.
    BringUpToDate(context.mTables, context.mNow, info);
    FillTeam(context.mTables, player, resident);
    return player;
}

void AnswerFriendRequestsTo(Context& context, Saved::Player& resident) {
    // Ids are gathered first because both Befriend and EraseBy change the list of requests, which
    // must not happen while it is being looped over.
    std::vector<int64_t> askers;
    for (const Msg::RequestItem& request : resident.friend_requests()) {
        // A younger request stays in the list and is looked at again on a later call.
        if (request.reqstartunix() + KFriendAnswerDelay <= context.mNow) askers.push_back(request.roleid());
    }
    for (const int64_t id : askers) {
        Saved::Player* asker = context.mRecords.FindPlayer(id);
        // A request is dropped without an answer if the asker no longer exists, has a full list or
        // is a friend already. The resident's own list needs no check, as residents have no limit.
        const bool isWelcome =
            asker && Friendship::HasRoomForFriend(*asker) && !Contains(asker->friend_ids(), resident.info().id());
        if (isWelcome) {
            Friendship::Befriend(context, resident, *asker);
        } else {
            EraseBy(*resident.mutable_friend_requests(), &Msg::RequestItem::roleid, id);
        }
    }
}

Saved::Clan& FoundGuild(Context& context, Saved::Player& leader, const Guild& guild) {
    Msg::ClanProfile profile;
    profile.set_name(guild.mName);
    profile.set_uppertag(guild.mTag);
    profile.set_jointype(guild.mJoinType);
    profile.set_iconindex(guild.mIcon);
    profile.set_des(guild.mDescription);
    profile.set_nation(leader.info().nationindex());
    return ClanLife::Found(context, leader, profile);
}

}  // namespace

void Settle(Context& context) {
    // Any existing player means the world is in use, so a second call changes nothing.
    if (context.mRecords.HasPlayers()) return;
    std::array<Saved::Clan*, KGuilds.size()> clans{};
    for (const Resident& resident : KResidents) {
        Saved::Player& player = MoveIn(context, resident);
        if (resident.mGuild == KNoGuild) continue;
        // A reference to the array's slot, so that the clan founded in the other branch is
        // remembered for later residents.
        if (Saved::Clan*& clan = clans[resident.mGuild]) {
            // A resident below the required level simply stays without a guild.
            if (player.info().level() >= GameRules::KUnLockJoinGuildLev) ClanLife(context, *clan).Admit(player);
        } else {
            clan = &FoundGuild(context, player, KGuilds[resident.mGuild]);
        }
    }
    // Runs after everyone has moved in, with the greeting spoken by whoever leads the guild.
    for (size_t i = 0; i < clans.size(); ++i) {
        ClanLife life(context, *clans[i]);
        life.Chat(life.Leader(), KGuilds[i].mGreeting);
    }
}

void AskToBeFriends(Context& context, Saved::Player& newcomer) {
    const Saved::Player* greeter = context.mRecords.FindPlayerByName(KGreeterName);
    // Without the greeter in the records, the newcomer just gets no request.
    if (!greeter) return;
    Msg::RequestItem& request = *newcomer.add_friend_requests();
    request.set_roleid(greeter->info().id());
    // Appended without looking for an earlier one, so calling this twice for a player lists two
    // requests.
    request.set_reqstartunix(context.mNow);
}

void AnswerFriendRequests(Context& context) {
    for (const Resident& resident : KResidents) {
        if (Saved::Player* player = context.mRecords.FindPlayerByName(resident.mName)) {
            AnswerFriendRequestsTo(context, *player);
        }
    }
}

void InviteToClan(Context& context, Saved::Player& player) {
    const Saved::Player* inviter = context.mRecords.FindPlayerByName(KInviterName);
    // The clan is found through the inviter's current membership, not through KGuilds, so the
    // invitation is for whatever clan she is in now. It is skipped when she has none, when the
    // player does not accept invitations or when the clan is full.
    Saved::Clan* clan = inviter ? context.mRecords.FindClan(inviter->clan_id()) : nullptr;
    if (!clan || !player.info().canbeinvitebyclan()) return;
    ClanLife life(context, *clan);
    if (!life.IsFull()) life.Invite(*inviter, player);
}

}  // namespace Server::Residents
