/*
 * Holds the tables to the rules that the game's code relies on. CheckTables builds one Checker and
 * hands it to each group of checks in turn; failures gather in the report and do not keep later
 * groups from running. Keys, levels, skills and texts are checked here.
 */
#include "tables/checks.h"

#include "data/rules/game_rules.h"

namespace TableCompiler {
namespace {

template <class... Tables>
void CheckKeysAreUnique(Checker& check) {
    const auto checkTable = [&](const auto& rows) {
        // The set is new for each table, so two tables may use the same key. Within a table the
        // first row keeps the key and each later one is reported, under the name of the table's
        // first field.
        std::set<int32_t> keys;
        for (const auto& row : rows) {
            const std::string& keyColumn = row.GetDescriptor()->field(0)->name();
            check.Require(keys.insert(TableSet::KeyOf(row)).second, row, keyColumn.c_str(), "is taken already");
        }
    };
    (checkTable(check.Rows<Tables>()), ...);
}

// The rows must also stand in order, and a repeated id breaks the count like a gap does.
template <class Table>
void CheckIdsCountFromOne(Checker& check) {
    int32_t expected = 1;
    for (const auto& row : check.Rows<Table>()) {
        check.Require(row.id() == expected, row, "id", fmt::format("leaves a gap: {} comes next", expected));
        // Counting goes on from the id that was found, so one gap gives one complaint: 1, 2, 4, 5
        // reports only the 4.
        expected = row.id() + 1;
    }
}

// Each row states both its own cost and the sum so far, and the two must agree. Level 1 is where a
// card starts, so its cost is left out: costs of 50 and 70 for levels 2 and 3 need sums of 0, 50
// and 120.
template <class Table>
void CheckCardLevels(Checker& check, int32_t topLevel) {
    CheckIdsCountFromOne<Table>(check);
    check.CodeNeeds<Table>(topLevel);
    int64_t total = 0;
    for (const auto& row : check.Rows<Table>()) {
        if (row.id() > 1) check.InRange(row, "need_exp", 1);
        total += row.id() > 1 ? row.need_exp() : 0;
        check.Require(row.need_total_exp() == total, row, "need_total_exp", fmt::format("the sum is {}", total));
        // The sum goes on from what the row states, so one wrong sum is not reported again on the
        // rows after it.
        total = row.need_total_exp();
    }
}

void CheckLevels(Checker& check) {
    CheckIdsCountFromOne<Config::exp>(check);
    check.CodeNeeds<Config::exp>(1);
    for (const auto& row : check.Rows<Config::exp>()) check.InRange(row, "need_exp", 1);
    CheckCardLevels<Config::hero_exp>(check, GameRules::KMaxHeroLevel);
    CheckCardLevels<Config::gear_exp>(check, GameRules::KMaxGearLevel);
}

void CheckSkills(Checker& check) {
    for (const auto& skill : check.Rows<Config::skill>()) {
        // A child of 0 means none. One that names a missing row is reported here, and NoCycle then
        // passes over it.
        for (const Checker::Column child : {"child1", "child2", "child3"}) check.MayName<Config::skill>(skill, child);
        check.NoCycle<Config::skill>(skill, {"child1", "child2", "child3"});
        check.HasText(skill, "name");
        // Leader skills and combined skills put their descriptions together themselves.
        if (!skill.is_leader() && skill.child1() <= 0) check.HasText(skill, "des");
        for (const Checker::Column column :
             {"round_nums", "ms_atk", "ms_damage", "ms_direct_damage", "ms_rec", "ms_hp", "ms_max_hp"}) {
            check.NotEmpty(skill, column);
        }
    }
}

// A "#{KEY}" inside a text shows that key's text, or the bare key when it has none.
void CheckReferences(Checker& check, const Checker::Row& row, Checker::Column column, std::string_view text) {
    // The search goes on just behind the opening, not behind the closing brace, so an opening
    // inside another key is found as well.
    for (size_t open = text.find("#{"); open != std::string_view::npos; open = text.find("#{", open + 2)) {
        const size_t close = text.find('}', open);
        // Without a closing brace after this opening, no later one can be closed either.
        if (close == std::string_view::npos) return;
        // In "#{GOLD}" the brace closes at 6, so the key is the 6 - 0 - 2 = 4 characters from
        // index 2.
        const std::string_view key = text.substr(open + 2, close - open - 2);
        if (!key.empty()) check.HasText(row, column, std::string(key));
    }
}

void CheckTexts(Checker& check) {
    for (const auto& text : check.Rows<Config::string_resource>()) {
        // These names follow the spelling of the schema, since the lookup by name heeds case,
        // whereas the generated accessors are in lower case.
        for (const Checker::Column column : {"Key", "En", "ZhCn"}) check.NotEmpty(text, column);
        CheckReferences(check, text, "En", text.en());
        CheckReferences(check, text, "ZhCn", text.zhcn());
    }
}

}  // namespace

void CheckTables(const TableSet& tables, Report& report) {
    using namespace Config;
    Checker check(tables, report);
    CheckKeysAreUnique<battle, campaign, chest, consts, event_goods, event_shops, item, loots, normal_mail, pve_energy,
                       scheduler, shop, skill, version_table>(check);
    CheckIdsCountFromOne<nations>(check);
    check.CodeNeeds<version_table>(1);
    CheckLevels(check);
    CheckSkills(check);
    CheckTexts(check);
    CheckItems(check);
    CheckStages(check);
    CheckShops(check);
}

}  // namespace TableCompiler
