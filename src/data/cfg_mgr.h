#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/tables/table_set.h"

// The client's game-data tables. The first use loads them all, each from the cache that the server's updates fill, or
// else from the built-in resources. Main thread only.
//
//     const ItemRow row = CfgMgr::GetRecordById<Config::item>(staticId);
class CfgMgr {
public:
    static constexpr const auto& TableNames = TableSet::KNames;

    // The current tables, for the formulas that take a set.
    static const TableSet& Tables();

    template <class Table>
    static std::shared_ptr<const Table> GetTable() {
        return Tables().Get<Table>();
    }
    static int64_t GetTableVersion(std::string_view name) { return Tables().Version(name); }

    // An id without a row is logged and gives none.
    template <class Table>
    static TableRow<Table> GetRecordById(int32_t id) {
        return Tables().Find<Table>(id);
    }
    static CampaignRow GetRecordByCampaignId(int32_t campaignId) { return Tables().Find<Config::campaign>(campaignId); }

    // Makes a downloaded table current and caches it. False when the bytes are no table, which changes nothing, and
    // when the cache cannot be written, which leaves the new table current until it is next read.
    static bool SaveTable(std::string_view name, std::string_view bytes);
    // Reads a table again, from the cache or else the built-in resources.
    static void ReloadTable(std::string_view name);

    // Makes the string table the translator's source. Called once at start-up; it loads nothing yet.
    static void SupplyTranslator();

    // The cache folder. Each version of the client has its own.
    static std::filesystem::path path();
    static std::string versionPath();

private:
    static TableSet& Loaded();
    static void cacheTable(TableSet& tables, std::string_view name);
};
