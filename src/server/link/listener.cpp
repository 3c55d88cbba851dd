#include "server/link/listener.h"

#include <fmt/format.h>

#include <algorithm>
#include <asio/post.hpp>

#include "server/link/connection.h"
#include "server/settings.h"

namespace Server {
namespace {

constexpr size_t KMaxConnections = 512;
// A client that never stops sending must not keep the caller from its clock.
constexpr size_t KMaxEventsPerPoll = 10000;

}  // namespace

Listener::Listener(const std::string& address, uint16_t port, LinkObserver& observer) : mObserver(observer) {
    try {
        const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(address), port);
        mAcceptor = asio::ip::tcp::acceptor(mIo, endpoint);
    } catch (const asio::system_error& error) {
        throw ServerError(fmt::format("cannot listen on {}:{}: {}", address, port, error.code().message()));
    }
}

bool Listener::IsBusy() const {
    return std::ranges::any_of(mConnections, &Connection::IsBusy);
}

bool Listener::Poll(std::chrono::milliseconds patience) {
    if (!mIsAccepting) Accept();
    mIo.restart();
    size_t events = patience.count() > 0 ? mIo.run_one_for(patience) : 0;
    // The end of a connection may bring pushes for others, so both go on until neither has anything left.
    while (events < KMaxEventsPerPoll && (mIo.poll_one() > 0 || ForgetEnded())) ++events;
    ForgetEnded();
    return events > 0;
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
        if (mConnections.size() < KMaxConnections) {
            mConnections.push_back(std::make_shared<Connection>(std::move(socket), mObserver, mTraffic));
            mConnections.back()->Start();
        }
        Accept();
    });
}

bool Listener::ForgetEnded() {
    const auto forget = [this](const std::shared_ptr<Connection>& connection) {
        if (!connection->CheckEnded()) return false;
        mObserver.OnGone(*connection);
        return true;
    };
    return std::erase_if(mConnections, forget) > 0;
}

}  // namespace Server
