/*
 * Keeps the friend list and the inbox of other players' requests, and sends the requests that
 * concern them. Answers replace a list as a whole, while pushes add or remove single entries and
 * then notify listeners. Adding a friend links the two lists: the new friend's card goes into one,
 * and a pending request of the same player leaves the other.
 */
#include <algorithm>

#include "framework/text/translator.h"
#include "player/request.h"
#include "ui/effects/animation_effect.h"

// ---- The friend list

BriefInfoPtr XRole::GetRoleBriefInfoByRoleInfoID(int64_t id) const {
    return FindLastCard(mRoleBriefInfoArry, id);
}

void XRole::SortFriendArry() {
    // Latest logout first; the sort is stable, so cards with equal times keep the order of the
    // answer.
    std::ranges::stable_sort(mRoleBriefInfoArry, std::greater(), &Msg::RoleBriefInfo::lastlogouttime);
}

// Gives the position just behind the last idle card, ready for an insert: with idle, idle, offline
// it is 2. With no idle card the search ends at rend(), and the result is 0.
int XRole::GetFindLastFriendEroleIdle() const {
    const auto isOnline = [](const BriefInfoPtr& card) { return card->status() == Msg::ERoleIdle; };
    const auto lastOnline = std::find_if(mRoleBriefInfoArry.rbegin(), mRoleBriefInfoArry.rend(), isOnline);
    return static_cast<int>(mRoleBriefInfoArry.rend() - lastOnline);
}

void XRole::InsertOrAddToList(BriefInfoPtr card) {
    const bool isOffline = card->status() == Msg::ERoleOffline;
    // Any status but offline counts as online here, and goes behind the last idle card.
    const auto place = isOffline ? mRoleBriefInfoArry.end() : mRoleBriefInfoArry.begin() + GetFindLastFriendEroleIdle();
    mRoleBriefInfoArry.insert(place, std::move(card));
}

void XRole::AddRoleBriefInfo(BriefInfoPtr card) {
    // Only a card that is equal in every field is dropped. One with the same id and, say, another
    // status is inserted beside the old one.
    if (FindEqual(mRoleBriefInfoArry, *card) == mRoleBriefInfoArry.end()) InsertOrAddToList(std::move(card));
}

void XRole::DelRoleBriefInfoByID(int64_t id) {
    // Erases every card with this id, since a player may be listed twice.
    const size_t removed =
        std::erase_if(mRoleBriefInfoArry, [id](const BriefInfoPtr& card) { return card->id() == id; });
    // The toast is only for a removal that this player asked for through ReqDelFriend. Clearing
    // mDelID keeps a later removal of the same id silent.
    if (removed == 0 || id != mDelID) return;
    mDelID = KNoFriend;
    AnimationEffect::ShowTips(LM::Get("HAS_DISMISS_FRIEND"));
}

Task XRole::IE_ReqFriendList(int32_t version, Reply<Msg::FriendListA> reply) {
    Msg::FriendListR request;
    request.set_version(version);
    const auto apply = [this](const Msg::FriendListA& answer) {
        // The cards are new copies, so a card held from before keeps its old values.
        mRoleBriefInfoArry = CopiesOf(answer.friends().briefinfos());
        SortFriendArry();
    };
    return Request(request, std::move(reply), {.mApply = apply});
}

void XRole::AddFriend(int64_t destId, bool isBattleReq, Reply<Msg::ReqAddFriendA> reply) {
    // An ordinary request needs a positive id, and fails at once without being sent. A battle
    // request goes out even with an id of 0.
    if (destId <= 0 && !isBattleReq) return reply.Fail(TFailure::ENotSent);
    StartTask(IE_ReqAddFriend(destId, isBattleReq, std::move(reply)));
}

Task XRole::IE_ReqAddFriend(int64_t destId, bool isBattleReq, Reply<Msg::ReqAddFriendA> reply) {
    Msg::ReqAddFriendR request;
    request.set_destid(destId);
    const auto confirm = [](const auto&) { AnimationEffect::ShowTips(LM::Get("ADD_REQ_OK")); };
    // For a battle request, a refusal still gives the Reply its success call and the player the
    // confirming toast. This has to be a step for any answer, because mApply and mAfterReply are
    // skipped when `err` is not 0.
    const auto overlookRefusal = [isBattleReq, reply, confirm](const Msg::ReqAddFriendA& answer) {
        if (!isBattleReq || answer.err() == 0) return;
        reply.Succeed(answer);
        confirm(answer);
    };
    return Request(request, std::move(reply), {.mOnAnyAnswer = overlookRefusal, .mAfterReply = confirm});
}

// The list changes when the push arrives.
void XRole::ReqDelFriend(int64_t friendId) {
    Msg::ReqDelFriendR request;
    request.set_destid(friendId);
    Send(request);
    // Remembered so that DelRoleBriefInfoByID can tell this removal from one that the other player
    // caused.
    mDelID = friendId;
}

