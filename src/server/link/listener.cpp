#include "server/link/listener.h"

#include <fmt/format.h>

#include <algorithm>
#include <asio/post.hpp>

#include "server/link/connection.h"

namespace Server {
namespace {

// A round then takes as long as one request of every client that has one, however many a client sends at once.
constexpr int KRequestsPerRound = 1;
// A client that never stops sending must not keep the caller from its clock.
constexpr size_t KMaxEventsPerPoll = 10000;

}  // namespace

Listener::Listener(const Settings& settings)
    : mConnectionsPerAddress(settings.mConnectionsPerAddress),
      mMaxConnections(settings.mMaxConnections),
      mLoginTime(settings.mLoginTime) {
    try {
        const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(settings.mListenAddress), settings.mPort);
        mAcceptor = asio::ip::tcp::acceptor(mIo, endpoint);
    } catch (const asio::system_error& error) {
        throw ServerError(
            fmt::format("cannot listen on {}:{}: {}", settings.mListenAddress, settings.mPort, error.code().message()));
    }
}

bool Listener::IsBusy() const {
    return std::ranges::any_of(mConnections, &Connection::IsBusy);
}

bool Listener::Poll(LinkObserver& observer, std::chrono::milliseconds patience) {
    if (!mIsAccepting) Accept();
    mIo.restart();
    size_t events = patience.count() > 0 && !HasRequests() ? mIo.run_one_for(patience) : 0;
    events += TakeInArrivals();
    const bool isServed = ServeRound(observer);
    // The end of a connection may bring pushes for others, so both go on until neither has anything left.
    while (ForgetEnded(observer)) events += TakeInArrivals();
    events += TakeInArrivals();
    return events > 0 || isServed;
}

void Listener::Wake() {
    asio::post(mIo, [] {});
}

void Listener::Accept() {
    mIsAccepting = true;
    mAcceptor.async_accept([this](asio::error_code error, asio::ip::tcp::socket socket) {
        // After an error, such as too many open files, the next poll tries again.
        mIsAccepting = false;
        if (error) return;
        if (IsWelcome(socket)) {
            const auto deadline = std::chrono::steady_clock::now() + mLoginTime;
            mConnections.push_back(std::make_shared<Connection>(std::move(socket), mTraffic, deadline));
            mConnections.back()->Start();
        }
        Accept();
    });
}

bool Listener::IsWelcome(const asio::ip::tcp::socket& socket) const {
    asio::error_code error;
    const asio::ip::address address = socket.remote_endpoint(error).address();
    if (error || mConnections.size() >= mMaxConnections) return false;
    const auto isFromThere = [&](const auto& connection) { return connection->Address() == address; };
    return static_cast<size_t>(std::ranges::count_if(mConnections, isFromThere)) < mConnectionsPerAddress;
}

size_t Listener::TakeInArrivals() {
    size_t events = 0;
    while (events < KMaxEventsPerPoll && mIo.poll_one() > 0) ++events;
    return events;
}

bool Listener::ServeRound(LinkObserver& observer) {
    bool isServed = false;
    // Serving runs no handler of the context, so the list stays as it is.
    for (const std::shared_ptr<Connection>& connection : mConnections) {
        for (int count = 0; count < KRequestsPerRound; ++count) {
            const std::optional<std::string> request = connection->TakeRequest();
            if (!request) break;
            observer.OnPayload(*connection, *request);
            isServed = true;
        }
    }
    if (isServed) observer.OnRoundEnd();
    return isServed;
}

bool Listener::HasRequests() const {
    return std::ranges::any_of(mConnections, &Connection::IsReady);
}

bool Listener::ForgetEnded(LinkObserver& observer) {
    const auto forget = [&observer](const std::shared_ptr<Connection>& connection) {
        if (!connection->CheckEnded()) return false;
        observer.OnGone(*connection);
        return true;
    };
    return std::erase_if(mConnections, forget) > 0;
}

}  // namespace Server
