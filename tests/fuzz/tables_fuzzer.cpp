// The input is the number of a table and then its file. It is taken in as a download is, and its rows are put to use.

#include "data/cfg_mgr.h"
#include "data/rules/drops.h"
#include "data/rules/game_rules.h"
#include "data/rules/growth.h"
#include "data/skills/skill_factory.h"
#include "framework/text/translator.h"
#include "fuzz/fuzzing.h"
#include "support/server/mangler.h"

namespace {

std::string_view TableOf(std::string_view input) {
    // The cast keeps bytes above 127 from becoming negative, and the remainder gives any byte a
    // table. The input must not be empty; both callers check that first.
    return TableSet::KNames[static_cast<uint8_t>(input.front()) % TableSet::KNames.size()];
}

// Builds a card from the row at the lowest and the highest level and runs the rules over it. The
// results are dropped, since the point is that the calculations get through whatever numbers the
// row holds.
void UseItem(const TableSet& tables, const Config::item::Record& row) {
    for (const int32_t level : {1, GameRules::KMaxHeroLevel}) {
        Msg::Item card;
        card.set_static_id(row.id());
        card.set_type(static_cast<Msg::TItemType>(row.item_type()));
        card.set_powerup_level(level);
        GameRules::StatsOf(row, card);
        GameRules::GetSellInfo(row, card);
        GameRules::MaxLevelOfStaticItem(row);
        // The card is fed to itself, which saves making a second one, and the experience it yields
        // goes into the level calculation below.
        const Growth::FeedExp exp = Growth::GetHeroOrGearExpProvided(tables, card, {&card, 1}, std::array{row.id()});
        Growth::GetUpToLevel(tables, card, exp.mTotal);
        Growth::GetHeroOrGearNextExp(tables, card);
        Growth::GetAwakenMoney(tables, card);
        Growth::GetEvolveMoney(tables, card);
    }
}

void UseSkill(const SkillRow& row) {
    const SkillPtr skill = SkillFactory::Instance().CreateSkill(row);
    if (!skill) return;
    skill->GetName();
    skill->GetDesc();
    skill->GetLeaderDesc();
}

// Every few rows of a big table, which is a built-in one; all of a small one.
template <class Table, class Use>
void ForRows(const TableSet& tables, Use use) {
    constexpr size_t KMostRows = 16;
    const auto rows = tables.Rows<Table>();
    // Ten rows give a step of 1, so all are used. A hundred give a step of 7, so 15 are used, from
    // index 0 to 98. The count does not go above 16, however long the table is.
    for (size_t index = 0; index < rows.size(); index += 1 + rows.size() / KMostRows) use(rows[index]);
}

void UseTables(const TableSet& tables) {
    ForRows<Config::item>(tables, [&](const auto& row) { UseItem(tables, *row); });
    ForRows<Config::battle>(tables, [&](const auto& row) { Drops::ItemsOfBattle(tables, *row); });
    ForRows<Config::campaign>(tables, [](const auto& row) { GameRules::StarsByCampaign(*row); });
    ForRows<Config::skill>(tables, UseSkill);
    ForRows<Config::string_resource>(tables, [](const auto& row) { LM::Format(row->key(), 1, "two"); });
    // Both ends of the range of experience, and a value between them.
    for (const int32_t exp : {0, 1000, INT32_MAX}) Growth::CalLevelAndExp(tables, exp);
}

class TablesFuzzer {
public:
    TablesFuzzer() { CfgMgr::SupplyTranslator(); }

    void Run(std::string_view name, std::string_view bytes) {
        // A table that is turned down leaves nothing to use or to put back.
        if (!CfgMgr::SaveTable(name, bytes)) return;
        Reload(name);
        UseTables(CfgMgr::Tables());
        // The fuzzer lasts from input to input, so the saved file is removed and the table loaded
        // again. Otherwise the rows of this input would still be in use for the next one.
        std::filesystem::remove(CfgMgr::path() / name);
        Reload(name);
    }

private:
    static void Reload(std::string_view name) {
        CfgMgr::ReloadTable(name);
        // The translator has to load its texts again whenever their table changes, both when the
        // input comes in and when it is taken out.
        if (name == "string_resource") Obrim::Translator::Instance().ReloadLanguage();
    }

    Fuzzing::Sandbox mSandbox;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = Fuzzing::AsBytes(data, size);
    if (!input.empty()) Fuzzing::Lasting<TablesFuzzer>().Run(TableOf(input), input.substr(1));
    return 0;
}

// Every other time a cell is changed, so that the table still parses.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    const std::string input(Fuzzing::AsBytes(data, size));
    const auto table = input.empty() || seed % 2 == 0 ? nullptr : TableSet::NewTable(TableOf(input));
    // With an even seed, an empty input or bytes that do not parse there is no table to change, so
    // libFuzzer changes the bytes.
    if (!table || !table->ParseFromString(input.substr(1))) return LLVMFuzzerMutate(data, size, maxSize);
    Support::Mangler(seed).Spoil(*table);
    // The first byte is put back unchanged, so the spoiled rows still go to the table they were
    // made for.
    return Fuzzing::Replace(data, size, maxSize, input.front() + table->SerializeAsString());
}
