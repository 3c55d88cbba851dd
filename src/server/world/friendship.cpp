/*
 * Keeps the two sides of a friendship in step: each record gets the other's id, and each player is
 * pushed the other's card. Befriend checks neither room nor an existing friendship, so its callers
 * must do so first.
 */
#include "server/world/friendship.h"

#include "server/world/lists.h"
#include "server/world/views.h"

namespace Server::Friendship {
namespace {

void AddToFriends(Context& context, Saved::Player& player, const Saved::Player& newFriend) {
    DropRequestFrom(player, newFriend);
    player.add_friend_ids(newFriend.info().id());
    Msg::NewFriendNotify push;
    *push.mutable_newfriend() = View::Card(context, newFriend);
    context.PushTo(player.info().id(), push);
}

}  // namespace

// With 31 friends a player still has room for one more; with 32 there is none.
bool HasRoomForFriend(const Saved::Player& player) {
    return player.is_resident() || player.friend_ids_size() < KMaxFriends;
}

bool HasRequestFrom(const Saved::Player& player, const Saved::Player& asker) {
    return FindBy(player.friend_requests(), &Msg::RequestItem::roleid, asker.info().id()) != nullptr;
}

void DropRequestFrom(Saved::Player& player, const Saved::Player& asker) {
    EraseBy(*player.mutable_friend_requests(), &Msg::RequestItem::roleid, asker.info().id());
}

void Befriend(Context& context, Saved::Player& first, Saved::Player& second) {
    AddToFriends(context, first, second);
    AddToFriends(context, second, first);
}

}  // namespace Server::Friendship
