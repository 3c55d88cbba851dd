#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/generated_enum_reflection.h>

#include <optional>
#include <string>
#include <string_view>

// The text names of enum values, which serve as text keys and in log lines: `EPVE_Energy` is "EpveEnergy".
namespace Messages {

std::string TextName(const google::protobuf::EnumDescriptor& type, int number);
std::optional<int> FromTextName(const google::protobuf::EnumDescriptor& type, std::string_view text);

// A number that names no value is written in digits.
template <class Enum>
std::string TextName(Enum value) {
    return TextName(*google::protobuf::GetEnumDescriptor<Enum>(), value);
}

// The inverse of TextName; none for any other text.
template <class Enum>
std::optional<Enum> FromTextName(std::string_view text) {
    const std::optional<int> number = FromTextName(*google::protobuf::GetEnumDescriptor<Enum>(), text);
    if (!number) return std::nullopt;
    return static_cast<Enum>(*number);
}

}  // namespace Messages
