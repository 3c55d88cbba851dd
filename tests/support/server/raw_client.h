#pragma once

#include <google/protobuf/text_format.h>

#include <functional>
#include <string>

#include "server/local_server.h"
#include "support/server/frame_socket.h"
#include "support/server/payload_log.h"

namespace Support {

// A message from its text form: Make<Msg::OpenChestR>("id: 101").
template <class Message>
Message Make(const std::string& fields) {
    Message message;
    if (!google::protobuf::TextFormat::ParseFromString(fields, &message)) throw std::invalid_argument(fields);
    return message;
}

// A client that is nothing but the protocol: for testing the server, and for playing the other person in a test of the
// game. Whatever waits throws when the connection ends or nothing comes for long.
class RawClient {
public:
    // Steps the server while it waits.
    explicit RawClient(Server::LocalServer& server);
    // Calls the function while it waits. Without one, the server must be running by itself.
    explicit RawClient(uint16_t port, std::function<void()> step = {}, std::string_view fromAddress = {});

    // The device login and the record.
    Msg::RoleInfo LogIn(const std::string& deviceId, const std::string& language = "En");
    // As the last login has told it.
    int64_t Id() const { return mId; }

    template <class Answer>
    Answer Ask(const google::protobuf::Message& request) {
        Tell(request);
        return Unpack<Answer>(Await(Messages::TypeOf<Answer>()));
    }

    // The payload of the next message of this type. Those before it count as pushes.
    std::string Await(Msg::MsgType type);

    void Tell(const google::protobuf::Message& message) { mSocket.SendPayload(Messages::PackPayload(message)); }
    void SendBytes(std::string_view bytes) { mSocket.SendBytes(bytes); }
    void Close() { mSocket.Close(); }

    // Waits until the server has dealt with all that this client has sent, and takes what was pushed since the last
    // call.
    PayloadLog TakePushes();
    // Whether the server still answers a ping.
    bool IsServed();

private:
    std::optional<std::string> AwaitOrEnd(Msg::MsgType type);

    FrameSocket mSocket;
    std::function<void()> mStep;
    PayloadLog mPushes;
    int64_t mId = 0;
};

// A device login as the game sends it.
Msg::DeviceLoginR DeviceLogin(const std::string& deviceId, const std::string& language = "En");

}  // namespace Support
