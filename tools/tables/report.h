#pragma once

#include <google/protobuf/message.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace TableCompiler {

// Gathers everything that is wrong with the rows, so that one build shows it all.
class Report {
public:
    // Remembers the "file:line" that a row came from. The row must stay where it is.
    void SetOrigin(const google::protobuf::Message& row, std::string origin);
    std::string OriginOf(const google::protobuf::Message& row) const;

    void Add(std::string_view origin, std::string_view problem);
    // Names the row's origin, table and key before the column.
    void Add(const google::protobuf::Message& row, std::string_view column, std::string_view problem);

    const std::vector<std::string>& Problems() const { return mProblems; }

private:
    std::unordered_map<const google::protobuf::Message*, std::string> mOrigins;
    std::vector<std::string> mProblems;
};

}  // namespace TableCompiler
