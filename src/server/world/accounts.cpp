/*
 * Creates a new player for a device, or puts a given record in place of the device's present one.
 * Both change records held by the context's Records, so nothing lasts until those are committed.
 * InstallRecord goes through CreatePlayer when the device has no account, and then overwrites the
 * profile made there while keeping its id.
 */
#include "server/world/accounts.h"

#include <fmt/format.h>

#include "data/rules/game_rules.h"
#include "server/world/inventory.h"
#include "server/world/post.h"
#include "server/world/residents.h"
#include "server/world/upkeep.h"

namespace Server {
namespace {

// Red, green and blue, which are all that the newbie battle deals, and a yellow one. The leader's slot stays empty.
constexpr std::array<int32_t, 4> KStarterHeroes{1011, 1021, 1031, 1081};
constexpr int32_t KStartingGold = 3000;
constexpr int32_t KStartingGems = 600;
constexpr int32_t KStartingPackSize = 60;

std::string UnusedName(Records& records, int64_t playerId) {
    std::string name = fmt::format("Stargazer {}", playerId);
    // Tries names until one has no holder. For player 1001 these are "Stargazer 1001", "Star
    // 1001-2", "Star 1001-3" and so on.
    for (int attempt = 2; records.FindPlayerByName(name); ++attempt)
        name = fmt::format("Star {}-{}", playerId, attempt);
    return name;
}

}  // namespace

Saved::Player& CreatePlayer(Context& context, std::string_view deviceId) {
    Saved::Player& player = context.mRecords.AddPlayer(deviceId);
    player.set_last_seen_time(context.mNow);
    Msg::RoleInfo& info = *player.mutable_info();
    info.set_name(UnusedName(context.mRecords, info.id()));
    info.set_gold(KStartingGold);
    info.set_gem(KStartingGems);
    info.set_cardpacksize(KStartingPackSize);
    info.set_canbeinvitebyclan(1);
    BringUpToDate(context.mTables, context.mNow, info);

    Inventory inventory(context.mTables, player);
    // Formation 0 and its slots must exist by now, because these calls reach existing entries and
    // add none; the record from AddPlayer has neither.
    Msg::Formation& team = *info.mutable_extend_info()->mutable_formations(0);
    for (int slot = 0; slot < std::ssize(KStarterHeroes); ++slot) {
        team.set_hero_ids(slot, inventory.AddCard(Msg::EHero, KStarterHeroes[slot]).id());
    }
    inventory.AddCard(Msg::EHero, GameRules::KHeroStaticID_ForLevelup);

    Deliver(context, player, LetterFromTemplate(context.mTables, KWelcomeMail));
    Residents::AskToBeFriends(context, player);
    return player;
}

Saved::Player& InstallRecord(Context& context, std::string_view deviceId, const Msg::RoleInfo& record) {
    Saved::Player* existing = context.mRecords.FindPlayerOfDevice(deviceId);
    Saved::Player& player = existing ? *existing : CreatePlayer(context, deviceId);

    // Works on a copy, so that the account's present id and name can still be read from the player
    // below.
    Msg::RoleInfo info = record;
    info.set_id(player.info().id());
    // The search also finds this very player: an account named "Ann" that is given "ann" stays
    // "Ann".
    if (info.name().empty() || context.mRecords.FindPlayerByName(info.name())) info.set_name(player.info().name());
    info.clear_clan();
    info.clear_battle_activities();
    info.clear_mailnums();
    BringUpToDate(context.mTables, context.mNow, info);

    for (const Msg::Items& list : info.extend_info().items_ary()) {
        // Raises the counter to the highest card id in the record and never lowers it: from 40,
        // cards 12 and 57 give 57, while cards up to 30 leave 40.
        for (const Msg::Item& item : list.item_ary())
            player.set_last_card_id(std::max(player.last_card_id(), item.id()));
    }
    *player.mutable_info() = info;
    return player;
}

}  // namespace Server
