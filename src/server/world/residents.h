#pragma once

#include "server/world/context.h"

// The players that the server plays itself, so that someone who plays alone has supporters, friends and guilds. They
// are never online and agree to whatever they are asked; a friend request takes them a moment, as it takes a person.
namespace Server::Residents {

// Fills an empty database with them and with their clans, one of each join type.
void Settle(Context& context);

// How long a friend request waits for a resident's answer: the sender has read that it went off before the friendship
// is announced.
inline constexpr int64_t KFriendAnswerDelay = 5;

// One of them greets each new player.
void AskToBeFriends(Context& context, Saved::Player& newcomer);

// The leader of the clan that nobody can join unasked invites each player who becomes old enough for a clan.
void InviteToClan(Context& context, Saved::Player& player);

// Accepts the friend requests that have waited long enough. A sender who has meanwhile run out of room is turned down.
void AnswerFriendRequests(Context& context);

}  // namespace Server::Residents
