#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "player/record.h"

// The small values that XRole takes and gives.

class ItemDynamicData;
using ItemDynamicDataPtr = std::shared_ptr<ItemDynamicData>;

enum class TSortType { IDOrder, Power, Affinity, Attack, Health, Level, Rarity, Recovery };
enum class TSortOrder { EAsc, EDesc };
using ItemFilter = std::function<bool(const Msg::Item&)>;

// What a tap on another player's card does: open the profile, or start the battle with that supporter.
enum class THeroGridType { ENone, EFriend, EAssistFighting };

inline constexpr int KFormationCount = 6;
inline constexpr int KFormationSlots = 5;
using SlotIds = google::protobuf::RepeatedField<int32_t>;
// The heroes or the relics of every team, slot by slot; 0 is an empty slot.
using FormationIds = std::vector<std::vector<int32_t>>;

// A stage of a campaign. Sections and levels count from 1.
struct LevelInfo {
    int32_t mSection = 0;
    int32_t mLevel = 0;
    int32_t mBattleId = 0;

    bool operator==(const LevelInfo&) const = default;
};

// The squad that is about to fight.
struct BattleFormationInfo {
    FormationPtr formation;
    // The team's heroes in slot order, each with the stats of all its relics added; then the supporter's hero.
    std::vector<ItemDynamicDataPtr> heroItems;
    // These four leave the supporter out. "Def" is hit points.
    int32_t teamAtk = 0;
    int32_t teamDef = 0;
    int32_t teamCardNums = 0;
    int32_t teamCarTotalStar = 0;
    int32_t allyAtk = 0;
    int32_t allyDef = 0;
};
