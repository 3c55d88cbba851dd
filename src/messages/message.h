#pragma once

#include <google/protobuf/message.h>

#include <string_view>

// What every generated message, of the wire or of a table, needs beyond the protobuf library's own operations.
namespace Messages {

// Replaces the message by the one in the bytes, without the fields that our schema does not know. False for malformed
// input, which leaves the message partly filled.
[[nodiscard]] bool Parse(std::string_view bytes, google::protobuf::Message& message);

// Whether two messages are of one class and equal in every field. An absent part differs from an empty one.
bool Equals(const google::protobuf::Message& first, const google::protobuf::Message& second);

}  // namespace Messages
