/*
 * Serves the friend list and the requests for friendship. A friendship stands in both players'
 * lists, so it is checked, made and ended on both sides. A pending request is kept only with the
 * player who was asked, and stays there until it is accepted or declined. Players affected by
 * another's action are told through PushTo.
 */
#include "server/requests/routes.h"
#include "server/world/friendship.h"
#include "server/world/lists.h"
#include "server/world/refusal.h"
#include "server/world/views.h"

namespace Server {
namespace {

using Friendship::Befriend;
using Friendship::DropRequestFrom;
using Friendship::HasRequestFrom;
using Friendship::HasRoomForFriend;

// Limits the requests waiting with one player, whoever sent them.
constexpr int KMaxFriendRequests = 50;

// Both lists must have room, since each side gains an entry. The actor's own full list is reported
// before the other's.
void RequireRoomForFriendship(const Saved::Player& actor, const Saved::Player& other) {
    Require(!Contains(actor.friend_ids(), other.info().id()), TRefusal::EAlreadyFriends);
    Require(HasRoomForFriend(actor), TRefusal::EFriendListFull);
    Require(HasRoomForFriend(other), TRefusal::EOtherListFull);
}

// Handles one side only, so ending a friendship takes two calls with the players swapped. The push
// goes to the owner of the list and names the friend who is gone.
void RemoveFromFriends(Context& context, Saved::Player& player, int64_t friendId) {
    EraseBy(*player.mutable_friend_ids(), std::identity(), friendId);
    Msg::DelFriendNotify push;
    push.set_id(friendId);
    context.PushTo(player.info().id(), push);
}

void ListFriends(Context& context, const Msg::FriendListR&, Msg::FriendListA& answer) {
    Msg::RoleBriefInfoList& friends = *answer.mutable_friends();
    for (const int64_t id : context.Actor().friend_ids()) {
        *friends.add_briefinfos() = View::Card(context, context.mRecords.Player(id));
    }
}

void ListFriendRequests(Context& context, const Msg::RequestListR&, Msg::RequestListA& answer) {
    for (const Msg::RequestItem& request : context.Actor().friend_requests()) {
        *answer.add_requests() = View::FriendRequest(context, request);
    }
}

void AskForFriendship(Context& context, const Msg::ReqAddFriendR& request, Msg::ReqAddFriendA&) {
    Saved::Player& player = context.Actor();
    Saved::Player& other = context.OtherPlayer(request.destid());
    RequireRoomForFriendship(player, other);
    // Asking someone who has already asked counts as agreement, so the two become friends without
    // a second request.
    if (HasRequestFrom(player, other)) return Befriend(context, player, other);

    // The arguments are swapped here: this looks for the actor's own request waiting with the
    // other player.
    Require(!HasRequestFrom(other, player), TRefusal::EAlreadyAsked);
    // With 49 waiting, one more is taken; with 50 it is refused.
    Require(other.friend_requests_size() < KMaxFriendRequests, TRefusal::EOtherListFull);
    Msg::RequestItem& pending = *other.add_friend_requests();
    pending.set_roleid(context.mActorId);
    pending.set_reqstartunix(context.mNow);
    context.PushTo(request.destid(), View::FriendRequest(context, pending));
}

void AnswerFriendRequest(Context& context, const Msg::DealRequestEventR& request, Msg::DealRequestEventA& answer) {
    // Filled in before the checks, so that even a refused answer says which request it belongs to.
    answer.set_type(request.type());
    answer.set_reqroleid(request.reqroleid());
    answer.set_opt(request.opt());
    Saved::Player& player = context.Actor();
    Saved::Player& asker = context.OtherPlayer(request.reqroleid());
    Require(HasRequestFrom(player, asker), TRefusal::ENoSuchRequest);

    if (request.opt() == Msg::ERO_Agree) {
        // Checked again, because either list may have filled up since the request was made. A
        // refusal here comes before Befriend, so the request is still there to be answered later.
        RequireRoomForFriendship(player, asker);
        Befriend(context, player, asker);
        answer.set_errstr(TextIn(context.mTables, context.mLanguage, "FRIEND_REQUEST_ACCEPTED"));
    } else {
        // An unknown option is refused before the request is dropped.
        Require(request.opt() == Msg::ERO_Disagree, TRefusal::EBadRequest);
        DropRequestFrom(player, asker);
        answer.set_errstr(TextIn(context.mTables, context.mLanguage, "FRIEND_REQUEST_DECLINED"));
    }
}

// A one-way message without an answer. The actor learns of the result by the same push as the
// former friend.
void EndFriendship(Context& context, const Msg::ReqDelFriendR& request) {
    Require(Contains(context.Actor().friend_ids(), request.destid()), TRefusal::ENoSuchPlayer);
    RemoveFromFriends(context, context.Actor(), request.destid());
    RemoveFromFriends(context, context.OtherPlayer(request.destid()), context.mActorId);
}

}  // namespace

void AddFriendRoutes(Routes& routes) {
    routes.Add(ListFriends);
    routes.Add(ListFriendRequests);
    routes.Add(AskForFriendship);
    routes.Add(AnswerFriendRequest);
    routes.Add(EndFriendship);
}

}  // namespace Server
