#pragma once

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>

// The tables can be replaced by a download, so no value of theirs may overflow a sum or index an array unchecked.

// The nearest value that 32 bits can hold.
constexpr int32_t Saturate(int64_t value) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

constexpr void AddSaturated(int32_t& sum, int32_t amount) {
    sum = Saturate(int64_t{sum} + amount);
}

// `later - earlier`, held at the ends of the 64-bit range. The server's times may lie anywhere in it.
constexpr int64_t Difference(int64_t later, int64_t earlier) {
    using Limits = std::numeric_limits<int64_t>;
    int64_t difference = 0;
    if (!__builtin_sub_overflow(later, earlier, &difference)) return difference;
    return earlier < 0 ? Limits::max() : Limits::min();
}

// Cuts toward zero like a cast, but is defined for every value.
template <std::floating_point Real>
int32_t TruncateToInt(Real value) {
    using Limits = std::numeric_limits<int32_t>;
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// An entry of a list of numbers. An index outside the list is logged under the list's name and gives the fallback.
template <class Numbers>
int32_t EntryOr(const Numbers& numbers, int64_t index, std::string_view name, int32_t fallback = 0) {
    if (index >= 0 && index < std::ssize(numbers)) return numbers[static_cast<int>(index)];
    spdlog::error("{} has no entry {}", name, index);
    return fallback;
}
