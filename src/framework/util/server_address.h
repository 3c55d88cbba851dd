#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/per_run.h"
#include "messages/wire.h"

// Where a game server listens.
struct ServerAddress {
    std::string mHost = "127.0.0.1";
    uint16_t mPort = Messages::KDefaultPort;

    // Reads "HOST", "HOST:PORT", an IPv6 address, or "[IPV6]:PORT". None without a host or with a port outside 1 to
    // 65535.
    static std::optional<ServerAddress> Parse(std::string_view text);

    bool operator==(const ServerAddress&) const = default;
};

// The server that the login connects to. Whoever starts the game sets it.
inline Engine::PerRun<ServerAddress> sGameServer;
