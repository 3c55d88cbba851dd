/*
 * Serves the requests that feed, awaken, evolve, sell and arrange a player's cards. Each handler
 * turns down a bad request through Require and then changes the actor's record, mostly through an
 * Inventory built on it. Feeding and selling both take cards out through GiveUpCards, while
 * evolving a card and crafting a catalyst share PayForRecipe. Prices are worked out from a card's
 * present state, so payment comes before the card is changed.
 */
#include <set>

#include "data/rules/game_rules.h"
#include "data/rules/growth.h"
#include "data/rules/safe_numbers.h"
#include "data/x_consts.h"
#include "server/requests/routes.h"
#include "server/world/inventory.h"
#include "server/world/lists.h"
#include "server/world/loot.h"
#include "server/world/refusal.h"

namespace Server {
namespace {

constexpr TextRule KTeamNameRule{.mMaxCharacters = 20, .mMayBeBlank = true, .mMayHoldDirectionControls = true};
// Cards and loot entries count together towards this limit.
constexpr int KMaxFoodPerFeed = 6;

void RequireHeroOrRelic(Msg::TItemType type) {
    Require(type == Msg::EHero || type == Msg::EGear, TRefusal::EBadRequest);
}

const Config::item::Record& ItemRowOf(const Context& context, int32_t staticId) {
    return Found(context.mTables.TryFind<Config::item>(staticId), TRefusal::ENoSuchCard);
}

// Takes the cards that are fed or sold out of the inventory.
std::vector<Msg::Item> GiveUpCards(Inventory& inventory, Msg::TItemType type, const TeamSlots& ids) {
    // The set drops repeats, so ids 7, 7, 9 give 2 against 3 and are refused before a card is
    // removed.
    Require(std::ssize(std::set(ids.begin(), ids.end())) == ids.size(), TRefusal::ECardNamedTwice);
    std::vector<Msg::Item> cards;
    for (const int32_t id : ids) {
        // The card is copied before its removal, because the callers still need its data to work
        // out experience or price.
        cards.push_back(inventory.Card(type, id));
        // A card placed in a team is refused, so that no team slot is left naming a removed card.
        Require(!inventory.StandsInATeam(type, id), TRefusal::ECardInTeam);
        inventory.RemoveCard(type, id);
    }
    return cards;
}

bool IsExpCardFor(Msg::TItemType eater, int32_t lootId) {
    // Both comparisons must agree: ExpRelicsCard feeds only gear, and the other listed cards feed
    // only what is not gear. For a hero offered ExpRelicsCard this is true == false, so the answer
    // is no.
    return Contains(XConsts::_ExpHeroCard, lootId) && (lootId == XConsts::ExpRelicsCard) == (eater == Msg::EGear);
}

void PowerUp(Context& context, const Msg::UpgradeItemR& request, Msg::UpgradeItemA&) {
    const Msg::TItemType type = request.type();
    RequireHeroOrRelic(type);
    // With a limit of 6, 4 cards and 2 loot entries pass, while 4 and 3 do not.
    const int foodCount = request.sacrifieditemids_size() + request.sacrifiedlootids_size();
    Require(foodCount >= 1 && foodCount <= KMaxFoodPerFeed, TRefusal::EBadRequest);
    // The eater is looked up after the food is gone, so it must not be part of the food.
    Require(!Contains(request.sacrifieditemids(), request.id()), TRefusal::ECardNamedTwice);

    Inventory inventory(context.mTables, context.Actor());
    const std::vector<Msg::Item> cards = GiveUpCards(inventory, type, request.sacrifieditemids());
    const std::vector<int32_t> lootIds(request.sacrifiedlootids().begin(), request.sacrifiedlootids().end());
    for (const int32_t lootId : lootIds) {
        Require(IsExpCardFor(type, lootId), TRefusal::EWrongSacrifice);
        // A loot id may be listed more than once, and each mention pays one piece.
        inventory.Pay(Amount(Msg::ELoot, lootId, 1));
    }

    Msg::RoleInfo& info = *context.Actor().mutable_info();
    // Fetched only after the food has been removed, so no card is taken out while this reference
    // is in use.
    Msg::Item& eater = inventory.Card(type, request.id());
    const int32_t exp = Growth::GetHeroOrGearExpProvided(context.mTables, eater, cards, lootIds).mTotal;
    // Read before the step is marked below, so the feed that completes the step is still priced as
    // not done.
    const bool isGuideDone = (info.guidebits() & Msg::EGuild_Upgrade) != 0;
    inventory.Pay(Amount(Msg::EGold, GameRules::ExpToMoney(exp, type, isGuideDone)));

    const Growth::CardLevel reached = Growth::GetUpToLevel(context.mTables, eater, exp);
    eater.set_powerup_level(reached.mLevel);
    eater.set_remainexp(reached.mRemainExp);
    if (type == Msg::EHero) MarkGuideStep(info, Msg::EGuild_Upgrade);
}

void Awaken(Context& context, const Msg::AwakenHeroR& request, Msg::AwakenHeroA&) {
    // Without this, one card could be both the hero and its own sacrifice.
    Require(request.id() != request.sacrifiedid(), TRefusal::ECardNamedTwice);
    Inventory inventory(context.mTables, context.Actor());
    Msg::Item& hero = inventory.Card(Msg::EHero, request.id());
    const Msg::Item& sacrifice = inventory.Card(Msg::EHero, request.sacrifiedid());
    Require(sacrifice.static_id() == hero.static_id(), TRefusal::EWrongSacrifice);
    Require(hero.awaken_level() < GameRules::KMaxAwakenLevel, TRefusal::ECardAtLimit);

    // The price depends on the hero as it stands, so it is paid before the awaken level rises.
    inventory.Pay(Amount(Msg::ELoot, GameRules::KStaticID_AwakenMoney, Growth::GetAwakenMoney(context.mTables, hero)));
    hero.set_awaken_level(hero.awaken_level() + 1);
    // Removed last, since hero and sacrifice are references to cards held by the inventory.
    inventory.RemoveCard(Msg::EHero, request.sacrifiedid());
}

void PayForRecipe(const Context& context, Inventory& inventory, const Msg::Item& item) {
    const int32_t gold = Growth::GetEvolveMoney(context.mTables, item);
    // KUnreachable is a marker and not a price, so it must be caught before Pay.
    Require(gold != GameRules::KUnreachable, TRefusal::ECardAtLimit);
    inventory.Pay(Amount(Msg::EGold, gold));

    const Config::item::Record& row = ItemRowOf(context, item.static_id());
    for (int i = 0; i < row.material_ids_size(); ++i) {
        // Zero marks an unused slot. Ids 7, 0, 9 with numbers 2, 0, 1 take 2 of material 7 and 1
        // of material 9.
        if (row.material_ids(i) == 0) continue;
        inventory.Pay(Amount(Msg::ECatalyst, row.material_ids(i), EntryOr(row.material_nums(), i, "material_nums")));
    }
}

void CraftCatalyst(const Context& context, Inventory& inventory, int32_t id) {
    const Config::item::Record& row = ItemRowOf(context, id);
    // The size is tested first, so that entry 0 is read only when it exists.
    const bool hasRecipe = row.material_ids_size() > 0 && row.material_ids(0) != 0;
    Require(row.item_type() == Msg::ECatalyst && hasRecipe, TRefusal::EBadRequest);
    // A temporary item lets PayForRecipe price a catalyst that the player need not own yet.
    Msg::Item catalyst;
    catalyst.set_type(Msg::ECatalyst);
    catalyst.set_static_id(id);
    PayForRecipe(context, inventory, catalyst);
    inventory.Add(Amount(Msg::ECatalyst, id, 1));
}

void Evolve(Context& context, const Msg::EvolveItemR& request, Msg::EvolveItemA&) {
    Inventory inventory(context.mTables, context.Actor());
    // For a catalyst the id is a static id from the tables, while for a hero or relic it names an
    // owned card.
    if (request.type() == Msg::ECatalyst) return CraftCatalyst(context, inventory, request.id());

    RequireHeroOrRelic(request.type());
    Msg::Item& card = inventory.Card(request.type(), request.id());
    const Config::item::Record& row = ItemRowOf(context, card.static_id());
    Require(row.cur_star() < row.max_star(), TRefusal::ECardAtLimit);
    PayForRecipe(context, inventory, card);
    // The next star is the next static id, as when 1203 becomes 1204. It changes after payment,
    // because the recipe is read from the row of the current id.
    card.set_static_id(card.static_id() + 1);
}

void Sell(Context& context, const Msg::SellItemsR& request, Msg::SellItemsA& answer) {
    RequireHeroOrRelic(request.type());
    Require(!request.ids().empty(), TRefusal::EBadRequest);
    Inventory inventory(context.mTables, context.Actor());
    Amounts proceeds;
    for (const Msg::Item& card : GiveUpCards(inventory, request.type(), request.ids())) {
        const Config::item::Record& row = ItemRowOf(context, card.static_id());
        Require(row.sell_type() != Msg::ENoPrice, TRefusal::ECardNotSellable);
        const Msg::AwardItem price = GameRules::GetSellInfo(row, card);
        AddUp(proceeds, Amount(price.awardtype(), price.awardid(), price.awardnum()));
    }
    // Credited and reported from the same sums, once all the cards have been priced.
    for (const Msg::AwardItem& amount : proceeds) {
        inventory.Add(amount);
        *answer.add_awarditems() = amount;
    }
}

void RequireTeam(Inventory& inventory, Msg::TItemType type, const TeamSlots& slots) {
    Require(slots.size() == KTeamSize, TRefusal::EBadRequest);
    for (const int32_t id : slots) {
        // Zero is an empty slot and may repeat. Slots 5, 0, 0 name no card twice, but 5, 0, 5 do.
        if (id == 0) continue;
        inventory.Card(type, id);
        Require(std::count(slots.begin(), slots.end(), id) == 1, TRefusal::ECardNamedTwice);
    }
}

// Replaces the hero or relic slots of all teams in one request. Repeats are looked for within one
// team, so a card may stand in several teams.
void ChangeTeams(Context& context, const Msg::ChangeFormationR& request, Msg::ChangeFormationA&) {
    const Msg::TItemType type = request.type();
    RequireHeroOrRelic(type);
    Require(request.infos_size() == KTeamCount, TRefusal::EBadRequest);
    Inventory inventory(context.mTables, context.Actor());
    Msg::RoleInfo& info = *context.Actor().mutable_info();
    for (int team = 0; team < KTeamCount; ++team) {
        const TeamSlots& slots = type == Msg::EHero ? request.infos(team).hero_ids() : request.infos(team).gear_ids();
        RequireTeam(inventory, type, slots);
        // Reaching a formation by index does not create it, so the record must already hold
        // KTeamCount of them.
        SlotsOf(*info.mutable_extend_info()->mutable_formations(team), type) = slots;
    }
    MarkGuideStep(info, Msg::EGuide_SetLeader);
}

void RenameTeam(Context& context, const Msg::ChangeFormationNameR& request, Msg::ChangeFormationNameA&) {
    Require(request.formation_index() >= 0 && request.formation_index() < KTeamCount, TRefusal::EBadRequest);
    RequireText(request.name(), KTeamNameRule);
    Msg::RoleExtendInfo& extend = *context.Actor().mutable_info()->mutable_extend_info();
    extend.mutable_formations(request.formation_index())->set_name(request.name());
}

}  // namespace

// Add takes the request type from the handler's signature and uses it as the key, so a second
// handler for the same request would replace the first.
void AddCardRoutes(Routes& routes) {
    routes.Add(PowerUp);
    routes.Add(Awaken);
    routes.Add(Evolve);
    routes.Add(Sell);
    routes.Add(ChangeTeams);
    routes.Add(RenameTeam);
}

}  // namespace Server
