/*
 * Joins a Listener to a Game: each step lets the game follow the clock, then polls the sockets
 * with the game as observer. ServerThread opens the listener on its maker's thread, then hands it
 * to a thread of its own that builds the game and steps until stopped. A promise carries the
 * result of that start back to the owner.
 */
#include "server/local_server.h"

#include "server/game/game.h"
#include "server/link/listener.h"

namespace Server {
namespace {

// How late an idle server may notice that a second has passed.
constexpr std::chrono::milliseconds KClockInterval{250};

}  // namespace

// The listener is made first, so a port that cannot be used throws before any game is built.
LocalServer::LocalServer(Settings settings) : LocalServer(std::make_unique<Listener>(settings), settings) {}

LocalServer::LocalServer(std::unique_ptr<Listener> listener, Settings settings)
    : mGame(std::make_unique<Game>(std::move(settings))), mListener(std::move(listener)) {}

LocalServer::~LocalServer() = default;

uint16_t LocalServer::Port() const {
    return mListener->Port();
}

bool LocalServer::Step(std::chrono::milliseconds patience) {
    mGame->FollowClock();
    return mListener->Poll(*mGame, patience);
}

void LocalServer::Run(const std::stop_token& stop) {
    // Without this, a stop could go unnoticed for a whole clock interval of 250 ms.
    const std::stop_callback wake(stop, [this] { mListener->Wake(); });
    while (!stop.stop_requested()) Step(KClockInterval);
}

bool LocalServer::IsBusy() const {
    return mListener->IsBusy();
}

Traffic LocalServer::CountTraffic() const {
    return mListener->CountTraffic();
}

int64_t LocalServer::InstallPlayer(std::string_view deviceId, const Msg::RoleInfo& record) {
    return mGame->InstallPlayer(deviceId, record);
}

std::optional<Msg::RoleInfo> LocalServer::FindPlayer(std::string_view deviceId) {
    return mGame->FindPlayer(deviceId);
}

// The port is read before the thread starts, because Serve moves the listener away.
ServerThread::ServerThread(Settings settings, std::function<void()> onFailure)
    : mListener(std::make_unique<Listener>(settings)),
      mPort(mListener->Port()),
      mThread([this, settings = std::move(settings), onFailure = std::move(onFailure)](const std::stop_token& stop) {
          Serve(settings, onFailure, stop);
      }) {}

// mThread is the last member, so it is stopped and joined before the members that it uses are
// destroyed.
ServerThread::~ServerThread() = default;

void ServerThread::ThrowIfFailed() const {
    if (mStart.wait_for(std::chrono::seconds(0)) == std::future_status::ready) mStart.get();
}

void ServerThread::Serve(Settings settings, const std::function<void()>& onFailure, const std::stop_token& stop) {
    std::optional<LocalServer> server;
    try {
        server.emplace(std::move(mListener), std::move(settings));
    } catch (...) {
        // Stored before the callback runs, so ThrowIfFailed already finds the error from there on.
        mStarting.set_exception(std::current_exception());
        if (onFailure) onFailure();
        return;
    }
    mStarting.set_value();
    server->Run(stop);
}

}  // namespace Server
