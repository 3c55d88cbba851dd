#include "server/local_server.h"

#include "server/game/game.h"
#include "server/link/listener.h"

namespace Server {
namespace {

// How late an idle server may notice that a second has passed.
constexpr std::chrono::milliseconds KClockInterval{250};

}  // namespace

LocalServer::LocalServer(Settings settings)
    : mGame(std::make_unique<Game>(settings)), mListener(std::make_unique<Listener>(settings, *mGame)) {}

LocalServer::~LocalServer() = default;

uint16_t LocalServer::Port() const {
    return mListener->Port();
}

bool LocalServer::Step(std::chrono::milliseconds patience) {
    mGame->FollowClock();
    return mListener->Poll(patience);
}

void LocalServer::Run(const std::stop_token& stop) {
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

ServerThread::ServerThread(Settings settings)
    : mServer(std::move(settings)),
      mPort(mServer.Port()),
      mThread([this](const std::stop_token& stop) { mServer.Run(stop); }) {}

}  // namespace Server
