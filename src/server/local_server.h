#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string_view>
#include <thread>

#include "messages/msg.pb.h"
#include "server/link/link.h"
#include "server/settings.h"

namespace Server {

class Game;
class Listener;

// The game server: it listens on a TCP port from its construction on, and works only inside Step and Run. It belongs
// to one thread at a time.
class LocalServer {
public:
    // Throws ServerError when the port, the data folder or the tables cannot be used.
    explicit LocalServer(Settings settings);
    ~LocalServer();

    uint16_t Port() const;

    // Answers what has arrived and pushes what the clock has changed. With nothing to do it waits that long for work.
    // Returns whether there was any.
    bool Step(std::chrono::milliseconds patience = {});

    // Steps until it is asked to stop.
    void Run(const std::stop_token& stop);

    // Whether bytes wait to be read from a client or to be taken by one. A peer that counts its own bytes can tell
    // exactly, from the traffic.
    bool IsBusy() const;
    Traffic CountTraffic() const;

    // Gives a device an account with this record, as when a player is brought over from another server, and returns
    // the player's id. What the record lacks (teams, energies, campaigns) is filled in. An account that the device
    // already has keeps its id, mail, friends and clan, and its connection is closed.
    int64_t InstallPlayer(std::string_view deviceId, const Msg::RoleInfo& record);

    // The record that a login of this device would get now; none without an account.
    std::optional<Msg::RoleInfo> FindPlayer(std::string_view deviceId);

private:
    std::unique_ptr<Game> mGame;
    std::unique_ptr<Listener> mListener;
};

// A server that runs on a thread of its own for as long as this object lives.
class ServerThread {
public:
    explicit ServerThread(Settings settings);

    uint16_t Port() const { return mPort; }

private:
    LocalServer mServer;
    uint16_t mPort;
    std::jthread mThread;
};

}  // namespace Server
