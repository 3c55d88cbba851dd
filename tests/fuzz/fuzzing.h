#pragma once

#include <google/protobuf/stubs/logging.h>
#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

#include "engine/core/error.h"
#include "engine/platform/storage.h"
#include "support/temp_folder.h"

// libFuzzer's own way to change bytes.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace Fuzzing {

inline std::string_view AsBytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Puts a mutator's result in the place of its input and gives the size. One that is too long is left to libFuzzer.
inline size_t Replace(uint8_t* data, size_t size, size_t maxSize, std::string_view bytes) {
    if (bytes.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, bytes.data(), bytes.size());
    return bytes.size();
}

// Ends the run as a crash does, so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(std::string_view reason) {
    std::cerr << reason << '\n';
    std::abort();
}

// One for the whole run. It is never destroyed, since the statics that it has used go first.
template <class Fuzzer>
Fuzzer& Lasting() {
    static Fuzzer* const sFuzzer = new Fuzzer;
    return *sFuzzer;
}

// What the game's code needs around it: a private folder and no devices. The log is silent, and an engine error fails.
class Sandbox {
public:
    Sandbox() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        spdlog::set_level(spdlog::level::off);
        google::protobuf::SetLogHandler(nullptr);
        Engine::SetPrivateFolder(mFolder.Path());
        Engine::SetErrorObserver(Fail);
    }

private:
    TempFolder mFolder;
};

}  // namespace Fuzzing
