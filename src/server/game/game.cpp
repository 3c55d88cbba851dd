/*
 * Takes payloads from connections, runs them as database work and holds the answers and pushes in
 * an outbox until that work is committed. With grouped changes, the first Transact of a round
 * opens a transaction that stays open over the following payloads until OnRoundEnd commits it;
 * otherwise each Transact commits alone. A session begins at login, but a player enters mOnline,
 * and so receives pushes, only on asking for the record. When the shared transaction is lost,
 * Abandon closes the connections it served instead of answering them.
 */
#include "server/game/game.h"

#include <spdlog/spdlog.h>

#include <chrono>

#include "messages/message.h"
#include "server/game/served_tables.h"
#include "server/world/accounts.h"
#include "server/world/clan_life.h"
#include "server/world/refusal.h"
#include "server/world/residents.h"
#include "server/world/schedule.h"
#include "server/world/upkeep.h"
#include "server/world/views.h"

namespace Server {
namespace {

using google::protobuf::Message;

constexpr size_t KMaxDeviceIdSize = 128;
constexpr int32_t KLoginRefused = -1;

// The peer does not speak the protocol.
class BrokenPayload : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void ParseOrThrow(std::string_view payload, Message& message) {
    if (!Messages::ParsePayload(payload, message)) throw BrokenPayload("a broken " + message.GetTypeName());
}

template <class Request>
Request Parsed(std::string_view payload) {
    Request request;
    ParseOrThrow(payload, request);
    return request;
}

// Every answer that can be refused begins with these two fields, though they are not spelled alike.
void WriteRefusal(Message& answer, const Refusal& refusal) {
    const google::protobuf::Descriptor& type = *answer.GetDescriptor();
    answer.GetReflection()->SetInt32(&answer, type.FindFieldByNumber(1), refusal.Code());
    answer.GetReflection()->SetString(&answer, type.FindFieldByNumber(2), std::string(refusal.TextKey()));
}

}  // namespace

// Members are initialized in the order of their declaration, so mSettings has to stay first: the
// tables, the database, the seed and the clock are all taken from it.
Game::Game(Settings settings)
    : mSettings(std::move(settings)),
      mTables(LoadServedTables(mSettings.mTablesFolder)),
      mDatabase(mSettings.mDataFolder),
      mRandom(mSettings.mSeed.value_or(std::random_device()())),
      mNow(ReadClock()) {
    for (const auto addRoutes : {AddTableRoutes, AddProfileRoutes, AddCardRoutes, AddShopRoutes, AddBattleRoutes,
                                 AddMailRoutes, AddFriendRoutes, AddClanRoutes}) {
        addRoutes(mRoutes);
    }
    // Runs outside OnPayload, so it opens no grouped transaction and is committed by the time the
    // constructor ends.
    Transact(Residents::Settle);
}

void Game::OnPayload(Link& link, std::string_view payload) {
    // Further payloads of a connection that is waiting to be closed are dropped.
    if (mClosing.contains(&link)) return;
    // Entered before the work starts, so that an Abandon in the middle of this payload closes this
    // connection too.
    mServed.push_back(&link);
    // Only while this is set may Transact open a transaction that outlives it, because OnRoundEnd
    // is then still to come.
    mIsServing = true;
    try {
        FollowClock();
        Dispatch(link, payload);
    } catch (const BrokenPayload& error) {
        spdlog::warn("server: closing a connection that sent {}", error.what());
        CloseLater(link);
    } catch (const std::exception& error) {
        // The client logs in again, which brings it the record as it really is.
        spdlog::error("server: {}", error.what());
        CloseLater(link);
    }
    mIsServing = false;
    // Does nothing while the round's transaction is open; the answers then leave from OnRoundEnd.
    Release();
}

void Game::OnRoundEnd() {
    if (mDatabase.IsInTransaction()) {
        try {
            mDatabase.Run("COMMIT");
        } catch (const ServerError& error) {
            spdlog::error("server: {}", error.what());
            mDatabase.RollBack();
            // The commit failed, so the answers in the outbox tell of changes that were never
            // stored and must not be sent.
            return Abandon();
        }
    }
    Release();
}

void Game::OnGone(Link& link) {
    LogOut(link);
}

void Game::Dispatch(Link& link, std::string_view payload) {
    const std::optional<Msg::MsgType> type = Messages::PayloadType(payload);
    if (!type) throw BrokenPayload("a payload without a type");
    // Pings, version checks and logins are served without a session; everything below needs one.
    if (type == Msg::ThePing) {
        Msg::Pong pong;
        pong.set_sendtime(Parsed<Msg::Ping>(payload).sendtime());
        return Send(link, Messages::PackPayload(pong));
    }
    if (type == Msg::TheVersionCheckR) return CheckVersion(link, Parsed<Msg::VersionCheckR>(payload));
    if (type == Msg::TheDeviceLoginR) return LogIn(link, Parsed<Msg::DeviceLoginR>(payload));

    const auto session = mSessions.find(&link);
    if (session == mSessions.end()) throw BrokenPayload("a request before its login");
    const Routes::Route* route = mRoutes.Find(*type);
    // An unknown type from a player who is logged in is passed over, and the connection stays
    // open.
    if (!route) return;

    // A client can take pushes from its record on, and is counted as online in that record.
    const int64_t playerId = session->second.mPlayerId;
    // The emplace succeeds only for the first such request of a session, so asking for the record
    // again announces nothing.
    if (type == Msg::TheRoleInfoR && mOnline.emplace(playerId, &link).second) AnnouncePresence(playerId);
    Serve(link, session->second, *route, payload);
}

void Game::CheckVersion(Link& link, const Msg::VersionCheckR& request) {
    Msg::VersionCheckA answer;
    if (!IsAccepted(request)) {
        answer.set_err(KLoginRefused);
        answer.set_err_str("ERR_CLIENT_TOO_OLD");
        answer.set_url(mSettings.mUpdateUrl);
    }
    Send(link, Messages::PackPayload(answer));
}

void Game::LogIn(Link& link, const Msg::DeviceLoginR& request) {
    // A second login on the same connection first ends the session it had.
    LogOut(link);
    const std::string& deviceId = request.deviceid();
    // The size is in bytes: 128 are accepted, 129 are not.
    const bool isDeviceValid = !deviceId.empty() && deviceId.size() <= KMaxDeviceIdSize;
    Msg::DeviceLoginA answer;
    if (!isDeviceValid || !IsAccepted(request.version())) {
        answer.set_err(KLoginRefused);
        answer.set_errstr(TextIn(mTables, request.region(), isDeviceValid ? "ERR_CLIENT_TOO_OLD" : "ERR_BAD_DEVICE"));
        Send(link, Messages::PackPayload(answer));
        // The client would go on with its login regardless.
        return CloseLater(link);
    }

    int64_t playerId = 0;
    Transact([&](Context& context) {
        // The record belongs to this transaction, so only the id is carried out of it. A device
        // seen for the first time gets a new player.
        const Saved::Player* player = context.mRecords.FindPlayerOfDevice(deviceId);
        playerId = (player ? *player : CreatePlayer(context, deviceId)).info().id();
    });
    // Most likely that one is dead, and this is the same client coming back.
    CloseConnectionOf(playerId);
    // Entered only after CloseConnectionOf, which searches by player and would otherwise find this
    // very connection and close it.
    mSessions[&link] = {playerId, request.region()};
    link.Admit();
    Send(link, Messages::PackPayload(answer));
}

void Game::Serve(Link& link, const Session& session, const Routes::Route& route, std::string_view payload) {
    const std::unique_ptr<Message> request(route.mRequestPrototype->New());
    const std::unique_ptr<Message> answer(route.mAnswerPrototype ? route.mAnswerPrototype->New() : nullptr);
    // Stands outside the try, so a payload that cannot be parsed reaches OnPayload and closes the
    // connection instead of being answered as a refusal.
    ParseOrThrow(payload, *request);
    try {
        Transact([&](Context& context) {
            context.mActorId = session.mPlayerId;
            context.mLanguage = session.mLanguage;
            Msg::RoleInfo& info = *context.Actor().mutable_info();
            // The handler must see the record as of mNow, not as it was when last saved.
            BringUpToDate(mTables, mNow, info);
            route.mServe(context, *request, answer.get());
            // A new rank makes room for stamina, whose countdown starts now.
            BringUpToDate(mTables, mNow, info);
        });
    } catch (const Refusal& refusal) {
        // By now Transact has undone the work, so the answer carries the refusal without any
        // change behind it. A route without an answer refuses silently.
        if (answer) WriteRefusal(*answer, refusal);
    }
    if (answer) Send(link, Messages::PackPayload(*answer));
}

void Game::LogOut(Link& link) {
    const auto session = mSessions.extract(&link);
    // A player who logged in but never asked for the record was not in mOnline, so there is no
    // departure to announce.
    if (!session || mOnline.erase(session.mapped().mPlayerId) == 0) return;
    try {
        AnnouncePresence(session.mapped().mPlayerId);
    } catch (const ServerError& error) {
        spdlog::error("server: {}", error.what());
    }
}

void Game::CloseConnectionOf(int64_t playerId) {
    const auto isPlayers = [&](const auto& entry) { return entry.second.mPlayerId == playerId; };
    const auto session = std::ranges::find_if(mSessions, isPlayers);
    if (session == mSessions.end()) return;
    // Taken out of the entry first, because LogOut removes it from the map and leaves the iterator
    // invalid.
    Link& link = *session->first;
    LogOut(link);
    CloseLater(link);
}

void Game::AnnouncePresence(int64_t playerId) {
    Transact([&](Context& context) {
        Saved::Player& player = context.mRecords.Player(playerId);
        // Set on arrival as well as on departure, since both are announced through here.
        player.set_last_seen_time(context.mNow);
        Saved::Clan* clan = context.mRecords.FindClan(player.clan_id());
        if (clan) ClanLife(context, *clan).PushOnlineCount(playerId);
    });
}

void Game::FollowClock() {
    const int64_t before = std::exchange(mNow, ReadClock());
    // Payloads that arrive within the same clock value do this work only once. With nobody online
    // the clock still moves on.
    if (mNow == before || mOnline.empty()) return;

    const Msg::BattleActivities told = Schedule::ActivitiesAt(mTables, before);
    const Msg::BattleActivities current = Schedule::ActivitiesAt(mTables, mNow);
    for (int i = 0; i < current.datas_size(); ++i) {
        // Compares by position, which relies on ActivitiesAt listing the same activities in the
        // same order for both times.
        if (Messages::Equals(current.datas(i), told.datas(i))) continue;
        for (const auto& [playerId, link] : mOnline) Send(*link, Messages::PackPayload(current.datas(i)));
    }
    if (Schedule::TimedPackEnd(mNow) != Schedule::TimedPackEnd(before)) PushTimedPacks();
    try {
        Transact(Residents::AnswerFriendRequests);
    } catch (const ServerError& error) {
        spdlog::error("server: {}", error.what());
    }
    // For calls from outside OnPayload, where nobody else would send the activities queued above.
    // Within an open transaction it leaves them waiting.
    Release();
}

void Game::PushTimedPacks() {
    // All players are renewed in one piece of work, so a failure with one undoes the renewal of
    // all and no pack is pushed.
    const auto renewAll = [this](Context& context) {
        for (const auto& [playerId, link] : mOnline) {
            Msg::RoleInfo& info = *context.mRecords.Player(playerId).mutable_info();
            BringUpToDate(mTables, mNow, info);
            Msg::EventChestChangeNotify push;
            for (const Msg::ChestItem& pack : info.extend_info().chestitems()) {
                if (pack.endtime() > mNow) *push.add_items() = pack;
            }
            context.PushTo(playerId, push);
        }
    };
    try {
        Transact(renewAll);
    } catch (const ServerError& error) {
        spdlog::error("server: {}", error.what());
    }
}

int64_t Game::InstallPlayer(std::string_view deviceId, const Msg::RoleInfo& record) {
    FollowClock();
    int64_t playerId = 0;
    Transact([&](Context& context) { playerId = InstallRecord(context, deviceId, record).info().id(); });
    // Any client still connected holds the former record, so it is cut off and has to log in
    // again.
    CloseConnectionOf(playerId);
    Release();
    return playerId;
}

std::optional<Msg::RoleInfo> Game::FindPlayer(std::string_view deviceId) {
    FollowClock();
    std::optional<Msg::RoleInfo> record;
    Transact([&](Context& context) {
        const Saved::Player* player = context.mRecords.FindPlayerOfDevice(deviceId);
        if (player) record = View::Record(context, *player, View::TAudience::EMember);
    });
    return record;
}

void Game::Transact(const std::function<void(Context&)>& work) {
    // Only the first work of a round finds no transaction open. IMMEDIATE takes the write lock at
    // the start rather than at the first change.
    if (mIsServing && mSettings.mGroupsChanges && !mDatabase.IsInTransaction()) mDatabase.Run("BEGIN IMMEDIATE");
    const bool isGrouped = mDatabase.IsInTransaction();
    try {
        Records records(mDatabase);
        Context context{mSettings, mTables, mOnline, mRandom, records, mNow};
        work(context);
        records.Commit();
        // Queued only after the commit of the records, so work that throws leaves no push behind.
        // Each receiver must be in mOnline, or `at` throws.
        for (const Context::Push& push : context.mPushes) Send(*mOnline.at(push.mPlayerId), push.mPayload);
    } catch (...) {
        // Some failures of the database end the whole transaction, not only the savepoint.
        if (isGrouped && !mDatabase.IsInTransaction()) Abandon();
        throw;
    }
    Release();
}

void Game::Send(Link& link, std::string payload) {
    mOutbox.push_back({&link, std::move(payload)});
}

void Game::CloseLater(Link& link) {
    // Closings share the queue with the payloads, so an answer queued before one still goes out
    // first, as with a refused login.
    mOutbox.push_back({&link, std::nullopt});
    mClosing.insert(&link);
}

void Game::Release() {
    if (mDatabase.IsInTransaction()) return;
    mServed.clear();
    mClosing.clear();
    // The outbox is emptied before the loop, so whatever is queued during the sending goes into a
    // new list and does not disturb this one.
    for (const Outgoing& outgoing : std::exchange(mOutbox, {})) {
        if (outgoing.mPayload) {
            outgoing.mLink->Send(*outgoing.mPayload);
        } else {
            outgoing.mLink->Close();
        }
    }
}

void Game::Abandon() {
    spdlog::error("server: a transaction is lost, so {} connections are closed unanswered", mServed.size());
    // Payloads are dropped, but closings already asked for are still carried out.
    for (const Outgoing& outgoing : std::exchange(mOutbox, {})) {
        if (!outgoing.mPayload) outgoing.mLink->Close();
    }
    for (Link* link : std::exchange(mServed, {})) link->Close();
    mClosing.clear();
}

bool Game::IsAccepted(const Msg::VersionCheckR& version) const {
    return ClientVersion{version.main(), version.minor(), version.build()} >= mSettings.mOldestClient;
}

int64_t Game::ReadClock() const {
    // A clock given in the settings takes the place of the system's, whose time is read in whole
    // seconds.
    return mSettings.mClock ? mSettings.mClock()
                            : std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

}  // namespace Server
