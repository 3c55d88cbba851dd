/*
 * Disturbs a running game from the far end, through the driver's proxy and server and a second
 * client. BreakLink starts a fault and a countdown of actions, which Tick runs down and Heal ends.
 * StartLying hooks Tamper into the proxy, where it stays until Stop takes it out; the hook holds
 * this object, so the destructor calls Stop, and the driver must outlive it. Chances come from
 * mDice and from mMangler, which is seeded from it.
 */
#include "support/monkey/mischief.h"

#include <fmt/format.h>

#include <array>

#include "player/xrole.h"

namespace Testing {
namespace {

// Counted in actions, not in seconds: Outlast draws from 1 up to this number.
constexpr int KLongestStall = 12;
constexpr int KLongestOutage = 20;

constexpr std::array KPushTypes{Msg::TheNewMailNotify,
                                Msg::TheBattleActivity,
                                Msg::TheClanOnJoinedNotifyToPlayer,
                                Msg::TheClanOnJoinedNotifyToClan,
                                Msg::TheClanOnLeavedNotifyToClan,
                                Msg::TheClanEventNotifyToClan,
                                Msg::TheClanChangeTitleNotifyToClan,
                                Msg::TheClanProfileNotifyToClan,
                                Msg::TheClanOnlineNumsNotify,
                                Msg::TheClanChangeLeaderNotifyToClan,
                                Msg::TheRequestEvent,
                                Msg::TheNewFriendNotify,
                                Msg::TheDelFriendNotify,
                                Msg::TheEventChestChangeNotify};

// A lie in these rightly ends the login or outlasts it, and the screens would never be reached.
constexpr std::array KHonestTypes{Msg::TheVersionCheckA, Msg::TheTableA, Msg::ThePong};

// A request in text form, where {0} is the player, {1} the player's clan and {2} the neighbour's.
struct NeighbourRequest {
    Msg::MsgType type;
    const char* fields;
};

// fmt turns doubled braces into single ones, so '#{{}}{{0}}' is sent as '#{}{0}' and only the
// single-braced numbers are filled in.
constexpr std::array<NeighbourRequest, 13> KNeighbourRequests{{
    {Msg::TheReqAddFriendR, "destId: {0}"},
    {Msg::TheReqDelFriendR, "destId: {0}"},
    {Msg::TheClanCreateR, "profile {{ Name: 'Neighbours' UpperTag: 'NBR' Nation: 1 }}"},
    {Msg::TheClanJoinR, "clanID: {1}"},
    {Msg::TheClanApplyToJoinR, "clanID: {1} msg: '<b>Let me in'"},
    {Msg::TheClanResponseApplyR, "applicationTime: -1 opt: ERO_Agree"},
    {Msg::TheClanInviteR, "destPlayerID: {0}"},
    {Msg::TheClanChatR, "msg: '<size=900>#{{}}{{0}}'"},
    {Msg::TheClanChangeTitleR, "destId: {0} newTitle: EViceLeader"},
    {Msg::TheClanChangeTitleR, "destId: {0} newTitle: EMember"},
    {Msg::TheClanChangeLeaderR, "destID: {0}"},
    {Msg::TheClanKickR, "destId: {0}"},
    {Msg::TheClanLeaveR, "clanID: {2}"},
}};

}  // namespace

std::string Mischief::BreakLink() {
    constexpr int KKinds = 8;
    // Of eight throws, one restarts the server, one puts it out of reach, two cut the link and
    // four stall it.
    switch (mDice.Below(KKinds)) {
        case 0:
            // The neighbour's connection must not outlive the server, so it goes first.
            // MoveNeighbour logs in anew when it is next needed.
            mNeighbour.reset();
            mGame.RestartServer();
            // The restart forgets what was set on the proxy, so the tampering has to be hooked in
            // again.
            if (mReportLie) StartLying(mReportLie);
            return "the server restarts";
        case 1:
            // A cut alone would let the client connect again at once.
            mGame.Proxy().SetReachable(false);
            mGame.Proxy().Cut();
            Outlast(KLongestOutage);
            return "the server is out of reach";
        case 2:
        case 3: mGame.Proxy().Cut(); return "the link is cut";
        default:
            mGame.Proxy().SetStalled(true);
            Outlast(KLongestStall);
            return "the answers are delayed";
    }
}

void Mischief::Tick() {
    // Zero means that nothing is pending. A count of 3 returns early twice, and the third call
    // ends the fault.
    if (mActionsLeft == 0 || --mActionsLeft > 0) return;
    // The worst end of a stall: the server has done what was asked, and the client never hears of it.
    if (mDice.OneIn(3)) mGame.Proxy().Cut();
    // Comes after the cut, since lifting the stall first could let the held answers through.
    Heal();
}

void Mischief::Heal() {
    mActionsLeft = 0;
    mGame.Proxy().SetStalled(false);
    mGame.Proxy().SetReachable(true);
}

void Mischief::Stop() {
    Heal();
    // Cleared so that a later restart does not take up the lies again. What the client has already
    // been told stays with it until a fresh login.
    mReportLie = nullptr;
    mGame.Proxy().Tamper({});
}

std::string Mischief::MoveNeighbour() {
    if (!mNeighbour) mNeighbour.emplace(mGame.OtherPlayer("Neighbour"));
    // Asked for each time, because the neighbour's earlier requests may have founded, joined or
    // left a clan.
    const int64_t ownClan = mNeighbour->Ask<Msg::RoleInfoA>(Msg::RoleInfoR()).info().clan().profile().id();
    const Ref<XRole> role = XRole::instance();

    const NeighbourRequest& pattern = mDice.Pick(KNeighbourRequests);
    const std::string fields =
        fmt::format(fmt::runtime(pattern.fields), role->RoleInfo()->id(), role->ClanID(), ownClan);
    const auto request = Support::NewMessage(pattern.type);
    // Only numbers are filled in, so a failure here points to a mistake in the table above, not in
    // the game.
    if (!google::protobuf::TextFormat::ParseFromString(fields, request.get())) throw DriverError(fields);
    mNeighbour->Tell(*request);
    mNeighbour->TakePushes();
    return fmt::format("the neighbour sends {} {}", request->GetTypeName(), fields);
}

void Mischief::StartLying(std::function<void(const std::string&)> report) {
    mReportLie = std::move(report);
    mGame.Proxy().Tamper([this](std::string& payload) { Tamper(payload); });
}

void Mischief::Tamper(std::string& payload) {
    const Msg::MsgType type = Messages::PayloadType(payload).value();
    // The record feeds every screen, so it gets the most lies.
    const bool isRecord = type == Msg::TheRoleInfoA;
    // The record is spoiled each time; of the other types that may be spoiled, one message in
    // three passes as it is.
    if (std::ranges::count(KHonestTypes, type) > 0 || (!isRecord && mDice.OneIn(3))) return;

    const auto message = Support::NewMessage(type);
    if (!Messages::ParsePayload(payload, *message)) throw DriverError("the server sent a broken message");
    constexpr int KMostLies = 4;
    constexpr int KMostLiesInRecord = 16;
    // Runs once more than the number drawn, so there is at least one lie: 1 to 4, or 1 to 16 in
    // the record.
    for (int left = mDice.Below(isRecord ? KMostLiesInRecord : KMostLies); left >= 0; --left) {
        mReportLie(fmt::format("in {}, {}", message->GetTypeName(), mMangler.Spoil(*message)));
    }
    // Packed from a parsed message, so the lies are in its values and the client can still read
    // it.
    payload = Messages::PackPayload(*message);
}

std::string Mischief::InventPush() {
    const auto push = Support::NewMessage(mDice.Pick(KPushTypes));
    mMangler.Fill(*push);
    // Goes in at the proxy, so nothing in the server's accounts stands behind what the push says.
    mGame.Proxy().SendToClients(*push);
    constexpr size_t KLongestReport = 300;
    return fmt::format("the server pushes {} {}", push->GetTypeName(),
                       push->ShortDebugString().substr(0, KLongestReport));
}

}  // namespace Testing
