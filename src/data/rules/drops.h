#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/table_set.h"

// What can drop where. The where-to-get lines and the checks of the tables both read it from here.
namespace Drops {

// The ids of every item that a stage can drop, at each star that it can drop at, without repeats.
std::vector<int32_t> ItemsOfBattle(const TableSet& tables, const Config::battle::Record& battle);

}  // namespace Drops
