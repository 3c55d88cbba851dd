/*
 * Reads and edits the clan inside the player record, and sends the clan requests. Readers hand out
 * live handles into the record; edits that take a part out retire it, so that a held row stays
 * readable. Some requests only pass their answer to the Reply, some apply it to the record before
 * the Reply runs, and the rest leave the record alone until a push brings the change.
 */
#include <algorithm>

#include "framework/text/translator.h"
#include "player/request.h"
#include "ui/effects/animation_effect.h"

// An edit of a part of the clan that the record lacks is skipped.

ClanPtr XRole::Clan() const {
    // Without a clan this is a detached empty message: reads find nothing, and whatever is written
    // to it is lost with the handle. The mutable accessor is avoided because it would create a
    // clan in the record.
    return Record()->has_clan() ? Record().Hold(Record()->clan()) : std::make_shared<Msg::Clan>();
}

// Without a clan the const accessors lead to an empty default message, so the result is an empty
// list.
BriefInfoList XRole::ClanMembers() const {
    return RowsOf(RoleInfo(), Record()->clan().members().briefinfos());
}

bool XRole::IsLeaderOrViceLeader() const {
    const auto isPlayerInCharge = [id = Record()->id()](const BriefInfoPtr& member) {
        return member->id() == id && (member->title() == Msg::ELeader || member->title() == Msg::EViceLeader);
    };
    // A false result comes with a toast, so a call made only to decide what to draw would show one
    // too.
    if (HasClan() && std::ranges::any_of(ClanMembers(), isPlayerInCharge)) return true;
    AnimationEffect::ShowTips(Obrim::Translator::Get("INSUFFICIENT_PRIVILEGES", "Insufficient privileges"));
    return false;
}

BriefInfoPtr XRole::GetClanMember(int64_t id) const {
    return HasClan() ? FindLastCard(ClanMembers(), id) : nullptr;
}

int XRole::IndexInClan(int64_t roleId) const {
    return IndexOf(Record()->clan().members().briefinfos(), &Msg::RoleBriefInfo::id, roleId);
}

void XRole::ChangeLeader(int64_t destId) {
    for (const BriefInfoPtr& member : ClanMembers()) {
        // Demoting comes first; in the other order a row just promoted would lose the title at
        // once. With A leading and B as destId, A ends as vice leader and B as leader. If destId
        // already leads, its row is demoted and promoted again, and so stays leader.
        if (member->title() == Msg::ELeader) member->set_title(Msg::EViceLeader);
        if (member->id() == destId) member->set_title(Msg::ELeader);
    }
}

// Knows only the clans of the latest recommendation answer, and gives null before the first one.
// The handle shares the whole list, so it outlives the arrival of a newer one.
ClanProfilePtr XRole::GetClan(int64_t clanId) const {
    if (!mClanRecommendList) return nullptr;
    const int index = IndexOf(mClanRecommendList->clanprofiles(), &Msg::ClanProfile::id, clanId);
    return index < 0 ? nullptr : PartOf(mClanRecommendList, mClanRecommendList->clanprofiles(index));
}

void XRole::ReplaceClan(const Msg::Clan& clan) {
    // The old clan is taken out rather than overwritten, so handles on it keep their old values.
    // With no clan, release_clan() gives null, which Retire ignores.
    Record().Retire(Record()->release_clan());
    *Record()->mutable_clan() = clan;
}

void XRole::ReplaceClanProfile(const Msg::ClanProfile& profile) {
    // Written in place, so a profile that is already held shows the new values, unlike after
    // ReplaceClan.
    if (Record()->has_clan()) *Clan()->mutable_profile() = profile;
}

// Leaves a clan that is present but blank, so has_clan() is true afterwards. The mutable calls
// mark the four parts as present; without them, later edits that check for a part would be
// skipped.
void XRole::ResetClan() {
    Msg::Clan none;
    none.mutable_profile();
    none.mutable_members();
    none.mutable_events();
    none.mutable_applications();
    ReplaceClan(none);
}

int XRole::IndexInEvents(const RepeatedRows<Msg::ClanEvent>& events, int64_t applicationTime) {
    return IndexOf(events, &Msg::ClanEvent::time, applicationTime);
}

void XRole::RemoveApplication(int64_t applicationTime) {
    const int index = IndexInEvents(Clan()->applications().events(), applicationTime);
    // Returning here also keeps the mutable accessors below from creating an absent part, and
    // posts nothing when nothing was removed.
    if (index < 0) return;
    Record().RetireRow(*Clan()->mutable_applications()->mutable_events(), index);
    Post(NotificationMsg::ClanApplicationNotifyToClan);
}

void XRole::ClearApplications() {
    if (!Clan()->has_applications()) return;
    // Rows go from the end, so none has to shift: three rows leave as 2, 1, 0. Nothing is posted
    // here, unlike in RemoveApplication.
    auto& applications = *Clan()->mutable_applications()->mutable_events();
    while (!applications.empty()) Record().RetireRow(applications, applications.size() - 1);
}

