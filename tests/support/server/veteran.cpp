/*
 * Builds the record of an advanced player out of the built-in tables. VeteranRecord sets the plain
 * fields, then AddTeams makes formations with their cards, the loop over the item table adds cards
 * or stacks, and AddWonStages fills the campaigns. Cards go through AddCard, which picks the next
 * free id from what the record already holds, so the order of these steps decides the ids. ListOf
 * and AddWonStages both use a number from the tables as the position in a repeated field.
 */
#include "support/server/veteran.h"

#include <algorithm>
#include <array>

#include "data/rules/game_rules.h"
#include "data/tables/built_in_tables.h"

namespace Support {
namespace {

constexpr int32_t KVeteranRank = 22;
constexpr int32_t KFirstCardId = 10000001;
constexpr int32_t KLastWonMainStage = 103003;
constexpr int32_t KWonSideStages = 2;
constexpr int32_t KStackSize = 40;
constexpr int32_t KCoinStackSize = 600;

struct Card {
    int32_t mStaticId;
    int32_t mLevel;
    int32_t mAwakenLevel = 0;
};

struct Team {
    const char* mName;
    std::vector<Card> mHeroes;
    std::vector<Card> mRelics;
};

std::vector<Team> VeteranTeams() {
    return {
        {"Vanguard",
         {{1134, 35, 1}, {1144, 35}, {1114, 32}, {1124, 30}, {1155, 42, 2}},
         {{2013, 20}, {2023, 15}, {2074, 10}}},
        {"Deep Woods", {{1024, 30}, {1054, 28}, {1063, 25}, {1073, 22}, {1135, 36}}, {}},
        {"Rookies", {{1012, 12}, {1032, 10}, {1082, 8}}, {}},
    };
}

google::protobuf::RepeatedPtrField<Msg::Item>& ListOf(Msg::RoleInfo& record, int32_t type) {
    auto& lists = *record.mutable_extend_info()->mutable_items_ary();
    while (lists.size() < Msg::EDBCount) lists.Add();
    // The position is the item type, so type must lie below EDBCount.
    return *lists[type].mutable_item_ary();
}

void AddTeams(Msg::RoleInfo& record) {
    const auto add = [&](const Card& card) {
        return AddCard(record, card.mStaticId, card.mLevel, card.mAwakenLevel).id();
    };
    for (const Team& team : VeteranTeams()) {
        Msg::Formation& formation = *record.mutable_extend_info()->add_formations();
        formation.set_name(team.mName);
        for (const Card& hero : team.mHeroes) formation.add_hero_ids(add(hero));
        for (const Card& relic : team.mRelics) formation.add_gear_ids(add(relic));
    }
}

// One of every star, and a spare of the low ones to feed, sell or awaken with.
void AddCardsOfRow(Msg::RoleInfo& record, const Config::item::Record& row) {
    const bool isMonster = row.monster_cd() > 0;
    if (isMonster) return;
    // Uneven, so that sorting by level shows.
    const int32_t level = std::max(1, GameRules::MaxLevelOfStaticItem(row) / 2 - row.id() % 7);
    // For a top level of 40, row 1011 gets 20 - 3 = 17; for a top of 10, row 1014 gets 5 - 6,
    // raised to 1.
    AddCard(record, row.id(), level);
    if (row.item_type() != Msg::EScrolls && row.cur_star() <= 2) AddCard(record, row.id());
}

void AddStack(Msg::RoleInfo& record, const Config::item::Record& row) {
    const bool isCoin = row.item_type() == Msg::ELoot && row.exp_provide() == 0;
    Msg::Item& stack = *ListOf(record, row.item_type()).Add();
    stack.set_type(static_cast<Msg::TItemType>(row.item_type()));
    // One stack stands for the whole row, so its own id can be the row's id.
    stack.set_id(row.id());
    stack.set_static_id(row.id());
    stack.set_nums(isCoin ? KCoinStackSize : KStackSize);
}

void AddWonStages(Msg::RoleInfo& record) {
    constexpr std::array<int32_t, 5> KStars{3, 3, 2, 3, 1};
    auto& campaigns = *record.mutable_campaign_info()->mutable_campaigndatas();
    std::vector<BattleRow> battles = BuiltInTables().Rows<Config::battle>();
    // Sorted because the stars below go by the place in the list, and the order of the table would
    // otherwise decide them.
    std::ranges::sort(battles, {}, &Config::battle::Record::id);
    for (const BattleRow& battle : battles) {
        // The main campaign is won up to stage 103003; of the others, only the first two levels of
        // section 1.
        const bool isWon = battle->campaign_id() == Msg::ECampaignID_MainCampaign
                               ? battle->id() <= KLastWonMainStage
                               : battle->section_id() == 1 && battle->level_id() <= KWonSideStages;
        if (!isWon) continue;
        while (campaigns.size() <= battle->campaign_id()) campaigns.Add();
        auto& stages = *campaigns[battle->campaign_id()].mutable_leveldatas();
        // Counted before the new stage is added and for each campaign apart: its first five stages
        // get 3, 3, 2, 3, 1 and the sixth starts again with 3.
        const int32_t stars = KStars[stages.size() % KStars.size()];
        Msg::LevelData& stage = *stages.Add();
        stage.set_battleid(battle->id());
        stage.set_star(stars);
    }
}

}  // namespace

const TableSet& BuiltInTables() {
    static const TableSet sTables = TableSet::LoadFolder(BuiltInTablesFolder());
    return sTables;
}

int32_t ExpOfRank(int32_t rank) {
    // The rank needs a row in the table; VeteranRecord asks for 22 and 23.
    return BuiltInTables().Find<Config::exp>(rank)->need_total_exp();
}

Msg::Item& AddCard(Msg::RoleInfo& record, int32_t staticId, int32_t level, int32_t awakenLevel) {
    const ItemRow row = BuiltInTables().Find<Config::item>(staticId);
    // Thrown before the record is touched, so a failed call leaves it as it was.
    if (!row) throw TableError("no item " + std::to_string(staticId));
    // One above the highest id in any list, stacks included, but at least KFirstCardId: with cards
    // up to 10000016 the next is 10000017.
    int32_t id = KFirstCardId;
    for (const Msg::Items& list : record.extend_info().items_ary()) {
        for (const Msg::Item& item : list.item_ary()) id = std::max(id, item.id() + 1);
    }
    Msg::Item& card = *ListOf(record, row->item_type()).Add();
    card.set_id(id);
    card.set_static_id(staticId);
    card.set_type(static_cast<Msg::TItemType>(row->item_type()));
    card.set_nums(1);
    card.set_powerup_level(level);
    card.set_awaken_level(awakenLevel);
    return card;
}

Msg::RoleInfo VeteranRecord() {
    Msg::RoleInfo record;
    record.set_name("Captain Vega");
    record.set_intro("Twenty-two ranks in, and still chasing that last star.");
    record.set_nationindex(1);
    record.set_canbeinvitebyclan(1);
    record.set_level(KVeteranRank);
    // Halfway to the next rank: totals of 1000 and 1400 would give 1200.
    record.set_exp((ExpOfRank(KVeteranRank) + ExpOfRank(KVeteranRank + 1)) / 2);
    record.set_gold(850000);
    record.set_gem(12000);
    record.set_cardpacksize(150);
    record.set_passedfirstbattle(1);
    record.set_guidebits(Msg::EGuide_ChooseHero | Msg::EGuide_SetLeader | Msg::EGuide_StartCampaign |
                         Msg::EGuild_Upgrade);
    record.set_renametimes(1);

    // Done while the lists are still empty, so the 16 team cards get the ids 10000001 to 10000016,
    // heroes before relics within a team.
    AddTeams(record);
    for (const ItemRow& row : BuiltInTables().Rows<Config::item>()) {
        if (GameRules::HasDynamicData(static_cast<Msg::TItemType>(row->item_type()))) {
            AddCardsOfRow(record, *row);
        } else {
            AddStack(record, *row);
        }
    }
    AddWonStages(record);
    return record;
}

}  // namespace Support
