/*
 * Compiles a copy of the game's table sources with some rows added, and checks the values that
 * were read or the problems that were reported. A Compilation works in a folder of its own, reads
 * the sources and then checks the tables, and both steps write to one report. The tests look for
 * pieces of messages, so further problems do not hide an expected one. Art is checked by a
 * separate call.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "support/temp_folder.h"
#include "tables/checks.h"
#include "tables/sources.h"

namespace TableCompiler {
namespace {

// The game's own rows, with some more at the end of one file.
struct Compilation {
    Compilation(const std::string& file, const std::string& lines) : Compilation({{file, lines}}) {}

    explicit Compilation(std::initializer_list<std::pair<std::string, std::string>> additions) {
        // The folder goes when the constructor ends; by then the tables and the report are in
        // memory.
        const TempFolder folder;
        std::filesystem::copy(QUELLSTAR_TABLE_SOURCES, folder.Path(), std::filesystem::copy_options::recursive);
        for (const auto& [file, lines] : additions) std::ofstream(folder.Path() / file, std::ios::app) << lines << '\n';
        mTables = ReadSources(folder.Path(), mReport);
        CheckTables(mTables, mReport);
    }

    Report mReport;
    TableSet mTables;
};

TEST(TableCompiler, ReadsSharedValuesWordsAndLists) {
    const Compilation result("shop.rows", R"(
        set: level = 3 | shop_type = gem
        columns: id | level | speloot_ids | name
        1 |   | red -5 ore | a \| b\nc
        # No row.
        2 | 0 |            | " days")");
    EXPECT_THAT(result.mReport.Problems(), testing::IsEmpty());
    // An empty cell takes the value of the set line, so row 1 has level 3, but the written 0 in
    // row 2 overrides it. Words turn into numbers, here red into 0 and ore into 200030, and quotes
    // keep the space before days.
    EXPECT_EQ(result.mTables.Find<Config::shop>(1)->ShortDebugString(),
              R"(id: 1 name: "a | b\nc" shop_type: 11 level: 3 speloot_ids: 0 speloot_ids: -5 speloot_ids: 200030)");
    EXPECT_EQ(result.mTables.Find<Config::shop>(2)->ShortDebugString(), R"(id: 2 name: " days" shop_type: 11)");
}

TEST(TableCompiler, MergesEqualTextsAndGivesAllTablesOneVersion) {
    // Two rows with the same key and the same texts become one record without a problem; with
    // differing texts they are a fault, as a case below shows.
    const Compilation result("string/more.rows", "TWICE | a | b\nTWICE | a | b");
    EXPECT_THAT(result.mReport.Problems(), testing::IsEmpty());
    const auto texts = result.mTables.Get<Config::string_resource>();
    EXPECT_EQ(std::ranges::count(texts->records(), "TWICE", &Config::string_resource::Record::key), 1);
    for (const std::string_view name : TableSet::KNames) {
        EXPECT_EQ(result.mTables.Version(name), result.mTables.Find<Config::version_table>(1)->version());
    }
}

TEST(TableCompiler, NamesTheTableRowAndColumnOfAFault) {
    const std::string recipes = "columns: id | item_type | material_ids | material_nums\n";
    // How some of the messages come about: campaign 7, section 1, level 2 makes battle id 701002.
    // Item 7 needs 8 and 8 needs 7, so the recipe leads back to its start. Stars 1 and 3 of 3
    // leave out 2, hence the gap. A closing bar after HALF and its English text makes a third,
    // empty cell; without the bar there are two cells under three columns.
    const struct {
        std::string mFile, mLines, mProblem;
    } cases[] = {
        {"battle/x.rows", "columns: id | monster_sets\n7 | gloop 42",
         "x.rows:2: table battle, row 7, column monster_sets: table item has no row 42"},
        {"battle/x.rows", "columns: id | boss_id | boss_hp_difficulty100\n7 | pyrrax | 99999",
         "row 7, column boss_id: a value of item 9103 times its difficulty does not fit"},
        {"pve_energy.rows", "4 | 10 | 0 | 10 | 5", "table pve_energy, row 4, column add: "},
        {"battle/x.rows", "columns: id | element | monster_sets\n7 | red | imp gloop",
         "row 7, column monster_sets: item 9001 is of element 1, and the stage of 0"},
        {"battle/x.rows", "columns: id | element | monster_sets | boss_id\n7 | green | gloop | pyrrax",
         "row 7, column boss_id: item 9103 is of element 0, and the stage of 1"},
        {"campaign.rows", "columns: campaign_id | section_ids | level_nums\n7 | 1 | 2",
         "table campaign, row 7, column level_nums: table battle has no row 701002"},
        {"item/x.rows", recipes + "7 | catalyst | ore ingot | 1",
         "table item, row 7, column material_nums: has 1 entries, but material_ids has 2"},
        {"item/x.rows", recipes + "7 | catalyst | ore 8 | 1 1\n8 | catalyst | 7 | 1",
         "table item, row 7, column material_ids: leads back"},
        {"item/x.rows", recipes + "7 | catalyst | dust | 1",
         "row 7, column material_ids: item 300020 is not of kind 2"},
        {"item/x.rows", recipes + "7 | catalyst | |", "row 7, column id: drops nowhere"},
        {"item/x.rows", "columns: id | cur_star | max_star\n7 | 1 | 3\n8 | 3 | 3",
         "table item, row 7, column max_star: the line has a gap"},
        {"item/x.rows", "columns: id | name\n7 | NOBODY", "row 7, column name: the key \"NOBODY\" has no text"},
        {"item/x.rows", "columns: id\n1152", "row 1152, column id: is taken already"},
        {"item/x.rows", "columns: id | cur_star\n7 | many", "row 7, column cur_star: \"many\" is neither"},
        {"item/x.rows", "columns: id | stars", "x.rows:1: the table has no column \"stars\""},
        {"skill/x.rows", "columns: id | child2\n7 | 8\n8 | 7", "table skill, row 7, column child2: leads back"},
        {"event_goods.rows", "columns: id | item_type | item_id\n7 | hero | 1152",
         "row 7, column item_type: cannot bring a card"},
        {"hero_exp.rows", "71 | 5 | 5", "table hero_exp, row 71, column need_total_exp"},
        {"nations.rows", "900 | XX | Nowhere", "table nations, row 900, column id: leaves a gap"},
        {"string/x.rows", "TWICE | a | b\nTWICE | c | b", "table string_resource, row TWICE, column En: differs from"},
        {"string/x.rows", "HALF | a |", "row HALF, column ZhCn: is empty"},
        {"string/x.rows", "HALF | a", "x.rows:1: 2 cells stand under 3 columns"},
        {"string/x.rows", "SEE | #{BATTLE_PAUSED} and #{NOBODY} | #{}",
         "row SEE, column En: the key \"NOBODY\" has no text"},
        {"string/x.rows", "SEE | a | #{NOBODY}", "row SEE, column ZhCn: the key \"NOBODY\" has no text"},
    };
    for (const auto& fault : cases) {
        const Compilation result(fault.mFile, fault.mLines);
        // One matching problem among any number will do, since a bad row may break several rules
        // at once.
        EXPECT_THAT(result.mReport.Problems(), testing::Contains(testing::HasSubstr(fault.mProblem)));
    }
}

// Vials or Flasks draw a Vial 80 times in 100.
TEST(TableCompiler, APacksOddsMustBeThoseOfItsRows) {
    const std::string pack = "columns: id | group_id | cur_tier | max_tier | loots_ids\n701 | 7 | 1 | 1 | 11 321";
    // The key of the odds text ends in the group_id, here 7.
    EXPECT_THAT(Compilation("chest.rows", pack).mReport.Problems(),
                testing::Contains(testing::HasSubstr("row 701, column group_id: the key \"PACK_ODDS_7\" has no text")));

    // Just the English text is wrong. The Chinese one gives 80.0% and 20% for the computed 80.00%
    // and 20.00%, so the number of decimals does not matter.
    const Compilation result({{"chest.rows", pack}, {"string/x.rows", "PACK_ODDS_7 | 70% and 30% | 80.0% 和 20%"}});
    EXPECT_THAT(result.mReport.Problems(),
                testing::Contains(testing::HasSubstr("row 701, column loots_ids: the En text of PACK_ODDS_7 does not "
                                                     "give the odds that the rows make: 80.00% 20.00%")));
    EXPECT_THAT(result.mReport.Problems(), testing::Not(testing::Contains(testing::HasSubstr("ZhCn text"))));

    // Near is not enough: both texts add up to 100, but 79 is a whole point off and 80.4 is off by
    // 0.4.
    const Compilation rounded({{"chest.rows", pack}, {"string/x.rows", "PACK_ODDS_7 | 79% and 21% | 80.4% 和 19.6%"}});
    EXPECT_THAT(rounded.mReport.Problems(), testing::Contains(testing::HasSubstr("the En text of PACK_ODDS_7")));
    EXPECT_THAT(rounded.mReport.Problems(), testing::Contains(testing::HasSubstr("the ZhCn text of PACK_ODDS_7")));
}

TEST(TableCompiler, MissesArtThatARowNames) {
    const Compilation result("item/x.rows",
                             "columns: id | res_name | model_res_name\n7 | brann | nobody\n8 | nobody | brann");
    // A fresh report holds the art problems alone. Row 7 lacks the model and row 8 the sprites, of
    // which one res_name needs two, a card and a head.
    Report report;
    CheckArt(result.mTables, report);
    EXPECT_THAT(
        report.Problems(),
        testing::IsSupersetOf({testing::HasSubstr("row 7, column model_res_name: there is no model"),
                               testing::HasSubstr("row 8, column res_name: there is no sprite Main/Image/heroCard"),
                               testing::HasSubstr("row 8, column res_name: there is no sprite Main/Image/heroHead")}));
}

}  // namespace
}  // namespace TableCompiler
