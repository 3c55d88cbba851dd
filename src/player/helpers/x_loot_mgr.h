#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/tables/rows.h"

// Where each item can be found. Built once a run, from the tables as they are at the first login.
class XLootMgr {
public:
    static XLootMgr& Instance();

    void Reload();

    // The stages that can drop the item, in table order.
    std::vector<BattleRow> GetLootBattleSource(int32_t itemStaticId) const;

    void DebugPrint() const;

private:
    void DealBattle(const Config::battle::Record& battle);

    std::map<int32_t, std::vector<int32_t>> mItemBattleSource;
};
