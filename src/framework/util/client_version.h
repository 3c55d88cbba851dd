/*
 * Joins three compile-time numbers into the version text, so Joined('.') gives "0.1.86".
 */
#pragma once

#include <fmt/format.h>

#include <string>

namespace ClientVersion {

inline constexpr int KMain = 0;
inline constexpr int KMinor = 1;
inline constexpr int KBuild = 86;

inline std::string Joined(char separator) {
    return fmt::format("{1}{0}{2}{0}{3}", separator, KMain, KMinor, KBuild);
}

}  // namespace ClientVersion