// ---- Looking clans up

void XRole::ReqClanRecommendList(int32_t nationIndex, Reply<Msg::ClanRecommendListA> reply) {
    Msg::ClanRecommendListR request;
    request.set_nationindex(nationIndex);
    // Stored before the Reply runs, so the Reply can already use GetClan.
    const auto apply = [this](const Msg::ClanRecommendListA& answer) { mClanRecommendList = CopyOf(answer); };
    StartTask(Request(request, std::move(reply), {.mApply = apply}));
}

void XRole::ReqClanSearch(const std::string& name, Reply<Msg::ClanSearchA> reply) {
    Msg::ClanSearchR request;
    request.set_name(name);
    StartTask(Request(request, std::move(reply)));
}

void XRole::ReqClanInfo(int64_t id, Reply<Msg::ClanInfoA> reply) {
    Msg::ClanInfoR request;
    request.set_id(id);
    StartTask(Request(request, std::move(reply)));
}

// ---- Requests whose answer changes the record

void XRole::ReqClanCreate(const Msg::ClanProfile& profile, Reply<Msg::ClanCreateA> reply) {
    Msg::ClanCreateR request;
    *request.mutable_profile() = profile;
    const auto apply = [this](const Msg::ClanCreateA& answer) { ReplaceClan(answer.clan()); };
    const auto stamp = [this](const auto&) { Stamp(NotificationMsg::CreateGuildSuccess); };
    StartTask(Request(request, std::move(reply), {.mApply = apply, .mAfterReply = stamp}));
}

void XRole::ReqClanEditProfile(const Msg::ClanProfile& profile, Reply<Msg::ClanEditProfileA> reply) {
    Msg::ClanEditProfileR request;
    *request.mutable_profile() = profile;
    const auto apply = [this](const Msg::ClanEditProfileA& answer) { ReplaceClanProfile(answer.profile()); };
    StartTask(Request(request, std::move(reply), {.mApply = apply}));
}

void XRole::ReqClanLeave(int64_t id, Reply<Msg::ClanLeaveA> reply) {
    Msg::ClanLeaveR request;
    request.set_clanid(id);
    StartTask(Request(request, std::move(reply), {.mApply = [this](const auto&) { ResetClan(); }}));
}

void XRole::ReqClanResponseApply(int64_t applicationTime, Msg::TRequestOpt opt, Reply<Msg::ClanResponseApplyA> reply) {
    Msg::ClanResponseApplyR request;
    request.set_applicationtime(applicationTime);
    request.set_opt(opt);
    // The application goes on a refusal too, since a step for any answer ignores `err`. If no
    // answer comes, it stays listed.
    const auto remove = [this, applicationTime](const auto&) { RemoveApplication(applicationTime); };
    StartTask(Request(request, std::move(reply), {.mOnAnyAnswer = remove}));
}

// ---- Requests that take effect through a push

void XRole::ReqClanJoin(int64_t id, Reply<Msg::ClanJoinA> reply) {
    Msg::ClanJoinR request;
    request.set_clanid(id);
    // Success means only that the server accepted the request. The record gets its clan in
    // HandleClanOnJoinedNotifyToPlayer.
    StartTask(Request(request, std::move(reply)));
}

void XRole::ReqClanApplyToJoin(int64_t id, const std::string& msgData, Reply<Msg::ClanApplyToJoinA> reply) {
    Msg::ClanApplyToJoinR request;
    request.set_clanid(id);
    request.set_msg(msgData);
    StartTask(Request(request, std::move(reply)));
}

void XRole::ReqClanInvite(int64_t id, Reply<Msg::ClanInviteA> reply) {
    Msg::ClanInviteR request;
    request.set_destplayerid(id);
    StartTask(Request(request, std::move(reply)));
}

void XRole::ReqClanChat(const std::string& data, Reply<Msg::ClanChatA> reply) {
    Msg::ClanChatR request;
    request.set_msg(data);
    StartTask(Request(request, std::move(reply)));
}

void XRole::ReqClanChangeTitle(int64_t destPlayerId, Msg::TClanTitle newTitle, Reply<Msg::ClanChangeTitleA> reply) {
    Msg::ClanChangeTitleR request;
    request.set_destid(destPlayerId);
    request.set_newtitle(newTitle);
    StartTask(Request(request, std::move(reply)));
}

void XRole::ReqClanKick(int64_t id, Reply<Msg::ClanKickA> reply) {
    Msg::ClanKickR request;
    request.set_destid(id);
    StartTask(Request(request, std::move(reply)));
}

void XRole::ReqClanChangeLeader(int64_t destId, Reply<Msg::ClanChangeLeaderA> reply) {
    Msg::ClanChangeLeaderR request;
    request.set_destid(destId);
    StartTask(Request(request, std::move(reply)));
}
