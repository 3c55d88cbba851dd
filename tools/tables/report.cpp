/*
 * Turns each problem into one line of text that leads its reader back to the authored row, with
 * the origin that SetOrigin stored for that row.
 */
#include "tables/report.h"

#include <fmt/format.h>

#include "data/tables/table_set.h"

namespace TableCompiler {
namespace {

// Texts are numbered by the compiler, so their authors know them by key.
std::string NameOfRow(const google::protobuf::Message& row) {
    if (const auto* text = dynamic_cast<const Config::string_resource::Record*>(&row)) return text->key();
    return std::to_string(TableSet::KeyOf(row));
}

}  // namespace

void Report::SetOrigin(const google::protobuf::Message& row, std::string origin) {
    mOrigins[&row] = std::move(origin);
}

std::string Report::OriginOf(const google::protobuf::Message& row) const {
    // The address is the key, so a copy of a row has no origin and gets an empty one.
    const auto found = mOrigins.find(&row);
    return found == mOrigins.end() ? "" : found->second;
}

void Report::Add(std::string_view origin, std::string_view problem) {
    mProblems.push_back(fmt::format("{}: {}", origin, problem));
}

void Report::Add(const google::protobuf::Message& row, std::string_view column, std::string_view problem) {
    // The name is found by position: KNames must list the tables in the order in which the schema
    // file declares their messages.
    const std::string_view table = TableSet::KNames.at(row.GetDescriptor()->containing_type()->index());
    Add(OriginOf(row), fmt::format("table {}, row {}, column {}: {}", table, NameOfRow(row), column, problem));
}

}  // namespace TableCompiler
