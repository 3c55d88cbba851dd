/*
 * Talks to a server with bare payloads over one FrameSocket. Each wait runs through AwaitOrEnd,
 * which alternates between reading and calling mStep, and puts payloads of other types into
 * mPushes until TakePushes empties it.
 */
#include "support/server/raw_client.h"

#include <chrono>
#include <thread>
#include <utility>

#include "data/x_consts.h"

namespace Support {
namespace {

constexpr std::chrono::milliseconds KPause{1};
constexpr std::chrono::seconds KPatience{20};

}  // namespace

// The lambda keeps a reference, so the server must outlive the client.
RawClient::RawClient(Server::LocalServer& server) : RawClient(server.Port(), [&server] { server.Step(KPause); }) {}

RawClient::RawClient(uint16_t port, std::function<void()> step, std::string_view fromAddress)
    : mSocket(FrameSocket::Connect(port, fromAddress)), mStep(std::move(step)) {
    if (!mStep) mStep = [] { std::this_thread::sleep_for(KPause); };
}

Msg::RoleInfo RawClient::LogIn(const std::string& deviceId, const std::string& language) {
    const auto login = Ask<Msg::DeviceLoginA>(DeviceLogin(deviceId, language));
    if (login.err() != 0) throw std::runtime_error("the login was refused: " + login.errstr());
    Msg::RoleInfo record = Ask<Msg::RoleInfoA>(Msg::RoleInfoR()).info();
    mId = record.id();
    return record;
}

std::string RawClient::Await(Msg::MsgType type) {
    const std::optional<std::string> payload = AwaitOrEnd(type);
    if (!payload) throw std::runtime_error("the connection ended before " + Msg::MsgType_Name(type));
    return *payload;
}

PayloadLog RawClient::TakePushes() {
    // Relies on the server answering in order: all that came before the Pong is in mPushes by
    // then.
    Ask<Msg::Pong>(Msg::Ping());
    return std::exchange(mPushes, {});
}

bool RawClient::IsServed() {
    Tell(Msg::Ping());
    // Only an ended connection gives false; a server that stays silent for 20 seconds makes this
    // throw.
    return AwaitOrEnd(Msg::ThePong).has_value();
}

// Looks only at payloads read from now on: one of the type that came during an earlier wait for
// another is in mPushes already and is not found.
std::optional<std::string> RawClient::AwaitOrEnd(Msg::MsgType type) {
    const auto deadline = std::chrono::steady_clock::now() + KPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        while (std::optional<std::string> payload = mSocket.Receive()) {
            if (Messages::PayloadType(*payload) == type) return payload;
            mPushes.Add(std::move(*payload));
        }
        // Checked after the reading, since payloads that came before the close still count.
        if (!mSocket.IsOpen()) return std::nullopt;
        mStep();
    }
    throw std::runtime_error("waited in vain for " + Msg::MsgType_Name(type));
}

Msg::DeviceLoginR DeviceLogin(const std::string& deviceId, const std::string& language) {
    Msg::DeviceLoginR login;
    login.set_deviceid(deviceId);
    login.set_region(language);
    login.mutable_version()->set_main(XConsts::main_version);
    login.mutable_version()->set_minor(XConsts::minor_version);
    login.mutable_version()->set_build(XConsts::build_version);
    return login;
}

}  // namespace Support
