#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/rules/game_rules.h"
#include "data/tables/table_set.h"

// What can drop where. The where-to-get lines and the checks of the tables both read it from here.
namespace Drops {

// The ids of every item that a stage can drop, at each star that it can drop at, without repeats.
std::vector<int32_t> ItemsOfBattle(const TableSet& tables, const Config::battle::Record& battle);

// The weight of each star in a draw from the group, which picks a star by these weights and then one of the group's
// items at that star, each as likely as the others. A star at which the group holds no item weighs nothing.
std::array<int32_t, GameRules::KMaxStar> StarWeights(const TableSet& tables, const Config::loots::Record& group);

// The text that tells the odds of a pack's drop-rate page, for all the tiers of its group.
std::string PackOddsKey(int32_t groupId);

}  // namespace Drops
