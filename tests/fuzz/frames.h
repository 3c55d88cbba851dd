#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The input of the client's and the server's fuzzer is the byte stream of a connection.
namespace Fuzzing {

// The payloads that a receiver gets out of it when it arrives in two pieces.
std::vector<std::string> PayloadsOf(std::string_view stream);

// A custom mutator. Mostly it changes or adds a message, so that the stream still gets past the frames and the parser.
size_t MutateStream(uint8_t* data, size_t size, size_t maxSize, unsigned seed);

}  // namespace Fuzzing
