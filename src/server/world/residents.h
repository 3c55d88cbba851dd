#pragma once

#include "server/world/context.h"

// The players that the server plays itself, so that someone who plays alone has supporters, friends and guilds. They
// are never online and agree to whatever they are asked.
namespace Server::Residents {

// Fills an empty database with them and with their clans, one of each join type.
void Settle(Context& context);

// One of them greets each new player.
void AskToBeFriends(Context& context, Saved::Player& newcomer);

// The leader of the clan that nobody can join unasked invites each player who becomes old enough for a clan.
void InviteToClan(Context& context, Saved::Player& player);

}  // namespace Server::Residents
