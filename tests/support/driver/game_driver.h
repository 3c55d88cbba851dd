#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/game.h"
#include "server/local_server.h"
#include "support/driver/driver.h"
#include "support/server/fault_proxy.h"
#include "support/server/raw_client.h"

namespace Testing {

// A driver in which the whole game is started, as the program starts it. It has a local server of its own, behind a
// fault proxy. Both are stepped between the frames and follow the game's wall clock, and no game time passes while
// bytes are under way, so an answer always arrives in the frame after its request.
class GameDriver : public Driver {
public:
    using RecordChange = std::function<void(Msg::RoleInfo&)>;

    // With an address it plays against that server instead, and waits for its answers in real time.
    explicit GameDriver(DriverOptions options = {}, std::optional<ServerAddress> remoteServer = {});

    // ---- Who plays. Call one of these before the first frame; each accepts the privacy statement and logs in.

    // Ends in the newbie battle.
    void StartNewPlayer();
    // A new player just after the newbie battle, with the whole guide ahead. Ends in the main scene.
    void StartBeginner(const RecordChange& change = {});
    // Support::VeteranRecord. Ends in the main scene.
    void StartVeteran(const RecordChange& change = {});

    void AcceptPrivacyStatement();
    // Until a login has succeeded, the main or battle scene has been entered, and no request is under way.
    void UntilInGame();
    // Until no request is under way, and what the last one has caused the server to push has arrived.
    void UntilIdle();

    // ---- The account

    std::string DeviceId() const;
    // Drops the link, and waits until the game has logged in again where it is.
    void Relogin();
    // Changes the record on the server, and logs in again.
    void ChangeRecord(const RecordChange& change);
    // Logs in again, and tells how the record that the client had worked out differs from the fresh one; empty when it
    // does not. What only the server can know is left out: refills, the stamina cap, other players' cards, and the
    // activities that the clock moved on meanwhile.
    std::string DifferencesAfterRelogin();
    // The same for a copy of the record that was taken before the latest login, on the server's clock at heldAt.
    std::string DifferencesFrom(const Msg::RoleInfo& held, std::optional<int64_t> heldAt = std::nullopt) const;

    // ---- The other side

    Server::LocalServer& GameServer() { return *mServer; }
    Support::FaultProxy& Proxy() { return *mProxy; }
    // Starts the server again with other settings and the same accounts. Links are cut and pending faults forgotten.
    void RestartServer(const std::function<void(Server::Settings&)>& change = {});
    // Another veteran, logged in over a connection of its own. It must not outlive the server.
    Support::RawClient OtherPlayer(const std::string& name, const RecordChange& change = {});
    // Moves the clock of the device and the server. The game's running time stays, so log in again for countdowns
    // that go by the server's clock.
    void SkipTime(std::chrono::seconds time);

protected:
    void OnStarted() override;
    void BeforeFrame() override;

private:
    void StartServer();
    void LogInAgain();
    void StartWith(Msg::RoleInfo record, const RecordChange& change);

    std::optional<ServerAddress> mRemoteServer;
    Server::Settings mServerSettings;
    std::optional<Server::LocalServer> mServer;
    std::optional<Support::FaultProxy> mProxy;
    std::optional<Game> mGame;
};

}  // namespace Testing
