#pragma once

#include <optional>
#include <string_view>

namespace Engine {

enum class TEase {
    ELinear,
    EInQuad,
    EOutQuad,
    EInOutQuad,
    EInQuint,
    EOutQuint,
    EInOutQuint,
    EInSine,
    EOutSine,
    EInOutSine,
    EInExpo,
    EOutExpo,
    EInOutExpo,
    EInBack,
    EOutBack,
    EInOutBack,
    EInBounce,
    EOutBounce,
    EInOutBounce,
};

// Maps a share of the time, 0 to 1, to a share of the way.
float Ease(TEase ease, float time);

// Reads a name as layouts spell it: "linear", "out-quad", "in-out-sine".
std::optional<TEase> ParseEase(std::string_view name);

}  // namespace Engine
