#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The text form of a value. A float keeps up to 7 significant digits and a double 15; an enum is its number.
inline std::string ToText(std::string_view text) {
    return std::string(text);
}
std::string ToText(float number);
std::string ToText(double number);
template <std::integral Whole>
std::string ToText(Whole number) {
    if constexpr (std::same_as<Whole, bool>) {
        return number ? "True" : "False";
    } else {
        return std::to_string(number);
    }
}
template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
std::string ToText(Enum value) {
    return std::to_string(static_cast<int>(value));
}

using TextValues = std::span<const std::string>;

std::string FormatValues(std::string_view format, TextValues values);

// Fills "{0}", "{1}", ... with the values; "{{" and "}}" give one brace. Formats come from tables, so this never fails:
// whatever is no slot, or names a value that was not given, stays as it is written.
template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
    return FormatValues(format, std::vector<std::string>{ToText(values)...});
}

// With exactly this many decimals: taken to 15 significant digits, then rounded half away from zero.
std::string FormatFixed(double number, int decimals);

// Unicode's full case mapping, so a letter may become two ("ß" gives "SS"). Text that is not valid UTF-8 comes back as
// it is.
std::string ToUpper(std::string_view text);
// Only the letters A to Z change.
std::string ToLower(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view old, std::string_view replacement);

// Empty parts are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
