#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "framework/util/server_address.h"

namespace Server {
class ServerThread;
}

struct GameOptions {
    // Without one the game is played on a local server.
    std::optional<ServerAddress> mServer;
    // The full privacy statement; by default the page that comes with the game.
    std::string mPrivacyUrl;
    // Called, on another thread, when the local server cannot start after all, which it does while the window opens.
    std::function<void()> mOnServerFailure;
};

// Starts the game in an empty world: it ties the floors together and opens the start scene. Whoever owns the world
// chooses the private folder first, steps the frames, and keeps this object for as long as the game runs.
class Game {
public:
    // Throws when the local server cannot listen.
    Game(Engine::World& world, const GameOptions& options);
    ~Game();

    // Throws what kept the local server from starting, once that has happened.
    void ThrowIfServerFailed() const;

    // Where the local server keeps its accounts.
    static std::filesystem::path LocalServerFolder();

private:
    std::unique_ptr<Server::ServerThread> mLocalServer;
};
