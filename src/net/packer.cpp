/*
 * Turns protobuf messages into payloads marked with a 16-bit message type, and back, through the
 * Messages functions. What those report as unreadable is raised as a PayloadError, so callers need
 * not check a result.
 */
#include "net/packer.h"

namespace Packer {

std::string PackMsg(const google::protobuf::Message& message, Msg::MsgType type) {
    return Messages::PackPayload(message, static_cast<uint16_t>(type));
}

std::string PackMsg(const google::protobuf::Message& message) {
    return PackMsg(message, Messages::TypeOf(message));
}

Msg::MsgType UnpackMsgType(std::string_view payload) {
    const std::optional<Msg::MsgType> type = Messages::PayloadType(payload);
    if (!type) throw PayloadError("A payload is too short to have a message type");
    return *type;
}

void UnpackMsg(std::string_view payload, google::protobuf::Message& message) {
    if (!Messages::ParsePayload(payload, message)) throw PayloadError("Malformed " + message.GetTypeName());
}

}  // namespace Packer
