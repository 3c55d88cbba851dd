/*
 * Turns the text of table lines into typed protobuf fields. SplitCells cuts a line into trimmed
 * cells but leaves their escapes in place; SetCell then picks a reader by the type of the column,
 * and only ReadText resolves the escapes. Input that cannot be read ends in a SyntaxError.
 */
#include "tables/cells.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <charconv>
#include <optional>
#include <sstream>
#include <utility>

namespace TableCompiler {
namespace {

template <class Number>
std::optional<Number> ReadDigits(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars is content with a number at the front, so the end is compared too: "12a" is
    // refused instead of being read as 12.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int32_t ReadInt32(std::string_view text, const Words& words) {
    // Reading 64 bits first lets words and digits share one path, and 3000000000 is reported as
    // too large instead of being cut.
    const int64_t value = ReadInteger(text, words);
    if (!std::in_range<int32_t>(value)) throw SyntaxError(fmt::format("{} does not fit 32 bits", text));
    return static_cast<int32_t>(value);
}

float ReadFloat(std::string_view text) {
    if (const auto value = ReadDigits<float>(text)) return *value;
    throw SyntaxError(fmt::format("\"{}\" is not a number", text));
}

char Unescape(char letter) {
    if (letter == 'n') return '\n';
    if (letter == '|' || letter == '\\' || letter == '"') return letter;
    throw SyntaxError(fmt::format("\\{} is not an escape", letter));
}

// Quotes around a text keep the blanks at its ends.
std::string ReadText(std::string_view cell) {
    if (!utf8::is_valid(cell.begin(), cell.end())) throw SyntaxError("the text is not UTF-8");
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (cell.size() >= 2 && cell.starts_with('"') && cell.ends_with('"')) cell = cell.substr(1, cell.size() - 2);
    std::string text;
    for (size_t i = 0; i < cell.size(); ++i) {
        // A backslash at the very end has nothing to escape and stays as it is.
        const bool isEscape = cell[i] == '\\' && i + 1 < cell.size();
        text += isEscape ? Unescape(cell[++i]) : cell[i];
    }
    return text;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    // The carriage return is among the blanks, so lines with Windows endings read the same.
    constexpr std::string_view KBlanks = " \t\r";
    const size_t first = text.find_first_not_of(KBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(KBlanks) - first + 1);
}

std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        // The character after a backslash is stepped over, whatever it is. So "a\|b|c" gives two
        // cells, while in "a\\|b" the second backslash is used up and the bar does cut.
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == '|') {
            cells.emplace_back(Trim(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The rest after the last bar is a cell too, even when empty: "a|b|" has three cells, and an
    // empty line has one.
    cells.emplace_back(Trim(line.substr(start)));
    return cells;
}

int64_t ReadInteger(std::string_view text, const Words& words) {
    // Words come before digits, so a word spelled like a number would win.
    if (const auto word = words.find(text); word != words.end()) return word->second;
    if (const auto value = ReadDigits<int64_t>(text)) return *value;
    throw SyntaxError(fmt::format("\"{}\" is neither a whole number nor a known word", text));
}

void SetCell(google::protobuf::Message& row, const google::protobuf::FieldDescriptor& column, std::string_view cell,
             const Words& words) {
    using Field = google::protobuf::FieldDescriptor;
    const google::protobuf::Reflection& reflection = *row.GetReflection();
    // Clearing comes first, so that an empty cell leaves the default and a list does not grow onto
    // its old entries.
    reflection.ClearField(&row, &column);
    if (cell.empty()) return;

    // Lists are blank-separated and hold 32-bit numbers only; each entry may also be a word.
    if (column.is_repeated()) {
        std::istringstream entries{std::string(cell)};
        for (std::string entry; entries >> entry;) reflection.AddInt32(&row, &column, ReadInt32(entry, words));
        return;
    }
    switch (column.cpp_type()) {
        case Field::CPPTYPE_INT32: reflection.SetInt32(&row, &column, ReadInt32(cell, words)); break;
        case Field::CPPTYPE_INT64: reflection.SetInt64(&row, &column, ReadInteger(cell, words)); break;
        case Field::CPPTYPE_FLOAT: reflection.SetFloat(&row, &column, ReadFloat(cell)); break;
        case Field::CPPTYPE_STRING: reflection.SetString(&row, &column, ReadText(cell)); break;
        default: throw SyntaxError("a table cannot hold this type");
    }
}

}  // namespace TableCompiler
