/*
 * Turns colour text into channels and steps a damped spring. Neither function keeps state: the
 * spring's speed lives with the caller.
 */
#include "engine/core/math.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> KNamed[] = {
        {"white", Colors::KWhite}, {"black", Colors::KBlack}, {"clear", Colors::KClear}, {"grey", Colors::KGrey},
        {"red", Colors::KRed},     {"green", Colors::KGreen}, {"blue", Colors::KBlue},   {"yellow", Colors::KYellow}};
    for (const auto& [name, color] : KNamed) {
        if (text == name) return color;
    }

    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#') return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a character that is no hex digit. Eight digits at most fit the
    // 32 bits, so nothing overflows.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Makes both forms rrggbbaa, opaque by default: "#ff8000" becomes 0xff8000ff, read as 255,
    // 128, 0, 255.
    if (!hasAlpha) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    return FromBytes(channel(24), channel(16), channel(8), channel(0));
}

// The exact motion of a critically damped spring, so it does not depend on the frame rate.
float SmoothDamp(float value, float target, float& speed, float smoothTime, float seconds) {
    constexpr float KShortestSmoothTime = 0.0001f;
    // The lower bound keeps a smooth time of zero from dividing by zero.
    const float stiffness = 2 / glm::max(smoothTime, KShortestSmoothTime);
    const float decay = std::exp(-stiffness * seconds);
    const float before = value - target;
    const float drift = (speed + stiffness * before) * seconds;
    const float after = (before + drift) * decay;
    // Opposite signs mean that the step crossed the target, so it stops there, and at rest, lest
    // the leftover speed carry the next step past it.
    if (before * after < 0) {
        speed = 0;
        return target;
    }
    speed = (speed - stiffness * drift) * decay;
    return target + after;
}

}  // namespace Engine
