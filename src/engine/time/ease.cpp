/*
 * Turns a share of the time into an eased share of the way, and reads curve names. Both rest on
 * one numbering: after ELinear, TEase runs family by family through in, out and in-out. Ease
 * divides a value back into family and form, while ParseEase counts up in the same nested order,
 * so the enum and both tables must change together.
 */
#include "engine/time/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

namespace Engine {
namespace {

float BounceIn(float time) {
    constexpr float KSteepness = 7.5625f;
    const float fall = (1 - time) * 2.75f;
    // Since 2.75 squared is 7.5625, neighbouring arcs meet at 0: at fall 1 the first gives 1 - 1
    // and the second 1 - (0.25 + 0.75).
    const auto arc = [fall](float centre, float floor) {
        const float distance = (fall - centre) / 2.75f;
        return 1 - (KSteepness * distance * distance + floor);
    };
    if (fall < 1) return arc(0, 0);
    if (fall < 2) return arc(1.5f, 0.75f);
    if (fall < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// Below 0 until about time 0.63, so setters get values from beyond the start.
float BackIn(float time) {
    constexpr float KOvershoot = 1.70158f;
    return time * time * ((KOvershoot + 1) * time - KOvershoot);
}

// The "in" form of a family of curves; its "out" and "in-out" forms are mirrored from it.
struct EaseFamily {
    std::string_view name;
    float (*in)(float);
};

// In the order of TEase, three values a family.
constexpr EaseFamily KEaseFamilies[] = {
    {"quad", [](float time) { return time * time; }},
    {"quint", [](float time) { return std::pow(time, 5.0f); }},
    {"sine", [](float time) { return 1 - std::cos(time * std::numbers::pi_v<float> / 2); }},
    {"expo", [](float time) { return std::exp2(10 * (time - 1)); }},
    {"back", BackIn},
    {"bounce", BounceIn},
};
constexpr std::string_view KEaseForms[] = {"in-", "out-", "in-out-"};
constexpr int KFormCount = std::size(KEaseForms);

}  // namespace

float Ease(TEase ease, float time) {
    // Keeps the ends exact: the expo curve itself gives about 0.001 at time 0.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == TEase::ELinear) return time;

    // EOutSine is 8, so index 7 gives family 2, sine, and form 1, out.
    const int index = static_cast<int>(ease) - 1;
    const auto in = KEaseFamilies[index / KFormCount].in;
    switch (index % KFormCount) {
        case 0: return in(time);
        case 1: return 1 - in(1 - time);
        default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

std::optional<TEase> ParseEase(std::string_view name) {
    if (name == "linear") return TEase::ELinear;
    int value = 0;
    for (const EaseFamily& family : KEaseFamilies) {
        for (const std::string_view form : KEaseForms) {
            ++value;
            if (name == std::string(form).append(family.name)) return static_cast<TEase>(value);
        }
    }
    return std::nullopt;
}

}  // namespace Engine
