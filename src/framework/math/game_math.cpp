/*
 * Small helpers without state of their own: arithmetic, distances, space conversions, URL escaping
 * and version comparison. The plain distances are roots of the squared ones, so a range check can
 * skip the root. GetNow and ConvertPointerPosToGameSpace also depend on the clock, or on the main
 * camera and the screen.
 */
#include "framework/math/game_math.h"

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "framework/text/format.h"

namespace GameMath {
namespace {

// The whole text must be one number that fits: "12" passes, while "", "1a", "+1" and "3000000000"
// give none.
std::optional<int32_t> VersionPart(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

double PowInt(double x, int p) {
    double result = 1;
    // Squares x while halving p, so the steps grow with the number of bits in p. For p = 5 the
    // result takes x, skips x^2 and takes x^4.
    for (; p > 0; p /= 2, x *= x) {
        if (p % 2 == 1) result *= x;
    }
    return result;
}

double PowDouble(double x, double p) {
    return std::pow(x, p);
}

int GetMaxInt(int a, int b) {
    return std::max(a, b);
}

int GetMinInt(int a, int b) {
    return std::min(a, b);
}

float GetMaxFloat(float a, float b) {
    return std::max(a, b);
}

float GetMinFloat(float a, float b) {
    return std::min(a, b);
}

double GetMaxDouble(double a, double b) {
    return std::max(a, b);
}

double GetMinDouble(double a, double b) {
    return std::min(a, b);
}

float Sin(float rad) {
    return std::sin(rad);
}

double FloorDouble(double x) {
    return std::floor(x);
}

int RoundDoubleToInt(double x) {
    return static_cast<int>(std::floor(x));
}

int CeilToInt(float f) {
    return static_cast<int>(std::ceil(f));
}

int RoundToInt(float f) {
    return static_cast<int>(std::nearbyint(f));
}

int FloorToInt(float f) {
    return static_cast<int>(std::floor(f));
}

// Tests the lower bound first, and the double version the upper one. This matters only for crossed
// bounds: with min 10 and max 5, a 7 gives 10 here and 5 there.
float Clamp(float value, float min, float max) {
    return value < min ? min : std::min(value, max);
}

double Clamp(double value, double min, double max) {
    return value > max ? max : std::max(value, min);
}

float Lerp(float a, float b, float ratio) {
    return a + (b - a) * std::clamp(ratio, 0.0f, 1.0f);
}

Vec3 Lerp(Vec3 a, Vec3 b, float ratio) {
    return a + (b - a) * ratio;
}

float D2(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

float D(Vec3 a, Vec3 b) {
    return std::sqrt(D2(a, b));
}

float D2xy(Vec3 a, Vec3 b) {
    // Drops z, and squares in double so that large gaps lose less before the result is narrowed.
    const glm::dvec2 way(a - b);
    return static_cast<float>(glm::dot(way, way));
}

float Dxy(Vec3 a, Vec3 b) {
    return std::sqrt(D2xy(a, b));
}

// The range comes already squared, and its edge counts as inside: points 3 and 4 apart on the axes
// are within an r2 of 25.
bool AreInsideRangeXY(Vec3 a, Vec3 b, float r2) {
    return r2 >= D2xy(a, b);
}

// The depth follows from y and the old z is lost: a y of 250 gives a z of 2.5.
Vec3 ConvertToScreenSpace(Vec3 p) {
    return {p.x, p.y, ConvertToScreenSpaceZ(p.y)};
}

float ConvertToScreenSpaceZ(float y) {
    return y / 100;
}

Obrim::XTools::DateTime GetNow() {
    return Obrim::XTools::LocalNow();
}

// Positive when time0 is the later one.
Duration DeltaTime(Obrim::XTools::DateTime time0, Obrim::XTools::DateTime time1) {
    return time0 - time1;
}

double DeltaTimeInSecs(Obrim::XTools::DateTime time0, Obrim::XTools::DateTime time1) {
    return DeltaTime(time0, time1).count();
}

Vec3 ConvertPointerPosToGameSpace(Vec3 p) {
    const Ref<Camera> camera = Camera::Main();
    // At distance z the camera sees a height of 2 * z * tan(half the field of view). With 90
    // degrees, z = 10 and a screen 1000 pixels high, a pixel covers 0.02 units.
    const float unitsPerPixel = 2 * p.z * std::tan(glm::radians(camera->FieldOfView() / 2)) / Screen::Height();
    return camera->GetNode().ToWorld({(Vec2(p) - Screen::Size() / 2.0f) * unitsPerPixel, p.z});
}

std::string ClearUrl(std::string_view url) {
    constexpr std::string_view KPlainSigns = "-_.~";
    std::string escaped;
    // Bytes are taken as unsigned because std::isalnum is undefined for negative values. Each byte
    // of a UTF-8 letter is escaped by itself, and so are "/" and ":", so this suits one part of an
    // address rather than a whole one.
    for (const unsigned char byte : url) {
        const bool isPlain = std::isalnum(byte) || KPlainSigns.find(byte) != std::string_view::npos;
        escaped += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

VersionComparisonResult CompareVersions(std::string_view current, std::string_view toCompare) {
    const std::vector<std::string> ours = Split(current, '.');
    const std::vector<std::string> theirs = Split(toCompare, '.');
    if (ours.size() != theirs.size()) return VersionComparisonResult::NON_COMPARABLE;

    for (size_t index = 0; index < ours.size(); ++index) {
        const std::optional<int32_t> our = VersionPart(ours[index]);
        const std::optional<int32_t> their = VersionPart(theirs[index]);
        if (!our || !their) return VersionComparisonResult::NON_COMPARABLE;
        // Parts compare as numbers, not as text: 1.10 is NEW against 1.9. The first difference
        // decides, and later parts are not looked at.
        if (*our != *their) return *our > *their ? VersionComparisonResult::NEW : VersionComparisonResult::OLD;
    }
    return VersionComparisonResult::EQUAL;
}

}  // namespace GameMath
