#pragma once

#include "server/world/context.h"

// Whom the actor may take into a battle. A supporter rests for a while after each battle at the actor's side.
namespace Server::Supporters {

bool IsResting(const Context& context, int64_t supporterId);
void SendToRest(Context& context, int64_t supporterId);

// The client lists friends and clan members by itself.
bool IsAcquainted(const Context& context, int64_t playerId);

// A few strangers of about the actor's rank. At least one of them is not resting: no stage starts without one.
std::vector<int64_t> Offer(Context& context);

}  // namespace Server::Supporters
