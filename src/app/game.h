#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"
#include "net/server_address.h"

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
    Game(Engine::World& world, const GameOptions& options);
};
