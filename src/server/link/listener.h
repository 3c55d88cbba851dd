#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "server/link/link.h"
#include "server/settings.h"

namespace Server {

class Connection;

// The listening socket and the connections that came through it. Everything happens inside Poll, which takes in
// what has arrived and then serves one round: a few requests of each connection in turn, so that nobody waits behind
// another's backlog.
class Listener {
public:
    // Throws ServerError when the address or the port cannot be used. Clients can connect from here on, and wait until
    // the first poll takes them in.
    explicit Listener(const Settings& settings);

    uint16_t Port() const { return mAcceptor.local_endpoint().port(); }
    Traffic CountTraffic() const { return mTraffic; }
    bool IsBusy() const;

    // Does all the reading and writing that can be done now, waiting that long for the first of it, and serves a
    // round to the observer. Returns whether there was any.
    bool Poll(LinkObserver& observer, std::chrono::milliseconds patience);
    // Ends the wait of Poll. Safe from any thread.
    void Wake();

private:
    void Accept();
    bool IsWelcome(const asio::ip::tcp::socket& socket) const;
    size_t TakeInArrivals();
    bool ServeRound(LinkObserver& observer);
    bool HasRequests() const;
    bool ForgetEnded(LinkObserver& observer);

    const size_t mConnectionsPerAddress;
    const size_t mMaxConnections;
    const std::chrono::milliseconds mLoginTime;
    Traffic mTraffic;
    asio::io_context mIo;
    asio::ip::tcp::acceptor mAcceptor{mIo};
    bool mIsAccepting = false;
    std::vector<std::shared_ptr<Connection>> mConnections;
};

}  // namespace Server
