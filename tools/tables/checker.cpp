/*
 * Carries out the demands that checks make of table rows. Each of them ends in Require, which adds
 * a failure to the shared report and returns, so one bad cell does not hide the next. Columns are
 * found by name through protobuf reflection. An unknown name throws, because that is a mistake in
 * the check and not in the tables.
 */
#include "tables/checker.h"

#include <google/protobuf/reflection.h>

#include "data/rules/game_rules.h"

namespace TableCompiler {
namespace {

const google::protobuf::FieldDescriptor* FieldOf(const Checker::Row& row, Checker::Column column) {
    if (const auto* field = row.GetDescriptor()->FindFieldByName(column)) return field;
    throw std::logic_error(fmt::format("a check names the unknown column {}", column));
}

}  // namespace

// The text keys are gathered once, which makes each later HasText a lookup in a set. Tables and
// report are held by reference and must outlive the checker.
Checker::Checker(const TableSet& tables, Report& report) : mTables(tables), mReport(report) {
    for (const auto& text : Rows<Config::string_resource>()) mTextKeys.insert(text.key());
}

void Checker::Require(bool holds, const Row& row, Column column, std::string_view problem) {
    if (!holds) mReport.Add(row, column, problem);
}

// Both bounds are allowed values, and an empty list passes.
void Checker::InRange(const Row& row, Column column, int32_t min, int32_t max) {
    for (const int32_t value : Values(row, column)) {
        Require(value >= min, row, column, fmt::format("{} is below {}", value, min));
        Require(value <= max, row, column, fmt::format("{} is above {}", value, max));
    }
}

void Checker::NotEmpty(const Row& row, Column column) {
    const auto* field = FieldOf(row, column);
    const auto* reflection = row.GetReflection();
    // For a plain field without presence tracking, HasField is false at the default value, so 0
    // and an empty text both count as empty.
    const bool filled = field->is_repeated() ? reflection->FieldSize(row, field) > 0 : reflection->HasField(row, field);
    Require(filled, row, column, "is empty");
}

void Checker::Parallel(const Row& row, std::initializer_list<Column> columns) {
    // The first column sets the expected length, so the list of columns must not be empty.
    const Column first = *columns.begin();
    const size_t expected = Values(row, first).size();
    for (const Column column : columns) {
        const size_t size = Values(row, column).size();
        Require(size == expected, row, column, fmt::format("has {} entries, but {} has {}", size, first, expected));
    }
}

void Checker::HasText(const Row& row, Column column) {
    HasText(row, column, Text(row, column));
}

void Checker::HasText(const Row& row, Column column, const std::string& key) {
    Require(mTextKeys.contains(key), row, column, fmt::format("the key \"{}\" has no text", key));
}

void Checker::NamesThings(const Row& row, Column kindColumn, Column idColumn) {
    const std::vector<int32_t> kinds = Values(row, kindColumn);
    const std::vector<int32_t> ids = Values(row, idColumn);
    // Only complete pairs are looked at. Lists of different lengths raise no complaint here; that
    // is the task of Parallel.
    for (size_t i = 0; i < std::min(kinds.size(), ids.size()); ++i) {
        Require(Msg::TItemType_IsValid(kinds[i]), row, kindColumn, fmt::format("{} is no kind of thing", kinds[i]));
        // The id is looked up only for kinds that are items; for other kinds it goes unchecked.
        if (GameRules::IsItemKind(kinds[i])) NamesItemOfKind(row, idColumn, ids[i], kinds[i]);
    }
}

void Checker::NamesItemOfKind(const Row& row, Column column, int32_t id, int32_t kind) {
    // NamesRow has already reported a missing row, so the kind is compared only when there is an
    // item to look at.
    if (const ItemRow item = NamesRow<Config::item>(row, column, id)) {
        Require(item->item_type() == kind, row, column, fmt::format("item {} is not of kind {}", id, kind));
    }
}

std::vector<int32_t> Checker::Values(const Row& row, Column column) {
    const auto* field = FieldOf(row, column);
    // A plain column becomes a list of one, so callers can loop over either sort. The column must
    // hold int32 values.
    if (!field->is_repeated()) return {row.GetReflection()->GetInt32(row, field)};
    const auto entries = row.GetReflection()->GetRepeatedFieldRef<int32_t>(row, field);
    return {entries.begin(), entries.end()};
}

std::string Checker::Text(const Row& row, Column column) {
    return row.GetReflection()->GetString(row, FieldOf(row, column));
}

}  // namespace TableCompiler
