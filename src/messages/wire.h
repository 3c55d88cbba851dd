#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "messages/msg.pb.h"
#include "messages/msg_type.pb.h"

// The bytes of a connection, for both of its ends. A frame is a 4-byte length and a payload; a payload is a 2-byte
// message type and a protobuf body. Numbers are little-endian, and bytes are held in strings.
namespace Messages {

inline constexpr uint16_t KDefaultPort = 25120;
inline constexpr size_t KFrameHeaderSize = 4;
inline constexpr size_t KPayloadHeaderSize = 2;

// The type id of a message of the wire schema: its position in msg.proto.
Msg::MsgType TypeOf(const google::protobuf::Message& message);

template <class Message>
Msg::MsgType TypeOf() {
    return TypeOf(Message::default_instance());
}

std::string PackPayload(const google::protobuf::Message& message, uint16_t type);
std::string PackPayload(const google::protobuf::Message& message);

// None for a payload that is too short to have a type.
std::optional<Msg::MsgType> PayloadType(std::string_view payload);

// Parses the body of a payload, whatever type it names.
[[nodiscard]] bool ParsePayload(std::string_view payload, google::protobuf::Message& message);

std::string PackFrame(std::string_view payload);

// Cuts a byte stream, which may arrive in pieces of any size, into payloads.
class FrameReader {
public:
    explicit FrameReader(size_t maxPayloadSize) : mMaxPayloadSize(maxPayloadSize) {}

    void Append(std::string_view bytes);

    // Takes the next whole payload; none while it is incomplete or the stream is broken.
    std::optional<std::string> Next();

    // Whether the next frame announces more than the limit. Nothing can be read past it.
    bool IsBroken() const;

    // The bytes that have been appended and not yet taken.
    size_t PendingSize() const { return mBuffer.size() - mTaken; }

private:
    std::optional<size_t> AnnouncedSize() const;

    size_t mMaxPayloadSize;
    std::string mBuffer;
    size_t mTaken = 0;
};

}  // namespace Messages
