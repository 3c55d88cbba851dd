#pragma once

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "server/link/link.h"
#include "server/requests/routes.h"
#include "server/settings.h"
#include "server/store/database.h"
#include "server/world/context.h"

namespace Server {

// The game behind the connections: it logs devices in, runs each request as one transaction, and sends answers and
// pushes only once that is committed. The requests of one round may share a commit, each in a savepoint of its own.
class Game : public LinkObserver {
public:
    explicit Game(Settings settings);

    void OnPayload(Link& link, std::string_view payload) override;
    void OnRoundEnd() override;
    void OnGone(Link& link) override;

    // Tells the players who are online of the activities and timed packs that have changed since the last call, and
    // lets the residents answer what they have been asked meanwhile.
    void FollowClock();

    int64_t InstallPlayer(std::string_view deviceId, const Msg::RoleInfo& record);
    std::optional<Msg::RoleInfo> FindPlayer(std::string_view deviceId);

private:
    // A connection whose device has logged in.
    struct Session {
        int64_t mPlayerId = 0;
        std::string mLanguage;
    };

    // What waits for the commit of the changes before it.
    struct Outgoing {
        Link* mLink;
        // None closes the connection.
        std::optional<std::string> mPayload;
    };

    void Dispatch(Link& link, std::string_view payload);
    void CheckVersion(Link& link, const Msg::VersionCheckR& request);
    void LogIn(Link& link, const Msg::DeviceLoginR& request);
    void Serve(Link& link, const Session& session, const Routes::Route& route, std::string_view payload);

    void LogOut(Link& link);
    void CloseConnectionOf(int64_t playerId);
    void AnnouncePresence(int64_t playerId);
    void PushTimedPacks();

    // Commits the work and sends its pushes. When it throws, nothing has happened.
    void Transact(const std::function<void(Context&)>& work);
    void Send(Link& link, std::string payload);
    void CloseLater(Link& link);
    // Sends and closes what was held, unless it still waits for a commit.
    void Release();
    // The open transaction is lost, and with it the changes of the round so far. Their clients are told nothing: they
    // log in again, which brings them their records as they are.
    void Abandon();
    bool IsAccepted(const Msg::VersionCheckR& version) const;
    int64_t ReadClock() const;

    const Settings mSettings;
    const TableSet mTables;
    Database mDatabase;
    Routes mRoutes;
    std::mt19937 mRandom;
    // The clock as last read. Everything goes by this, so that no answer is ahead of the pushes.
    int64_t mNow;

    std::map<Link*, Session> mSessions;
    OnlinePlayers mOnline;

    // Inside OnPayload, where a transaction may be left open for the rest of the round.
    bool mIsServing = false;
    std::vector<Outgoing> mOutbox;
    // Those in the outbox that are to be closed, so that they are served no more.
    std::set<Link*> mClosing;
    // The connections whose requests the open transaction holds.
    std::vector<Link*> mServed;
};

}  // namespace Server
