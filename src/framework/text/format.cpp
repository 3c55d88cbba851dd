/*
 * Turns values into text, fills them into formats, and changes case or splits strings. FormatFixed
 * works on decimal digits: RoundedDigits yields them without a point, and FormatFixed adds leading
 * zeros, point and sign. ToUpper goes through UTF-16 with ICU and falls back to the unchanged text
 * at each failure.
 */
#include "framework/text/format.h"

#include <fmt/format.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int KDoubleDigits = 15;

// The number in a slot's braces. What follows a ":" is a style, which values in text form have no use for.
std::optional<size_t> SlotNumber(std::string_view slot) {
    slot = slot.substr(0, slot.find(':'));
    size_t number = 0;
    const auto [end, error] = std::from_chars(slot.data(), slot.data() + slot.size(), number);
    // The whole slot must be a number: "0" and "0:N2" pass, while an empty slot, "1a" or a number
    // too large for size_t does not.
    if (error != std::errc() || end != slot.data() + slot.size()) return std::nullopt;
    return number;
}

void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') return void(++*digit);
        *digit = '0';
    }
    // Reached when all digits were 9, or when there were none: "99" becomes "100" and an empty
    // string becomes "1".
    digits.insert(0, "1");
}

// The digits of magnitude * 10^decimals as a whole number. Rounding on the digits keeps 1.125 and 1.235 alike.
std::string RoundedDigits(double magnitude, int decimals) {
    const std::string scientific = fmt::format("{:.{}e}", magnitude, KDoubleDigits - 1);
    const size_t exponentMark = scientific.find('e');
    // The number of digits that stay. 1.125 with 2 decimals has exponent 0, so 3 stay; the next
    // digit is 5, and "112" becomes "113".
    const int kept = std::stoi(scientific.substr(exponentMark + 1)) + 1 + decimals;
    // Even the first digit lies more than one place beyond the last decimal, so the value rounds
    // to zero. With 0 kept, the first digit still decides: 0.06 with 1 decimal gives "1", shown
    // later as 0.1.
    if (kept < 0) return "";

    std::string digits = scientific.substr(0, exponentMark).erase(1, 1);
    const bool roundsUp = kept < KDoubleDigits && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundsUp) AddOne(digits);
    return digits;
}

std::string ShiftLetters(std::string_view text, char first, char last, int shift) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= first && letter <= last) letter = static_cast<char>(letter + shift);
    }
    return result;
}

}  // namespace

std::string ToText(float number) {
    return fmt::format("{:.7G}", number);
}

std::string ToText(double number) {
    return fmt::format("{:.{}G}", number, KDoubleDigits);
}

// Only the format is scanned, so braces inside an inserted value stay as they are.
std::string FormatValues(std::string_view format, TextValues values) {
    std::string result;
    while (!format.empty()) {
        const size_t close = format.starts_with('{') ? format.find('}') : std::string_view::npos;
        const auto number = close == std::string_view::npos ? std::nullopt : SlotNumber(format.substr(1, close - 1));
        if (number && *number < values.size()) {
            result += values[*number];
            format.remove_prefix(close + 1);
        } else {
            result += format.front();
            // The doubled brace is skipped as a pair after one was written: "{{0}}" gives "{0}",
            // since "{0" is no slot number.
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

std::string FormatFixed(double number, int decimals) {
    if (!std::isfinite(number)) return ToText(number);
    std::string text = RoundedDigits(std::abs(number), decimals);
    const bool isZero = text.find_first_not_of('0') == std::string::npos;
    // Keeps at least one digit before the point: 0.05 with 2 decimals arrives as "5", is padded to
    // "005" and becomes "0.05".
    text.insert(0, std::max(0, decimals + 1 - static_cast<int>(text.size())), '0');
    if (decimals > 0) text.insert(text.size() - decimals, ".");
    // A negative number that rounds to zero loses its sign, so -0.001 with 2 decimals gives
    // "0.00".
    return number < 0 && !isZero ? "-" + text : text;
}

std::string ToUpper(std::string_view text) {
    // The root locale: a name is shown alike in every language of the game, and no letter of it is cased by one
    // language's own rules (a Turkish dotted i, say).
    constexpr const char* KRootLocale = "";
    // ICU counts lengths in int32_t, so the size must fit before the cast below.
    if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() / 3)) return std::string(text);
    const auto length = static_cast<int32_t>(text.size());

    UErrorCode status = U_ZERO_ERROR;
    // UTF-16 never needs more units than UTF-8 has bytes, so this buffer is large enough.
    std::u16string typed(text.size(), u'\0');
    int32_t typedLength = 0;
    u_strFromUTF8(typed.data(), length, &typedLength, text.data(), length, &status);
    if (U_FAILURE(status)) return std::string(text);

    // A letter can grow when upper-cased ("ß" gives "SS"), so the first try may only tell the length needed.
    std::u16string upper(typedLength, u'\0');
    int32_t upperLength = u_strToUpper(upper.data(), typedLength, typed.data(), typedLength, KRootLocale, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        // ICU functions return at once when the status passed in is a failure, so it must be reset
        // before the second try.
        status = U_ZERO_ERROR;
        upper.resize(upperLength);
        upperLength = u_strToUpper(upper.data(), upperLength, typed.data(), typedLength, KRootLocale, &status);
    }
    if (U_FAILURE(status)) return std::string(text);

    // A UTF-16 unit takes at most three bytes in UTF-8; a surrogate pair takes four for its two
    // units.
    std::string result(static_cast<size_t>(upperLength) * 3, '\0');
    int32_t resultLength = 0;
    u_strToUTF8(result.data(), static_cast<int32_t>(result.size()), &resultLength, upper.data(), upperLength, &status);
    if (U_FAILURE(status)) return std::string(text);
    result.resize(resultLength);
    return result;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'Z', 'a' - 'A');
}

std::string ReplaceAll(std::string_view text, std::string_view old, std::string_view replacement) {
    // An empty pattern would be found at position 0 forever without shortening the text.
    if (old.empty()) return std::string(text);
    std::string result;
    for (size_t found = text.find(old); found != std::string_view::npos; found = text.find(old)) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + old.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char character : text) {
        if (character == separator) {
            parts.emplace_back();
        } else {
            parts.back() += character;
        }
    }
    return parts;
}
