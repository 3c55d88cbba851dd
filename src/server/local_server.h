#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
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
    // With a listener that is already open, as one made on another thread.
    LocalServer(std::unique_ptr<Listener> listener, Settings settings);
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

// A server that runs on a thread of its own for as long as this object lives. It listens from its construction on,
// and makes the rest of itself on that thread, so that its owner need not wait for the tables and the accounts; a
// client that connects meanwhile is answered once they are ready.
class ServerThread {
public:
    // Throws ServerError when the port cannot be used. When the data folder or the tables cannot, the thread ends and
    // calls the function, on that thread.
    explicit ServerThread(Settings settings, std::function<void()> onFailure = {});
    ~ServerThread();

    uint16_t Port() const { return mPort; }

    // Throws what kept the server from starting, once that has happened; otherwise returns at once.
    void ThrowIfFailed() const;

private:
    void Serve(Settings settings, const std::function<void()>& onFailure, const std::stop_token& stop);

    std::unique_ptr<Listener> mListener;  // Until the thread takes it.
    uint16_t mPort;
    std::promise<void> mStarting;
    std::shared_future<void> mStart = mStarting.get_future().share();
    std::jthread mThread;
};

}  // namespace Server
