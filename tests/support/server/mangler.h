#pragma once

#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "messages/msg_type.pb.h"

namespace Support {

// An empty message of a wire type; none for a number that is no type.
std::unique_ptr<google::protobuf::Message> NewMessage(Msg::MsgType type);

// Spoils messages of any schema and leaves them well-formed: parts go missing or come twice, ids name nothing or the
// wrong thing, enums leave their range, numbers go to their limits, and texts hold markup.
class Mangler {
public:
    explicit Mangler(uint64_t seed) : mRandom(seed) {}

    // Changes one field, at any depth, and tells which and how.
    std::string Spoil(google::protobuf::Message& message);
    // Gives most fields of an empty message a value.
    void Fill(google::protobuf::Message& message);

private:
    using Field = google::protobuf::FieldDescriptor;

    std::string SpoilList(google::protobuf::Message& message, const Field& field);
    // Sets a single field, or adds to a list.
    std::string Put(google::protobuf::Message& message, const Field& field);
    int64_t AnyNumber();
    std::string AnyText();
    int Below(size_t limit) { return static_cast<int>(mRandom() % limit); }

    std::mt19937_64 mRandom;
};

}  // namespace Support
