/*
 * Checks the item and loots tables, and that the items which code refers to by id have rows.
 * CheckItems first takes each item alone: CheckItem tries what all kinds share, then the star line
 * and the recipe, and last the rules of a hero or a relic, chosen by item_type. Whether catalysts
 * drop can be told only across tables, so that follows as a pass of its own over the battles. A
 * failed check does not end the run, so one row can bring several problems.
 */
#include "data/rules/drops.h"
#include "data/rules/game_rules.h"
#include "data/x_consts.h"
#include "tables/checks.h"

namespace TableCompiler {
namespace {

using Item = Config::item::Record;

// What the screens have room or pictures for.
constexpr int32_t KCardFronts = 3;
constexpr int KMaterialSlots = 4;
constexpr int32_t KLastRaceIcon = 2;
constexpr int32_t KMostSkillEnergy = 99;

// A line is a run of consecutive ids, and each row looks no further than the next, so a line is
// proven only by checking all its rows. Row 100 with star 1 of 3 needs row 101 to be star 2 of 3
// and of the same item_type.
void CheckStarLine(Checker& check, const Item& item) {
    check.InRange(item, "cur_star", 1, GameRules::KMaxStar);
    check.InRange(item, "max_star", item.cur_star(), GameRules::KMaxStar);
    // The top star needs no next row and no materials.
    if (item.cur_star() >= item.max_star()) return;

    const ItemRow next = check.Tables().TryFind<Config::item>(item.id() + 1);
    const bool continues = next && next->item_type() == item.item_type() && next->cur_star() == item.cur_star() + 1 &&
                           next->max_star() == item.max_star();
    check.Require(continues, item, "max_star",
                  fmt::format("the line has a gap: row {} must be its star {}", item.id() + 1, item.cur_star() + 1));
    check.NotEmpty(item, "material_ids");
}

void CheckRecipe(Checker& check, const Item& item) {
    check.Parallel(item, {"material_ids", "material_nums"});
    check.InRange(item, "material_nums", 1);
    check.Require(item.material_ids_size() <= KMaterialSlots, item, "material_ids", "has too many materials to show");
    for (const int32_t id : item.material_ids()) check.NamesItemOfKind(item, "material_ids", id, Msg::ECatalyst);
    // Materials are catalysts, which may have recipes of their own, so a chain of recipes could
    // lead back to its start.
    check.NoCycle<Config::item>(item, {"material_ids"});
}

void CheckHero(Checker& check, const Item& hero) {
    check.InRange(hero, "big_show100", 1);
    check.InRange(hero, "awaken_base", 1);
    check.Names<Config::skill>(hero, "lead_skill_id");
    check.MayName<Config::skill>(hero, "ps_skill_ids");
    if (const SkillRow skill = check.NamesRow<Config::skill>(hero, "battle_skill_id", hero.battle_skill_id())) {
        check.Require(skill->max_energy() >= 1 && skill->max_energy() <= KMostSkillEnergy, hero, "battle_skill_id",
                      fmt::format("its max_energy must be 1 to {}", KMostSkillEnergy));
    }
}

void CheckRelic(Checker& check, const Item& relic) {
    check.HasText(relic, "des");
    check.InRange(relic, "exp_provide", 1);
    check.InRange(relic, "cond_tag_herotype", 0, Msg::TTag_HeroType_MAX);
    check.InRange(relic, "cond_tag_herorace", 0, KLastRaceIcon);
    // Pinned to 0, which is why hasTag leaves it out.
    check.InRange(relic, "cond_tag_herosub", 0, 0);
    const bool hasTag = relic.cond_tag_herotype() != 0 || relic.cond_tag_herorace() != 0;
    check.Require(!hasTag || relic.element_type() == 0, relic, "element_type", "a relic shows a tag or an element");
}

void CheckItem(Checker& check, const Item& item) {
    check.HasText(item, "name");
    check.InRange(item, "item_type", Msg::EHero, Msg::EScrolls);
    check.InRange(item, "element_type", Msg::ERed, Msg::EPurple);
    check.InRange(item, "loot_quality", 1, KCardFronts);
    check.NamesThings(item, "sell_type", "sell_id");
    CheckStarLine(check, item);
    CheckRecipe(check, item);
    // Monsters share the type EHero, so they have to be told apart before the columns of an owned
    // hero are asked for.
    if (item.item_type() == Msg::EHero && !IsMonster(item)) CheckHero(check, item);
    if (item.item_type() == Msg::EGear) CheckRelic(check, item);
}

// The crafting screen sends the player to a stage for whatever is missing.
void CheckCatalystsDrop(Checker& check) {
    // Gathered from all battles first, so that each catalyst takes one lookup.
    std::set<int32_t> dropped;
    for (const auto& battle : check.Rows<Config::battle>()) {
        for (const int32_t id : Drops::ItemsOfBattle(check.Tables(), battle)) dropped.insert(id);
    }
    for (const Item& item : check.Rows<Config::item>()) {
        check.Require(item.item_type() != Msg::ECatalyst || dropped.contains(item.id()), item, "id", "drops nowhere");
    }
}

}  // namespace

bool IsMonster(const Item& item) {
    return item.hp_monster100() > 0;
}

void CheckItems(Checker& check) {
    for (const Item& item : check.Rows<Config::item>()) CheckItem(check, item);
    CheckCatalystsDrop(check);

    for (const auto& group : check.Rows<Config::loots>()) {
        check.NotEmpty(group, "name");
        check.NotEmpty(group, "loot_ids");
        check.Names<Config::item>(group, "loot_ids");
        check.InRange(group, "star_weights", 0);
    }

    // These ids stand in code and not in a row, so no column check would notice that one is gone.
    for (const int32_t id : GameRules::KNewbieHeroStaticIds) check.CodeNeeds<Config::item>(id);
    for (const int32_t id : XConsts::_ExpHeroCard) check.CodeNeeds<Config::item>(id);
    check.CodeNeeds<Config::item>(GameRules::KHeroStaticID_ForLevelup);
    check.CodeNeeds<Config::item>(GameRules::KStaticID_AwakenMoney);
    check.CodeNeeds<Config::item>(XConsts::DustMoneyId);
}

}  // namespace TableCompiler
