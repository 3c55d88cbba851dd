/*
 * Derives text names from the schema's names at each call and keeps no table. Numbers without a
 * name travel as digits in both directions.
 */
#include "messages/enum_names.h"

#include <cctype>
#include <charconv>

namespace Messages {
namespace {

// The case of a letter follows from the character before it in the schema's name.
std::string ToTextName(std::string_view schemaName) {
    std::string text;
    // Starting from '_' raises the first letter. In "EPVE_Energy" the letters after a capital are
    // lowered, and the skipped '_' still becomes previous, so the next E stays a capital:
    // "EpveEnergy".
    unsigned char previous = '_';
    for (const unsigned char current : schemaName) {
        if (std::isalnum(current)) {
            int written = current;
            if (!std::isalpha(previous)) written = std::toupper(current);
            if (std::isupper(previous)) written = std::tolower(current);
            text += static_cast<char>(written);
        }
        previous = current;
    }
    return text;
}

}  // namespace

std::string TextName(const google::protobuf::EnumDescriptor& type, int number) {
    const google::protobuf::EnumValueDescriptor* value = type.FindValueByNumber(number);
    return value ? ToTextName(value->name()) : std::to_string(number);
}

std::optional<int> FromTextName(const google::protobuf::EnumDescriptor& type, std::string_view text) {
    // A text name has lost its underscores and cannot be turned back, so each value's name is
    // converted and compared.
    for (int i = 0; i < type.value_count(); ++i) {
        if (ToTextName(type.value(i)->name()) == text) return type.value(i)->number();
    }
    int number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // Digits must fill the whole text: "12x" gives none.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace Messages
