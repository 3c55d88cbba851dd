#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/table_set.h"
#include "messages/msg.pb.h"

// What is on offer when. All of it follows from the clock alone, so it is the same for every player and needs no
// saving.
namespace Server::Schedule {

inline constexpr int64_t KMinute = 60;
inline constexpr int64_t KHour = 60 * KMinute;
inline constexpr int64_t KDay = 24 * KHour;

// When the stores are stocked anew.
int64_t StockEnd(int64_t now);
// When the timed packs start again from their first tier.
int64_t TimedPackEnd(int64_t now);

bool IsBasePack(int32_t chestId);
// Every chest group that is neither a base pack nor a gift of the guide.
std::vector<int32_t> TimedPackGroups(const TableSet& tables);

Msg::BattleActivity ActivityAt(const Config::campaign::Record& campaign, int64_t now);
Msg::BattleActivities ActivitiesAt(const TableSet& tables, int64_t now);

}  // namespace Server::Schedule
