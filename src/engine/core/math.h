#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

// An upright rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    std::array<Vec2, 4> Corners() const { return {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}; }
    bool operator==(const Rect&) const = default;
};

// Distances inwards from the four sides of a rectangle.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Edges&) const = default;
};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // Reads "#rrggbb", "#rrggbbaa" or one of a few plain names, such as "white".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color KWhite{1, 1, 1, 1};
inline constexpr Color KBlack{0, 0, 0, 1};
inline constexpr Color KClear{0, 0, 0, 0};
inline constexpr Color KGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color KRed{1, 0, 0, 1};
inline constexpr Color KGreen{0, 1, 0, 1};
inline constexpr Color KBlue{0, 0, 1, 1};
inline constexpr Color KYellow{1, 0.92f, 0.016f, 1};
}  // namespace Colors

inline Color Mix(const Color& from, const Color& to, float share) {
    return {glm::mix(from.r, to.r, share), glm::mix(from.g, to.g, share), glm::mix(from.b, to.b, share),
            glm::mix(from.a, to.a, share)};
}

// One step of a spring that brings a value to its target in about `smoothTime` seconds and never past it. `speed`
// carries over from step to step.
float SmoothDamp(float value, float target, float& speed, float smoothTime, float seconds);

}  // namespace Engine
