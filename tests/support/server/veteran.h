#pragma once

#include <cstdint>

#include "data/tables/table_set.h"
#include "messages/msg.pb.h"

namespace Support {

// The tables that came with the program, loaded once and apart from the game's own.
const TableSet& BuiltInTables();

// The least experience of a player of this rank.
int32_t ExpOfRank(int32_t rank);

// Appends a card under an id that the record does not use yet.
Msg::Item& AddCard(Msg::RoleInfo& record, int32_t staticId, int32_t level = 1, int32_t awakenLevel = 0);

// A record for LocalServer::InstallPlayer, on which every screen has something to show:
// - rank 22, so three relic slots are open; the guide is done and the first rename made;
// - plenty of gold and gems, and of every catalyst and loot;
// - over 60 heroes (every line, with duplicates and every star), over 20 relics and a scroll;
// - teams 0 and 1 are full and strong, and team 0 has three relics; team 2 has no leader; the rest are empty;
// - the main campaign is won up to stage 3-3 with mixed stars, and so are the first two stages of every other.
// It has no clan and no friends.
Msg::RoleInfo VeteranRecord();

}  // namespace Support
