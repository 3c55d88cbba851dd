/*
 * Builds and takes apart the two layers of the stream: PackPayload puts the type before the body,
 * and PackFrame puts the length before that. On the receiving side FrameReader collects bytes
 * through Append, and Next is called until it gives none; PayloadType then tells which message to
 * hand to ParsePayload.
 */
#include "messages/wire.h"

#include <climits>

#include "messages/message.h"

namespace Messages {
namespace {

std::string WriteLittleEndian(size_t number, size_t width) {
    std::string bytes;
    // The lowest byte goes first: 258 in a width of 4 becomes 02 01 00 00.
    for (size_t i = 0; i < width; ++i) bytes += static_cast<char>(number >> (i * CHAR_BIT));
    return bytes;
}

size_t ReadLittleEndian(std::string_view bytes) {
    size_t number = 0;
    // Without the cast to unsigned char, a byte from 0x80 up could be extended with one bits and
    // spoil the higher bytes.
    for (size_t i = 0; i < bytes.size(); ++i) number |= size_t{static_cast<unsigned char>(bytes[i])} << (i * CHAR_BIT);
    return number;
}

}  // namespace

Msg::MsgType TypeOf(const google::protobuf::Message& message) {
    // The index is the message's place in its file, so inserting or reordering messages there
    // changes the ids on the wire, and both ends must share one schema.
    return static_cast<Msg::MsgType>(message.GetDescriptor()->index());
}

std::string PackPayload(const google::protobuf::Message& message, uint16_t type) {
    return WriteLittleEndian(type, KPayloadHeaderSize) + message.SerializeAsString();
}

std::string PackPayload(const google::protobuf::Message& message) {
    return PackPayload(message, static_cast<uint16_t>(TypeOf(message)));
}

std::optional<Msg::MsgType> PayloadType(std::string_view payload) {
    if (payload.size() < KPayloadHeaderSize) return std::nullopt;
    return static_cast<Msg::MsgType>(ReadLittleEndian(payload.substr(0, KPayloadHeaderSize)));
}

bool ParsePayload(std::string_view payload, google::protobuf::Message& message) {
    return payload.size() >= KPayloadHeaderSize && Parse(payload.substr(KPayloadHeaderSize), message);
}

std::string PackFrame(std::string_view payload) {
    return WriteLittleEndian(payload.size(), KFrameHeaderSize).append(payload);
}

void FrameReader::Append(std::string_view bytes) {
    // Taken bytes are dropped here and not in Next, which merely advances mTaken and so need not
    // move the buffer for each payload.
    mBuffer.erase(0, mTaken);
    mTaken = 0;
    mBuffer.append(bytes);
}

std::optional<std::string> FrameReader::Next() {
    const std::optional<size_t> size = AnnouncedSize();
    // A payload of 5 bytes is taken once 9 are pending.
    if (!size || IsBroken() || PendingSize() < KFrameHeaderSize + *size) return std::nullopt;
    std::string payload = mBuffer.substr(mTaken + KFrameHeaderSize, *size);
    mTaken += KFrameHeaderSize + *size;
    return payload;
}

bool FrameReader::IsBroken() const {
    return AnnouncedSize().value_or(0) > mMaxPayloadSize;
}

std::optional<size_t> FrameReader::AnnouncedSize() const {
    if (PendingSize() < KFrameHeaderSize) return std::nullopt;
    return ReadLittleEndian(std::string_view(mBuffer).substr(mTaken, KFrameHeaderSize));
}

}  // namespace Messages
