/*
 * Wraps protobuf's parsing and comparison with checks made beforehand.
 */
#include "messages/message.h"

#include <google/protobuf/util/message_differencer.h>

#include <climits>

namespace Messages {

bool Parse(std::string_view bytes, google::protobuf::Message& message) {
    // ParseFromArray takes its size as an int, so a longer input is refused before the cast could
    // change its length.
    if (bytes.size() > INT_MAX || !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return false;
    message.DiscardUnknownFields();
    return true;
}

bool Equals(const google::protobuf::Message& first, const google::protobuf::Message& second) {
    return first.GetDescriptor() == second.GetDescriptor() &&
           google::protobuf::util::MessageDifferencer::Equals(first, second);
}

}  // namespace Messages
