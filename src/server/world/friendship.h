#pragma once

#include "server/world/context.h"

// Who is friends with whom, and who has asked. Each side of a friendship keeps the other's id.
namespace Server::Friendship {

inline constexpr int KMaxFriends = 32;

// Residents are there for everyone.
bool HasRoomForFriend(const Saved::Player& player);
bool HasRequestFrom(const Saved::Player& player, const Saved::Player& asker);
void DropRequestFrom(Saved::Player& player, const Saved::Player& asker);

// Also drops the requests between them, and tells each of the other.
void Befriend(Context& context, Saved::Player& first, Saved::Player& second);

}  // namespace Server::Friendship
