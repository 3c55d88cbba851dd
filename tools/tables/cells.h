#pragma once

#include <google/protobuf/message.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace TableCompiler {

// Words that stand for numbers in cells: "red", "gold", "dust".
using Words = std::map<std::string, int64_t, std::less<>>;

// A line or a cell that cannot be read.
class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string_view Trim(std::string_view text);

// Cuts a line at each "|" that has no backslash before it, and trims the parts.
std::vector<std::string> SplitCells(std::string_view line);

// A whole number in digits, or one of the words.
int64_t ReadInteger(std::string_view text, const Words& words);

// Replaces one column of a row by what the cell says.
void SetCell(google::protobuf::Message& row, const google::protobuf::FieldDescriptor& column, std::string_view cell,
             const Words& words);

}  // namespace TableCompiler
