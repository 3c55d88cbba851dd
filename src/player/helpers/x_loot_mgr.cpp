/*
 * Builds an index from each item to the stages that can drop it, so that a lookup need not go
 * through all battles. Reload fills the index from the battle table through DealBattle, and the
 * first call of Instance does this before handing the object out.
 */
#include "player/helpers/x_loot_mgr.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "data/cfg_mgr.h"
#include "data/rules/drops.h"
#include "framework/debug/xdebug.h"

XLootMgr& XLootMgr::Instance() {
    static PerRun<std::optional<XLootMgr>> sInstance;
    if (!*sInstance) sInstance->emplace().Reload();
    return **sInstance;
}

void XLootMgr::Reload() {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    // Emptied first, so a second call does not keep stages that the tables no longer list.
    mItemBattleSource.clear();
    for (const BattleRow& battle : CfgMgr::Tables().Rows<Config::battle>()) DealBattle(*battle);
    const auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start);
    XDebug::LogWarningFormat("LootMgrReload elapsed milli:{0}", elapsed.count());
}

void XLootMgr::DealBattle(const Config::battle::Record& battle) {
    for (const int32_t itemId : Drops::ItemsOfBattle(CfgMgr::Tables(), battle)) {
        std::vector<int32_t>& battleIds = mItemBattleSource[itemId];
        // A stage may name the same item more than once, but is listed once.
        if (std::ranges::count(battleIds, battle.id()) == 0) battleIds.push_back(battle.id());
    }
}

std::vector<BattleRow> XLootMgr::GetLootBattleSource(int32_t itemStaticId) const {
    std::vector<BattleRow> battles;
    // Uses find because operator[] would add an empty entry for an unknown item. Such an item
    // gives an empty list.
    const auto sources = mItemBattleSource.find(itemStaticId);
    if (sources == mItemBattleSource.end()) return battles;
    for (const int32_t battleId : sources->second) {
        // A later login may have brought a table without this stage.
        if (BattleRow battle = CfgMgr::GetRecordById<Config::battle>(battleId)) battles.push_back(std::move(battle));
    }
    return battles;
}

void XLootMgr::DebugPrint() const {
    for (const auto& [itemId, battleIds] : mItemBattleSource) {
        XDebug::LogWarning(fmt::format("{}: {}", itemId, fmt::join(battleIds, ", ")));
    }
}
