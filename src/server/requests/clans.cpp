/*
 * Serves the requests to find, found, join, run and leave clans. The handlers check the request
 * and the actor's rights, and ClanLife then carries out the change. OwnClan and Subordinate hold
 * the title rules: the first settles what the actor may do in the clan, the second whom the actor
 * may do it to. A player gets in by joining directly, by an application that an officer answers,
 * or by an invitation sent as mail.
 */
#include "data/rules/game_rules.h"
#include "server/requests/routes.h"
#include "server/world/clan_life.h"
#include "server/world/lists.h"
#include "server/world/post.h"
#include "server/world/refusal.h"
#include "server/world/views.h"

namespace Server {
namespace {

constexpr TextRule KClanNameRule{.mMaxCharacters = 20};
constexpr TextRule KClanTagRule{.mMaxCharacters = 4};
// Shared by the clan's description and the message of an application.
constexpr TextRule KClanTextRule{
    .mMaxCharacters = 200, .mMayBeBlank = true, .mMayBreakLines = true, .mMayHoldDirectionControls = true};
constexpr TextRule KChatRule{.mMaxCharacters = 200, .mMayBreakLines = true};
// Icons run from 0 to this number inclusive.
constexpr int32_t KLastClanIcon = 99;
constexpr int KRecommendedClans = 50;
// Stands for no nation filter, and is the lowest nation index that a request may carry.
constexpr int32_t KAnyNation = -1;
// Sent in place of an application's time to answer all the open applications at once.
constexpr int64_t KAllApplications = -1;

Saved::Clan& ClanById(const Context& context, int64_t id) {
    return Found(context.mRecords.FindClan(id), TRefusal::ENoSuchClan);
}

// The actor's clan, provided that the actor holds at least this title in it.
Saved::Clan& OwnClan(Context& context, Msg::TClanTitle title = Msg::EMember) {
    Saved::Clan& clan = Found(context.mRecords.FindClan(context.Actor().clan_id()), TRefusal::ENotInClan);
    // Compares titles by their enum values, so these must rise with rank. A leader thereby passes
    // a check for a vice leader.
    Require(ClanLife(context, clan).TitleOf(context.mActorId) >= title, TRefusal::ETitleTooLow);
    return clan;
}

// A member of the actor's clan whose title is below the actor's.
Saved::Player& Subordinate(const Context& context, const ClanLife& life, int64_t id) {
    // Tested first, so that an outsider is reported as such and is not taken for a member of low
    // title.
    Require(life.TitleOf(id) != Msg::ETitleInvalid, TRefusal::ENotInSameClan);
    // The comparison is strict, so members of equal title cannot act on each other, nor an actor
    // on himself.
    Require(life.TitleOf(id) < life.TitleOf(context.mActorId), TRefusal::ETitleTooLow);
    return context.mRecords.Player(id);
}

// The actor's own clan is shown as to a member, and other clans as to a stranger.
Msg::Clan ClanAsActorSeesIt(const Context& context, const Saved::Clan& clan) {
    const bool isMember = clan.profile().id() == context.Actor().clan_id();
    return View::Clan(context, clan, isMember ? View::TAudience::EMember : View::TAudience::EStranger);
}

// Works on its own copy and returns it with the name trimmed. Callers must store the returned
// profile and not the one from the request.
Msg::ClanProfile CheckedProfile(const Context& context, Msg::ClanProfile profile) {
    RequireText(profile.name(), KClanNameRule);
    RequireText(profile.uppertag(), KClanTagRule);
    RequireText(profile.des(), KClanTextRule);
    // EJoinCount is the end of the range and not a join type itself.
    Require(profile.jointype() >= Msg::EJoinAny && profile.jointype() < Msg::EJoinCount, TRefusal::EBadRequest);
    Require(profile.iconindex() >= 0 && profile.iconindex() <= KLastClanIcon, TRefusal::EBadRequest);
    Require(context.mTables.TryFind<Config::nations>(profile.nation()) != nullptr, TRefusal::EBadRequest);

    // Trimmed before the lookup, so that a name cannot pass as new through spaces around it. The
    // text goes into a string of its own, since set_name overwrites what it was taken from.
    profile.set_name(std::string(Trimmed(profile.name())));
    const Saved::Clan* bearer = context.mRecords.FindClanByName(profile.name());
    // A clan may keep its own name when it is edited. A founder has clan id 0, so a clan already
    // bearing the name stands in the way.
    Require(!bearer || bearer->profile().id() == context.Actor().clan_id(), TRefusal::ENameTaken);
    return profile;
}

void RecommendClans(Context& context, const Msg::ClanRecommendListR& request, Msg::ClanRecommendListA& answer) {
    Require(request.nationindex() >= KAnyNation, TRefusal::EBadRequest);
    // Left empty, it asks for clans of all nations.
    std::optional<int32_t> nation;
    if (request.nationindex() != KAnyNation) nation = request.nationindex();
    for (const int64_t id : context.mRecords.ClanIds(nation, KRecommendedClans)) {
        *answer.add_clanprofiles() = View::Profile(context, ClanById(context, id));
    }
    // Those that take anyone come first.
    auto& profiles = *answer.mutable_clanprofiles();
    // EJoinAny is the lowest join type that CheckedProfile lets through, so an ascending sort puts
    // it first. The sort is stable, so clans of one join type keep the order in which ClanIds gave
    // them.
    std::ranges::stable_sort(profiles, {}, &Msg::ClanProfile::jointype);
}

void SearchClan(Context& context, const Msg::ClanSearchR& request, Msg::ClanSearchA& answer) {
    RequireText(request.name(), KClanNameRule);
    const Saved::Clan* clan = context.mRecords.SearchClan(Trimmed(request.name()));
    *answer.mutable_clan() = ClanAsActorSeesIt(context, Found(clan, TRefusal::ENoSuchClan));
}

void SendClan(Context& context, const Msg::ClanInfoR& request, Msg::ClanInfoA& answer) {
    *answer.mutable_clan() = ClanAsActorSeesIt(context, ClanById(context, request.id()));
}

void CreateClan(Context& context, const Msg::ClanCreateR& request, Msg::ClanCreateA& answer) {
    Saved::Player& player = context.Actor();
    Require(player.clan_id() == 0, TRefusal::EHasClan);
    Require(player.info().level() >= GameRules::KUnLockCreateGuildLev, TRefusal::ERankTooLow);
    // The profile is checked while the arguments are evaluated, so a bad one is refused before the
    // clan is founded.
    const Saved::Clan& clan = ClanLife::Found(context, player, CheckedProfile(context, request.profile()));
    *answer.mutable_clan() = ClanAsActorSeesIt(context, clan);
}

void EditClan(Context& context, const Msg::ClanEditProfileR& request, Msg::ClanEditProfileA& answer) {
    Saved::Clan& clan = OwnClan(context, Msg::ELeader);
    // Only the leader's own clan can be edited, so a request naming another clan is refused and
    // not redirected.
    Require(request.profile().id() == clan.profile().id(), TRefusal::ENotInSameClan);
    ClanLife(context, clan).ChangeProfile(CheckedProfile(context, request.profile()));
    *answer.mutable_profile() = View::Profile(context, clan);
}

void JoinClan(Context& context, const Msg::ClanJoinR& request, Msg::ClanJoinA&) {
    Saved::Clan& clan = ClanById(context, request.clanid());
    // Clans that want applications are served by ApplyToClan.
    Require(clan.profile().jointype() == Msg::EJoinAny, TRefusal::EWrongJoinType);
    ClanLife(context, clan).Admit(context.Actor());
}

void ApplyToClan(Context& context, const Msg::ClanApplyToJoinR& request, Msg::ClanApplyToJoinA&) {
    RequireText(request.msg(), KClanTextRule);
    Saved::Clan& clan = ClanById(context, request.clanid());
    Require(clan.profile().jointype() == Msg::EJoinApplication, TRefusal::EWrongJoinType);
    ClanLife life(context, clan);
    life.RequireRoomFor(context.Actor());
    // A clan led by a resident takes the applicant at once, and no application is stored.
    if (life.Leader().is_resident()) return life.Admit(context.Actor());

    // One open application for each player is enough; a second is refused until the first has been
    // answered.
    Require(!FindBy(clan.applications().events(), &Msg::ClanEvent::playerid, context.mActorId),
            TRefusal::EAlreadyAsked);
    life.AddApplication(context.Actor(), request.msg());
}

void AnswerApplications(Context& context, const Msg::ClanResponseApplyR& request, Msg::ClanResponseApplyA&) {
    Require(request.opt() == Msg::ERO_Agree || request.opt() == Msg::ERO_Disagree, TRefusal::EBadRequest);
    Saved::Clan& clan = OwnClan(context, Msg::EViceLeader);
    const bool isForAll = request.applicationtime() == KAllApplications;
    std::vector<int64_t> applicantIds;
    // Matching applications are removed whether the answer is yes or no. Their player ids are
    // collected on the way, because the events are gone afterwards. An application is known by its
    // time, so two with the same time are answered together.
    EraseIf(*clan.mutable_applications()->mutable_events(), [&](const Msg::ClanEvent& application) {
        if (!isForAll && application.time() != request.applicationtime()) return false;
        applicantIds.push_back(application.playerid());
        return true;
    });
    // Answering all with an empty list is fine, but a single time that matches nothing is refused.
    Require(isForAll || !applicantIds.empty(), TRefusal::ENoSuchRequest);
    // Removing the application was all that a refusal needs.
    if (request.opt() == Msg::ERO_Disagree) return;

    for (const int64_t id : applicantIds) {
        // When all are answered, an applicant with clan id 12 is skipped and the next one with
        // clan id 0 is admitted. A single applicant goes to Admit in either case.
        Saved::Player& applicant = context.mRecords.Player(id);
        // One who has found another clan meanwhile must not hold up the rest.
        if (!isForAll || applicant.clan_id() == 0) ClanLife(context, clan).Admit(applicant);
    }
}

void InviteToClan(Context& context, const Msg::ClanInviteR& request, Msg::ClanInviteA&) {
    Saved::Clan& clan = OwnClan(context, Msg::EViceLeader);
    Saved::Player& guest = context.OtherPlayer(request.destplayerid());
    const Msg::RoleInfo& info = guest.info();
    // The guest must have allowed invitations and have reached the level for joining clans.
    Require(info.canbeinvitebyclan() != 0 && info.level() >= GameRules::KUnLockJoinGuildLev, TRefusal::ENotInvitable);
    ClanLife life(context, clan);
    life.RequireRoomFor(guest);
    // A resident joins at once, so no mail is written.
    if (guest.is_resident()) return life.Admit(guest);

    // An invitation carries the inviting clan's id in paramex, which is also where AnswerMail
    // reads it.
    const auto isOurInvitation = [&](const Msg::MailItem& mail) {
        return mail.type() == Msg::EInviteJoinClan && mail.paramex() == clan.profile().id();
    };
    // Invitations from other clans do not count here, so a guest may hold several, but only one
    // from this clan.
    Require(std::ranges::none_of(guest.mails(), isOurInvitation), TRefusal::EAlreadyAsked);
    Require(HasRoomForMail(guest), TRefusal::EOtherListFull);
    life.Invite(context.Actor(), guest);
}

void LeaveClan(Context& context, const Msg::ClanLeaveR& request, Msg::ClanLeaveA&) {
    Saved::Clan& clan = OwnClan(context);
    // Guards against a request made for a clan that the player is no longer in.
    Require(request.clanid() == clan.profile().id(), TRefusal::ENotInSameClan);
    ClanLife(context, clan).Remove(context.Actor());
}

void ChatInClan(Context& context, const Msg::ClanChatR& request, Msg::ClanChatA&) {
    RequireText(request.msg(), KChatRule);
    ClanLife(context, OwnClan(context)).Chat(context.Actor(), request.msg());
}

void ChangeClanTitle(Context& context, const Msg::ClanChangeTitleR& request, Msg::ClanChangeTitleA&) {
    ClanLife life(context, OwnClan(context, Msg::EViceLeader));
    const Saved::Player& member = Subordinate(context, life, request.destid());
    const Msg::TClanTitle title = request.newtitle();
    // The new title must be a real one and differ from the present one.
    Require(title >= Msg::EMember && title != life.TitleOf(request.destid()), TRefusal::EBadRequest);
    // An actor can raise a member only to below his own title. A leader therefore cannot make a
    // second leader here; that goes through HandOverClan.
    Require(title < life.TitleOf(context.mActorId), TRefusal::ETitleTooLow);
    life.ChangeTitle(context.Actor(), member, title);
}

void KickFromClan(Context& context, const Msg::ClanKickR& request, Msg::ClanKickA&) {
    ClanLife life(context, OwnClan(context, Msg::EViceLeader));
    life.Remove(Subordinate(context, life, request.destid()));
    Msg::ClanOnLeavedNotifyToClan kicked;
    kicked.set_destid(request.destid());
    // Sent to the removed player directly, who is no longer among the members.
    context.PushTo(request.destid(), kicked);
}

void HandOverClan(Context& context, const Msg::ClanChangeLeaderR& request, Msg::ClanChangeLeaderA&) {
    ClanLife life(context, OwnClan(context, Msg::ELeader));
    // Subordinate also refuses a leader who names himself.
    life.HandOver(context.Actor(), Subordinate(context, life, request.destid()));
}

}  // namespace

void AddClanRoutes(Routes& routes) {
    routes.Add(RecommendClans);
    routes.Add(SearchClan);
    routes.Add(SendClan);
    routes.Add(CreateClan);
    routes.Add(EditClan);
    routes.Add(JoinClan);
    routes.Add(ApplyToClan);
    routes.Add(AnswerApplications);
    routes.Add(InviteToClan);
    routes.Add(LeaveClan);
    routes.Add(ChatInClan);
    routes.Add(ChangeClanTitle);
    routes.Add(KickFromClan);
    routes.Add(HandOverClan);
}

}  // namespace Server
