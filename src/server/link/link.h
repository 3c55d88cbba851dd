#pragma once

#include <cstdint>
#include <string_view>

namespace Server {

// One client's connection, as the game sees it. It stays valid until the game has been told that it is gone.
class Link {
public:
    virtual ~Link() = default;

    virtual void Send(std::string_view payload) = 0;
    // Delivers what has been sent, then ends the connection. Nothing more is received from it.
    virtual void Close() = 0;
    // The device has logged in, so the connection may stay beyond the time that a login is given.
    virtual void Admit() = 0;
};

// What the connections report to.
class LinkObserver {
public:
    virtual ~LinkObserver() = default;

    // Payloads come in rounds, a few from each connection in turn. What they bring about may wait for the end of the
    // round, which commits it.
    virtual void OnPayload(Link& link, std::string_view payload) = 0;
    virtual void OnRoundEnd() = 0;
    // Never called from inside OnPayload.
    virtual void OnGone(Link& link) = 0;
};

// The bytes that have passed through all connections so far, frame headers included.
struct Traffic {
    uint64_t mReceived = 0;
    uint64_t mSent = 0;
};

}  // namespace Server