void XRole::HandleNewFriendNotify(const Msg::NewFriendNotify& push) {
    if (!push.has_newfriend()) return;
    const BriefInfoPtr card = CopyOf(push.newfriend());
    AddRoleBriefInfo(card);
    AnimationEffect::ShowTips(LM::Format("BEEN_FRIEND_WITH", Text::Literal(card->name())));
    Stamp(NotificationMsg::NewFriend);
    // `pending` shares ownership of the event, so the reference passed on stays valid while the
    // list drops its own handle.
    if (const RequestEventPtr pending = HaveReqFriendByID(card->id())) RemoveReqFriend(*pending);
    Post(NotificationMsg::NewFriend, NewFriend(*card));
    mOnInboxChanged();
}

// Listeners are told even when no card had this id.
void XRole::HandleDelFriendNotify(const Msg::DelFriendNotify& push) {
    DelRoleBriefInfoByID(push.id());
    Stamp(NotificationMsg::DelFriend);
    Post(NotificationMsg::DelFriend, DelFriend(push.id()));
}

// ---- Requests of other players

RequestEventPtr XRole::HaveReqFriendByID(int64_t id) const {
    const auto found = std::ranges::find(mRequstList, id, [](const auto& event) { return event->briefinfo().id(); });
    return found == mRequstList.end() ? nullptr : *found;
}

bool XRole::HaveReqFriendByType(Msg::TRequestType type) const {
    return std::ranges::find(mRequstList, type, &Msg::RequestEvent::type) != mRequstList.end();
}

// A request is shown, found and answered by its sender's card, so one without a card is dropped.
void XRole::AddReqFriend(RequestEventPtr event) {
    if (event->has_briefinfo()) mRequstList.push_back(std::move(event));
}

void XRole::RemoveReqFriend(const Msg::RequestEvent& event) {
    // Compares whole events, because one sender may have several requests in the list and only the
    // given one should go. Of two equal events, one call removes the first.
    if (const auto found = FindEqual(mRequstList, event); found != mRequstList.end()) mRequstList.erase(found);
}

Task XRole::IE_RequestList(int32_t version, Reply<Msg::RequestListA> reply) {
    Msg::RequestListR request;
    request.set_version(version);
    const auto apply = [this](const Msg::RequestListA& answer) {
        mRequstList.clear();
        // Goes through AddReqFriend, so events without a card are left out here as well.
        for (const Msg::RequestEvent& event : answer.requests()) AddReqFriend(CopyOf(event));
        Post(NotificationMsg::REQFRIENDLIST);
    };
    return Request(request, std::move(reply), {.mApply = apply});
}

void XRole::DealRequestEvent(const Msg::RequestEvent& event, Msg::TRequestOpt opt,
                             Reply<Msg::DealRequestEventA> reply) {
    StartTask(IE_DealRequestEvent(event, opt, std::move(reply)));
}

Task XRole::IE_DealRequestEvent(const Msg::RequestEvent& event, Msg::TRequestOpt opt,
                                Reply<Msg::DealRequestEventA> reply) {
    Msg::DealRequestEventR request;
    request.set_type(event.type());
    request.set_reqroleid(event.briefinfo().id());
    request.set_opt(opt);
    // Runs when the message is sent, so the inbox reacts without waiting for the server, and the
    // Reply gets an empty answer. The event is captured by value because the caller's reference
    // may be gone by then.
    const auto removeAtOnce = [this, event, reply] {
        RemoveReqFriend(event);
        mOnInboxChanged();
        reply.Succeed({});
    };
    // On success the text is a sentence, not a key.
    const auto confirm = [](const Msg::DealRequestEventA& answer) { AnimationEffect::ShowTips(answer.errstr()); };
    return Request(request, std::move(reply), {.mOnSent = removeAtOnce, .mAfterReply = confirm});
}

void XRole::HandleRequestEvent(const Msg::RequestEvent& push) {
    // Checked here as well as in AddReqFriend, so that a request which would not be listed is not
    // announced either.
    if (!push.has_briefinfo()) return;
    AddReqFriend(CopyOf(push));
    Stamp(NotificationMsg::REQFRIENDEVENT);
    Post(NotificationMsg::REQFRIENDEVENT, ReqFriendEvent(push));
    mOnInboxChanged();
}

// ---- Other players

void XRole::ReqOtherRoleInfo(int64_t id, const std::string& name, Reply<Msg::OtherRoleInfoA> reply) {
    StartTask(IE_ReqOtherRoleInfoR(id, name, std::move(reply)));
}

Task XRole::IE_ReqOtherRoleInfoR(int64_t id, const std::string& name, Reply<Msg::OtherRoleInfoA> reply) {
    Msg::OtherRoleInfoR request;
    request.set_id(id);
    request.set_name(name);
    // Nothing is stored: the role goes out with the notification, and then to the Reply.
    const auto announce = [this](const Msg::OtherRoleInfoA& answer) {
        Post(NotificationMsg::OTHERROLEINFO, ::OtherRoleInfo(answer.roleinfo()));
    };
    return Request(request, std::move(reply), {.mApply = announce});
}
