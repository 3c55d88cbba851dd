#pragma once

#include <cstdint>

#include "data/tables/table_set.h"
#include "messages/msg.pb.h"

namespace Server {

// Brings a record up to date: adds every part that a client expects and that is missing, refills the energies, and
// renews the timed packs and the stores' stock. Doing it again at the same time changes nothing.
void BringUpToDate(const TableSet& tables, int64_t now, Msg::RoleInfo& info);

// Adds what has come back since the last refill, and starts or stops the countdown to the next.
void Refill(Msg::Energy& energy, int64_t now);

}  // namespace Server
