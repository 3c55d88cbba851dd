#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "data/tables/table_set.h"
#include "tables/report.h"

namespace TableCompiler {

// The tables under test, and the kinds of demand that the checks make of their rows. Columns are given by name, so
// that a failure can name them; a demand on a list holds for each of its entries.
class Checker {
public:
    using Row = google::protobuf::Message;
    using Column = const char*;

    Checker(const TableSet& tables, Report& report);

    const TableSet& Tables() const { return mTables; }

    template <class Table>
    const auto& Rows() const {
        return mTables.Get<Table>()->records();
    }

    void Require(bool holds, const Row& row, Column column, std::string_view problem);
    void InRange(const Row& row, Column column, int32_t min, int32_t max = std::numeric_limits<int32_t>::max());
    void NotEmpty(const Row& row, Column column);
    void Parallel(const Row& row, std::initializer_list<Column> columns);
    // The column is the key of a text.
    void HasText(const Row& row, Column column);
    void HasText(const Row& row, Column column, const std::string& key);

    // The column holds ids of another table's rows.
    template <class Table>
    void Names(const Row& row, Column column) {
        for (const int32_t id : Values(row, column)) NamesRow<Table>(row, column, id);
    }

    // The same, where 0 stands for none.
    template <class Table>
    void MayName(const Row& row, Column column) {
        for (const int32_t id : Values(row, column)) {
            if (id > 0) NamesRow<Table>(row, column, id);
        }
    }

    template <class Table>
    TableRow<Table> NamesRow(const Row& row, Column column, int32_t id) {
        TableRow<Table> named = mTables.TryFind<Table>(id);
        Require(named != nullptr, row, column, fmt::format("table {} has no row {}", NameOf<Table>(), id));
        return named;
    }

    // Two columns name things by kind and id. The id of a card or a stack must be an item row of that kind.
    void NamesThings(const Row& row, Column kindColumn, Column idColumn);
    void NamesItemOfKind(const Row& row, Column column, int32_t id, int32_t kind);

    // The game's code asks for this row by its id.
    template <class Table>
    void CodeNeeds(int32_t id) {
        if (mTables.TryFind<Table>(id)) return;
        mReport.Add(fmt::format("table {}, row {}", NameOf<Table>(), id), "is missing, and the game's code names it");
    }

    // Following these columns from row to row of one table never leads back.
    template <class Table>
    void NoCycle(const typename Table::Record& start, std::initializer_list<Column> columns) {
        for (const Column first : columns) {
            std::set<int32_t> seen;
            std::vector<int32_t> open = Values(start, first);
            while (!open.empty()) {
                const TableRow<Table> row = mTables.TryFind<Table>(open.back());
                open.pop_back();
                if (!row || !seen.insert(row->id()).second) continue;
                for (const Column column : columns) std::ranges::copy(Values(*row, column), std::back_inserter(open));
            }
            Require(!seen.contains(start.id()), start, first, "leads back to this row");
        }
    }

    // The entries of a list, or the one value of a plain number column.
    static std::vector<int32_t> Values(const Row& row, Column column);
    static std::string Text(const Row& row, Column column);

private:
    template <class Table>
    static std::string_view NameOf() {
        return TableSet::KNames.at(Table::descriptor()->index());
    }

    const TableSet& mTables;
    Report& mReport;
    std::set<std::string> mTextKeys;
};

}  // namespace TableCompiler
