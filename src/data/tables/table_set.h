#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/tables/rows.h"

// A table that is missing, or a name that is no table's.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The 19 game-data tables, with lookup by key. A plain value: the client keeps one behind CfgMgr and the server has its
// own. Tables are immutable and only ever replaced whole, so a copy of the set is cheap and shares them.
class TableSet {
public:
    // In the order of the schema, which is also the order of loading and of a full update.
    static constexpr std::array<std::string_view, 19> KNames{
        "battle",    "campaign", "chest", "consts",          "event_goods", "event_shops", "exp",
        "gear_exp",  "hero_exp", "item",  "loots",           "nations",     "normal_mail", "pve_energy",
        "scheduler", "shop",     "skill", "string_resource", "version"};
    static constexpr std::string_view KVersionName = KNames.back();

    // Reads one file a table, named after it. Throws TableError when one is missing or damaged.
    static TableSet LoadFolder(const std::filesystem::path& folder);

    static bool IsName(std::string_view name);
    static int32_t KeyOf(const google::protobuf::Message& record);
    // An empty message of the named table's type.
    static std::unique_ptr<google::protobuf::Message> NewTable(std::string_view name);

    // These replace one table. When the bytes or the file are no table, they answer false and change nothing.
    [[nodiscard]] bool EnterBytes(std::string_view name, std::string_view bytes);
    [[nodiscard]] bool EnterFile(std::string_view name, const std::filesystem::path& file);
    void Enter(std::shared_ptr<const google::protobuf::Message> table);

    // Everything below throws TableError for a table that was never entered.

    int64_t Version(std::string_view name) const;
    // The table as its file holds it.
    std::string Bytes(std::string_view name) const;

    template <class Table>
    std::shared_ptr<const Table> Get() const {
        return std::static_pointer_cast<const Table>(EntryAt(Table::descriptor()->index()).mTable);
    }

    // The row with this key; of two such rows, the later. A miss is logged and gives none.
    template <class Table>
    TableRow<Table> Find(int32_t id) const {
        TableRow<Table> row = TryFind<Table>(id);
        if (!row) LogMiss(id);
        return row;
    }

    // The same without the log line, for ids that may well have no row.
    template <class Table>
    TableRow<Table> TryFind(int32_t id) const {
        return std::static_pointer_cast<const typename Table::Record>(RowAt(Table::descriptor()->index(), id));
    }

    // Every row, in table order, for callers that keep them.
    template <class Table>
    std::vector<TableRow<Table>> Rows() const {
        const std::shared_ptr<const Table> table = Get<Table>();
        std::vector<TableRow<Table>> rows;
        for (const auto& record : table->records()) rows.emplace_back(table, &record);
        return rows;
    }

private:
    struct Entry {
        std::shared_ptr<const google::protobuf::Message> mTable;
        std::unordered_map<int32_t, const google::protobuf::Message*> mRowsByKey;
        int64_t mVersion = 0;
    };

    const Entry& EntryAt(size_t index) const;
    std::shared_ptr<const google::protobuf::Message> RowAt(size_t index, int32_t id) const;
    static void LogMiss(int32_t id);

    std::array<std::shared_ptr<const Entry>, KNames.size()> mEntries;
};
