/*
 * Turns numbers into short texts for display. GetDoubleString is the hub: it settles signs and
 * values below 1000 itself, and above that lets NOTATION_STYLE choose between suffixes and
 * exponents. The detailed and percent forms keep more digits and fall back on it for large
 * doubles. Suffixes and digits are handled by the local helpers.
 */
#include "framework/math/game_math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "framework/text/translator.h"

namespace GameMath {
namespace {

// The suffix of each power of 1000.
std::vector<std::string> InitStrings() {
    // The index is the power of 1000: 0 has no suffix, 1 to 4 are the translated ones, and 5 to
    // 108 are letters, from "AA" on. The largest double, about 1.8e308, needs index 102, so the
    // lookup stays inside the table.
    std::vector<std::string> suffixes{""};
    for (const char* key : {"NUMBER_K", "NUMBER_M", "NUMBER_B", "NUMBER_T"}) suffixes.push_back(LM_Temp::Get(key));
    for (const char* pattern : {"{0}{0}", "{0}{0}{0}", "{0}4", "{0}5"}) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) suffixes.push_back(Format(pattern, std::string(1, letter)));
    }
    suffixes.emplace_back("e327");
    return suffixes;
}

std::string NonFiniteText(double x) {
    return std::isnan(x) ? "NaN" : "INF";
}

// The decimals are chosen before rounding, so 99.99 reads "100.0".
std::string WithThreeDigits(double x) {
    if (x >= 100) return FormatFixed(x, 0);
    return FormatFixed(x, x >= 10 ? 1 : 2);
}

std::string WithoutTrailingZeros(std::string text) {
    // Without this check "100" would lose its zeros. "12.50" becomes "12.5", and "3.00" first "3."
    // and then "3".
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string ScientificNotation(double x) {
    // Expects x of at least 1, which the threshold in GetDoubleString ensures. 12345 has exponent
    // 4 and reads "1.23E4".
    const int exponent = static_cast<int>(std::floor(std::log10(x)));
    for (int step = 0; step < exponent; ++step) x /= 10;
    return FormatFixed(x, 2) + "E" + ToText(exponent);
}

}  // namespace

std::string GetDoubleString(double x) {
    if (!std::isfinite(x)) return NonFiniteText(x);
    if (x < 0) return x > -1 ? "0" : "-" + GetDoubleString(-x);
    if (x < SCIENTIFIC_NOTATION_THRESHOLD) return FormatFixed(x, 0);
    return *NOTATION_STYLE == NotationStyle::CLASSIC ? ClassicNotation(x) : ScientificNotation(x);
}

std::string ClassicNotation(double x) {
    static const std::vector<std::string> numberSuffixes = InitStrings();
    // Must come before the loop, which would never end for infinity.
    if (!std::isfinite(x)) return NonFiniteText(x);
    size_t power = 0;
    while (x >= 1000) {
        x /= 1000;
        ++power;
    }
    return WithThreeDigits(x) + numberSuffixes[power];
}

std::string GetDetailedNumberString(double x) {
    if (!std::isfinite(x)) return NonFiniteText(x);
    if (x < 0) return "-" + GetDetailedNumberString(-x);
    return x >= SCIENTIFIC_NOTATION_THRESHOLD ? GetDoubleString(x) : WithoutTrailingZeros(WithThreeDigits(x));
}

std::string GetDetailedNumberString(float x) {
    if (!std::isfinite(x)) return NonFiniteText(x);
    if (x < 0) return "-" + GetDetailedNumberString(-x);
    // Through its text, so that the digits beyond a float's seven do not sway the rounding.
    return WithoutTrailingZeros(WithThreeDigits(std::stod(ToText(x))));
}

std::string GetFloatString(double x) {
    return ToText(static_cast<float>(x));
}

std::string GetPercentString(float number, bool round) {
    // Rounds to hundredths of a percent first: 0.012345 becomes 123, then 1.23. The float form
    // also never shortens, so 12.5 gives "1250%", where the double version takes a suffix or an
    // exponent.
    return (round ? GetDoubleString(number * 100) : GetDetailedNumberString(std::nearbyint(number * 10000) / 100)) +
           "%";
}

std::string GetPercentString(double number, bool round) {
    return (round ? GetDoubleString(number * 100) : GetDetailedNumberString(number * 100)) + "%";
}

std::string GetColorString(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

uint8_t ToByte(float channel) {
    // Cuts rather than rounds: 0.5 gives 127, and 255 needs a full 1. The clamp keeps the cast
    // within a byte.
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0);
}

}  // namespace GameMath
