#pragma once

#include <filesystem>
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
};

// Starts the game in an empty world: it ties the floors together and opens the start scene. Whoever owns the world
// chooses the private folder first, steps the frames, and keeps this object for as long as the game runs.
class Game {
public:
    // Throws when the local server cannot start.
    Game(Engine::World& world, const GameOptions& options);
    ~Game();

    // Where the local server keeps its accounts.
    static std::filesystem::path LocalServerFolder();

private:
    std::unique_ptr<Server::ServerThread> mLocalServer;
};
