#pragma once

#include <random>
#include <vector>

#include "data/tables/table_set.h"
#include "messages/msg.pb.h"

namespace Server {

using Amounts = std::vector<Msg::AwardItem>;

// The experience, gold and drops of one won battle, each thing listed once.
Amounts DrawBattleRewards(const TableSet& tables, const Config::battle::Record& battle, std::mt19937& random);

// The contents of one chest, one entry for each card of the opening show.
Amounts DrawChestContents(const TableSet& tables, const Config::chest::Record& chest, std::mt19937& random);

// Adds to the entry of the same thing, or appends one.
void AddUp(Amounts& amounts, const Msg::AwardItem& amount);

}  // namespace Server
