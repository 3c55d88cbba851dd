/*
 * Turns attribute text into typed values and throws an EngineError that quotes the text when it
 * does not fit. Numbers go through ParseNumber, while vectors and edges first become a list of
 * floats whose length is then checked. Strings are taken whole, and a bool must match exactly;
 * other single values may have blanks around them.
 */
#include "engine/templates/values.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/core/error.h"

namespace Engine {
namespace {

[[noreturn]] void RejectValue(std::string_view text, std::string_view expected) {
    throw EngineError(fmt::format("\"{}\" is not {}", text, expected));
}

// Several words or none come back unchanged, to be judged whole: " 5 " gives "5", but "5 6" stays
// and fails as a number.
std::string_view OneWord(std::string_view text) {
    const auto words = SplitWords(text);
    return words.size() == 1 ? words.front() : text;
}

template <class Number>
void ParseNumber(std::string_view text, Number& value) {
    const std::string_view word = OneWord(text);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that does not fit, so the end check rejects "12px",
    // or "1.5" for an int. For floats it also reads "inf" and "nan", which isfinite rejects.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        RejectValue(text, "a number");
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    ParseValue(text, numbers);
    return numbers;
}

}  // namespace

// The words point into the given text, which must outlive them.
std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view KBlanks = " \t\r\n";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(KBlanks); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(KBlanks, start);
        // After the last word end is npos: substr then stops at the end of the text, and the next
        // search ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(KBlanks, end);
    }
    return words;
}

void ParseValue(std::string_view text, std::string& value) {
    value = text;
}

void ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") RejectValue(text, "true or false");
    value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, float& value) {
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, Vec2& value) {
    const auto numbers = ParseNumbers(text);
    if (numbers.empty() || numbers.size() > 2) RejectValue(text, "one or two numbers");
    value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Vec3& value) {
    const auto numbers = ParseNumbers(text);
    switch (numbers.size()) {
        case 1: value = Vec3(numbers[0]); break;
        case 2: value = {numbers[0], numbers[1], value.z}; break;
        case 3: value = {numbers[0], numbers[1], numbers[2]}; break;
        default: RejectValue(text, "one to three numbers");
    }
}

void ParseValue(std::string_view text, Edges& value) {
    const auto numbers = ParseNumbers(text);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) RejectValue(text, "one, two or four numbers");
    // The remainder repeats short lists: one number gives the indices 0 0 0 0, two give 0 1 0 1.
    // The check must come first, as an empty list would mean a remainder by zero.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ParseValue(std::string_view text, Color& value) {
    const auto color = Color::Parse(OneWord(text));
    if (!color) RejectValue(text, "a colour");
    value = *color;
}

void ParseValue(std::string_view text, TEase& value) {
    const auto ease = ParseEase(OneWord(text));
    if (!ease) RejectValue(text, "an easing");
    value = *ease;
}

void ParseValue(std::string_view text, SpritePtr& value) {
    value = LoadSprite(OneWord(text));
    if (!value) RejectValue(text, "a sprite");
}

}  // namespace Engine
