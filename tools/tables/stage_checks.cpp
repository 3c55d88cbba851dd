/*
 * Checks battles and campaigns against each other and against the monsters that they field.
 * CheckBattle works from the battle to its campaign, texts, enemies and loot, while CheckCampaign
 * goes the other way and asks for a battle for each level that it counts. Ids of battles are
 * computed from campaign, section and level, so both directions rest on the same
 * GameRules::BattleId.
 */
#include <utility>

#include "data/rules/game_rules.h"
#include "tables/checks.h"

namespace TableCompiler {
namespace {

using Battle = Config::battle::Record;
using Campaign = Config::campaign::Record;

// The most enemies that one entry of wave_nums may ask for.
constexpr int32_t KMostEnemies = 5;
// Chances are in ten-thousandths, so 2500 is one in four and 10000 is the upper end.
constexpr int32_t KCertain = 10000;

// The factors for one enemy. They are 64 bits wide so that the products in CheckEnemy are worked
// out without overflowing 32 bits.
struct Difficulty {
    int64_t mAttack;
    int64_t mDefence;
    int64_t mHp;
};

void CheckEnemy(Checker& check, const Battle& battle, Checker::Column column, int32_t id, Difficulty difficulty) {
    const ItemRow enemy = check.NamesRow<Config::item>(battle, column, id);
    // Without the row there are no values to check.
    if (!enemy) return;
    check.Require(IsMonster(*enemy) && enemy->monster_cd() >= 1 && enemy->show100() > 0, battle, column,
                  fmt::format("item {} needs hp_monster100, monster_cd and show100", id));
    // The largest product stands for all three at the upper end. A value of 3000000 at difficulty
    // 1000 makes 3000000000, which is above 2147483647 and fails.
    const int64_t largest =
        std::max({enemy->atk_monster100() * difficulty.mAttack, enemy->rec_monster100() * difficulty.mDefence,
                  enemy->hp_monster100() * difficulty.mHp});
    check.Require(std::in_range<int32_t>(largest), battle, column,
                  fmt::format("a value of item {} times its difficulty does not fit 32 bits", id));
    // A player picks a team by the stage's colour, so every enemy that it fields is of that element.
    check.Require(
        enemy->element_type() == battle.element(), battle, column,
        fmt::format("item {} is of element {}, and the stage of {}", id, enemy->element_type(), battle.element()));
}

void CheckEnemies(Checker& check, const Battle& battle) {
    check.NotEmpty(battle, "wave_nums");
    check.InRange(battle, "wave_nums", 1, KMostEnemies);
    check.NotEmpty(battle, "monster_sets");
    check.InRange(battle, "monster_hp_difficulty100", 1);
    for (const int32_t id : battle.monster_sets()) {
        CheckEnemy(check, battle, "monster_sets", id,
                   {battle.monster_atk_difficulty100(), battle.monster_def_difficulty100(),
                    battle.monster_hp_difficulty100()});
    }
    // An id of 0 or less means a stage without a boss, whose other boss columns are then left
    // unchecked.
    if (battle.boss_id() <= 0) return;
    check.InRange(battle, "boss_hp_difficulty100", 1);
    CheckEnemy(check, battle, "boss_id", battle.boss_id(),
               {battle.boss_atk_difficulty100(), battle.boss_def_difficulty100(), battle.boss_hp_difficulty100()});
}

void CheckBattle(Checker& check, const Battle& battle) {
    // The row must sit under the id that its own three columns make, or the lookups by campaign,
    // section and level would miss it.
    const int32_t id = GameRules::BattleId(battle.campaign_id(), battle.section_id(), battle.level_id());
    check.Require(battle.id() == id, battle, "id", fmt::format("its campaign, section and level make {}", id));
    check.Names<Config::campaign>(battle, "campaign_id");
    check.HasText(battle, "name");
    check.HasText(battle, "section_id", fmt::format("SECTION_{}", battle.section_id()));
    check.InRange(battle, "element", Msg::ERed, Msg::EPurple);
    // The bound is the row's own cond_star2, so the third star can ask for no higher number than
    // the second.
    check.InRange(battle, "cond_star3", 1, battle.cond_star2());
    // A range from 0 to 0 makes the first battle free.
    if (battle.id() == GameRules::KNewbieBattleID) check.InRange(battle, "consume_num", 0, 0);
    CheckEnemies(check, battle);

    check.MayName<Config::loots>(battle, "loots_id");
    // The smallest number may equal the largest but not exceed it.
    check.InRange(battle, "loots_nums_min", 0, battle.loots_nums_max());
    check.Parallel(battle, {"speloot_type", "speloot_id", "speloot_rand10000", "speloot_nums_min", "speloot_nums_max"});
    check.NamesThings(battle, "speloot_type", "speloot_id");
    check.InRange(battle, "speloot_rand10000", 1, KCertain);
}

void CheckCampaign(Checker& check, const Campaign& campaign) {
    check.HasText(campaign, "title");
    check.NotEmpty(campaign, "section_ids");
    check.Parallel(campaign, {"section_ids", "level_nums"});
    check.InRange(campaign, "consume_type", Msg::EPVE_Energy, Msg::EGearEnergy);
    // Lists of unequal length are only reported above, so the loop stops at the shorter one to
    // keep both indexes valid.
    for (int i = 0; i < std::min(campaign.section_ids_size(), campaign.level_nums_size()); ++i) {
        // Levels count from 1 without gaps: a section with 3 in level_nums needs battles for
        // levels 1, 2 and 3.
        for (int32_t level = 1; level <= campaign.level_nums(i); ++level) {
            const int32_t id = GameRules::BattleId(campaign.campaign_id(), campaign.section_ids(i), level);
            check.NamesRow<Config::battle>(campaign, "level_nums", id);
        }
    }
    // What follows concerns activities alone; an ordinary campaign may have several sections and
    // needs no shop.
    if (!GameRules::IsActivity(campaign)) return;
    check.Require(campaign.section_ids_size() == 1, campaign, "section_ids", "an activity has one section");
    check.InRange(campaign, "level_nums", 2);
    check.NotEmpty(campaign, "ad_res");
    check.Names<Config::event_shops>(campaign, "shop_id");
}

}  // namespace

void CheckStages(Checker& check) {
    for (const Battle& battle : check.Rows<Config::battle>()) CheckBattle(check, battle);
    for (const Campaign& campaign : check.Rows<Config::campaign>()) CheckCampaign(check, campaign);
    // Code refers to these campaigns and battles by constant, so they must exist even if no row
    // names them.
    check.CodeNeeds<Config::campaign>(Msg::ECampaignID_MainCampaign);
    check.CodeNeeds<Config::campaign>(Msg::ECampaignID_EleteCampaign);
    check.CodeNeeds<Config::battle>(GameRules::KNewbieBattleID);
    check.CodeNeeds<Config::battle>(GameRules::KFirstBattleID);
}

}  // namespace TableCompiler
