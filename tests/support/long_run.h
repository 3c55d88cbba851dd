#pragma once

#include <cstdlib>
#include <string_view>

// Tests of endurance run a short stretch by default, and their full length with QUELLSTAR_LONG_TESTS=1.
inline bool IsLongRun() {
    const char* value = std::getenv("QUELLSTAR_LONG_TESTS");
    return value && *value && std::string_view(value) != "0";
}
