/*
 * Tends a card collection as a player would, through requests to the role. After each request the
 * driver runs until idle, so the next decision reads the state that the request has left. Teams
 * are picked from cards sorted by power. Growth takes one small step at a time and sorts again
 * after each success, while evolving goes down through the recipes and crafts missing catalysts on
 * the way.
 */
#include "flows/collector.h"

#include <algorithm>
#include <set>

#include "data/cfg_mgr.h"
#include "data/x_consts.h"
#include "data/x_game_config.h"
#include "player/helpers/general_method.h"

namespace Testing {
namespace {

ItemRow RowOf(const ItemPtr& card) {
    return XRole::_GetStaticItem(card->static_id());
}

bool IsAtLevelCap(const ItemPtr& card) {
    return card->powerup_level() >= GameRules::MaxLevelOfStaticItem(*RowOf(card));
}

// The screens offer a hero only the potions of its own element.
std::vector<int32_t> PotionsFor(const ItemPtr& card) {
    if (card->type() == Msg::EGear) return {XConsts::ExpRelicsCard};
    const auto& potions = XConsts::ExpHeroCard.at(RowOf(card)->element_type());
    return {potions.begin(), potions.end()};
}

// Its power as it is, so that a card that has been fed keeps its place against a slightly better new one.
int32_t PowerOf(const ItemPtr& card) {
    return GameRules::StatsOf(*RowOf(card), *card).mPwr;
}

}  // namespace

void Collector::ChooseLeader(int index) {
    Role().ReqChooseGiftLeader(index);
    mDriver.UntilIdle();
}

void Collector::CollectMail() {
    if (Role().GetMailCount() == 0) return;
    Role().ReqMailList();
    mDriver.UntilIdle();
    Role().ReqRecvALLMail();
    mDriver.UntilIdle();
}

void Collector::OpenHeroPacks() {
    constexpr int32_t KHeroPack = 101;
    const int32_t price = CfgMgr::GetRecordById<Config::chest>(KHeroPack)->consume_num();
    // The number of packs is fixed before the first is opened. With 250 gems at a price of 100 it
    // opens two, and gems gained meanwhile wait for the next call.
    for (int packs = Role().GetItemNum(Msg::EGem) / price; packs > 0; --packs) {
        Role().ReqOpenChest(KHeroPack);
        mDriver.UntilIdle();
    }
}

// ---- The team

ItemList Collector::Team(Msg::TItemType type) {
    const FormationPtr team = Role().GetFormation(0);
    ItemList cards;
    for (const int32_t id : type == Msg::EHero ? team->hero_ids() : team->gear_ids()) {
        // Zero marks an empty slot, so the list may be shorter than the formation.
        if (id != 0) cards.push_back(Role().GetItem(type, id));
    }
    return cards;
}

ItemList Collector::BestFirst(Msg::TItemType type) {
    ItemList cards = Role().GetItemsByItemType(type);
    std::ranges::stable_sort(cards, std::greater(), PowerOf);
    return cards;
}

void Collector::FieldBestTeam() {
    const ItemList owned = BestFirst(Msg::EHero);
    ItemList heroes;
    std::set<int32_t> elements;
    // The cards come best first, so the first hero of an element is its strongest. Given fire 90,
    // fire 80 and water 70, this pass takes 90 and 70, and the next one fills a free slot with 80.
    for (const ItemPtr& hero : owned) {
        if (elements.insert(RowOf(hero)->element_type()).second) heroes.push_back(hero);
    }
    for (const ItemPtr& hero : owned) {
        if (heroes.size() < KFormationSlots && std::ranges::count(heroes, hero) == 0) heroes.push_back(hero);
    }
    // The last slot holds the leader.
    std::ranges::reverse(heroes);
    Field(Msg::EHero, heroes);

    const auto isOpen = [](int32_t rank) { return Role().RoleInfo()->level() >= rank; };
    // One relic slot for each threshold that the level has reached: level 10 against 5, 10 and 20
    // gives two.
    const size_t slots = std::ranges::count_if(Obrim::XMainGeneralMethod::mArrUnlockLevel, isOpen);
    ItemList relics = BestFirst(Msg::EGear);
    // The minimum matters, since resizing upwards would add null cards, which Field dereferences.
    relics.resize(std::min(relics.size(), slots));
    Field(Msg::EGear, relics);
}

void Collector::Field(Msg::TItemType type, const ItemList& cards) {
    // Slots without a card are sent as zero, and so are all formations after the first. There must
    // be no more than KFormationSlots cards, as the transform does not check the row's end.
    FormationIds teams(KFormationCount, std::vector<int32_t>(KFormationSlots));
    std::ranges::transform(cards, teams.front().begin(), [](const ItemPtr& card) { return card->id(); });
    Role().ReqChangeFormation(type, teams);
    mDriver.UntilIdle();
}

// ---- Growth

void Collector::Upgrade() {
    // Heroes come first and so have the first claim on the gold.
    for (const Msg::TItemType type : {Msg::EHero, Msg::EGear}) {
        ItemList team = Team(type);
        const auto improve = [this](const ItemPtr& card) { return IsAtLevelCap(card) ? Evolve(card) : PowerUp(card); };
        // any_of stops at the first card that improves, and the new sort then gives the weakest
        // the next try. The loop ends once a whole pass improves nothing.
        do {
            std::ranges::stable_sort(team, {}, PowerOf);
        } while (std::ranges::any_of(team, improve));
    }
}

// With one potion, or else with the weakest card that stands in no team.
bool Collector::PowerUp(const ItemPtr& card) {
    std::vector<int32_t> potions = PotionsFor(card);
    std::erase_if(potions, [](int32_t id) { return Role().GetItemNum(Msg::ELoot, id) == 0; });
    std::vector<int32_t> spareCards;
    if (!potions.empty()) {
        potions.resize(1);
    } else {
        // If even the weakest card is in the team, there is nothing to spare, and no team card is
        // fed to another.
        const ItemPtr weakest = BestFirst(card->type()).back();
        if (std::ranges::count(Team(card->type()), weakest) > 0) return false;
        spareCards.push_back(weakest->id());
    }
    const int32_t exp = Role().GetHeroOrGearExpProvided(*card, spareCards, potions).mTotal;
    if (XGameConfig::ExpToMoney(exp, card->type()) > Role().GetItemNum(Msg::EGold)) return false;

    // Stays false unless the callback runs before the driver is idle. An unanswered request thus
    // counts as no progress, and Upgrade can end.
    bool isFed = false;
    Role().ReqUpgradeItem(card, spareCards, potions, [&] { isFed = true; });
    mDriver.UntilIdle();
    return isFed;
}

bool Collector::Evolve(const ItemPtr& card) {
    return RowOf(card)->cur_star() < RowOf(card)->max_star() && Make(*card, card->id());
}

// Evolves a card or crafts a catalyst, after crafting what its recipe lacks.
bool Collector::Make(const Msg::Item& item, int32_t id) {
    const auto canPay = [&] { return XRole::GetEvolveMoney(item) <= Role().GetItemNum(Msg::EGold); };
    // Gold is checked again because crafting the materials may have spent it. With 100 gold, a
    // price of 80 and a catalyst for 30, the first check passes and the second fails.
    if (!canPay() || !GatherMaterials(*XRole::_GetStaticItem(item.static_id())) || !canPay()) return false;

    bool isMade = false;
    Role().ReqEvolveItem(id, item.type(), [&] { isMade = true; });
    mDriver.UntilIdle();
    return isMade;
}

bool Collector::GatherMaterials(const Config::item::Record& recipe) {
    for (int index = 0; index < recipe.material_ids_size(); ++index) {
        const int32_t id = recipe.material_ids(index);
        Msg::Item material;
        material.set_type(Msg::ECatalyst);
        material.set_static_id(id);
        // Counted afresh each time, since Make may change the stock. Make comes back here for the
        // material's own recipe; one without materials gives false below, which ends the descent.
        while (Role().GetItemAnyway(Msg::ECatalyst, id)->nums() < recipe.material_nums(index)) {
            if (!Make(material, id)) return false;
        }
    }
    return recipe.material_ids_size() > 0;
}

}  // namespace Testing
