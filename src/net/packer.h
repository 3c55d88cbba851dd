#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "messages/wire.h"

// The peer sent a payload that cannot be read. The receive pump logs it and goes on with the next one.
class PayloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Between messages and the payloads of the game-server connection.
namespace Packer {

std::string PackMsg(const google::protobuf::Message& message, Msg::MsgType type);
// Under the message's own type.
std::string PackMsg(const google::protobuf::Message& message);

// These throw PayloadError.
Msg::MsgType UnpackMsgType(std::string_view payload);
void UnpackMsg(std::string_view payload, google::protobuf::Message& message);

template <class Message>
Message Unpack(std::string_view payload) {
    Message message;
    UnpackMsg(payload, message);
    return message;
}

}  // namespace Packer
