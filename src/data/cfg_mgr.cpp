/*
 * Holds one set of game tables per run and fills it on first use. Reads, saves and reloads all go
 * through Loaded(), which on that first use runs cacheTable for each table name. That takes the
 * cached file if it parses, or else the built-in one, and throws when both fail.
 */
#include "data/cfg_mgr.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <optional>

#include "engine/core/per_run.h"
#include "engine/platform/storage.h"
#include "engine/resources/resource_files.h"
#include "framework/debug/xdebug.h"
#include "framework/text/translator.h"
#include "framework/util/client_version.h"

namespace {

Engine::PerRun<std::optional<TableSet>> sTables;

void EnterBuiltInTable(TableSet& tables, std::string_view name) {
    const auto file = Engine::ResourceFiles::Find("tables", fmt::format("Config/{}", name));
    if (!file || !tables.EnterFile(name, *file)) {
        throw TableError(fmt::format("the built-in table {} is missing or damaged", name));
    }
}

}  // namespace

const TableSet& CfgMgr::Tables() {
    return Loaded();
}

bool CfgMgr::SaveTable(std::string_view name, std::string_view bytes) {
    // Parsing comes before writing, so bytes that do not parse never replace the cached file.
    if (!Loaded().EnterBytes(name, bytes)) {
        spdlog::error("the downloaded table {} does not parse", name);
        return false;
    }
    if (!Engine::WriteFileAtomically(path() / name, bytes)) {
        spdlog::error("cannot cache the table {}", name);
        return false;
    }
    return true;
}

void CfgMgr::ReloadTable(std::string_view name) {
    XDebug::LogFormat("Reload table {0}", name);
    cacheTable(Loaded(), name);
}

void CfgMgr::SupplyTranslator() {
    // The function itself is passed, not its result, so no table is loaded here.
    Obrim::Translator::Instance().SetTableSource(GetTable<Config::string_resource>);
}

std::filesystem::path CfgMgr::path() {
    return Engine::PrivateFolder() / ("cfgdata" + versionPath());
}

std::string CfgMgr::versionPath() {
    return ClientVersion::Joined('_');
}

TableSet& CfgMgr::Loaded() {
    if (!sTables->has_value()) {
        // Without the folder there is nothing cached, and saving reports its own failure.
        std::error_code ignored;
        std::filesystem::create_directories(path(), ignored);
        // Filled apart and moved in only when complete. If a table throws, sTables stays empty and
        // the next call starts over.
        TableSet tables;
        for (const std::string_view name : TableNames) cacheTable(tables, name);
        sTables = std::move(tables);
    }
    return **sTables;
}

void CfgMgr::cacheTable(TableSet& tables, std::string_view name) {
    if (!TableSet::IsName(name)) throw TableError(fmt::format("no static config table:{}", name));
    const std::filesystem::path cached = path() / name;
    std::error_code ignored;
    if (std::filesystem::exists(cached, ignored)) {
        if (tables.EnterFile(name, cached)) return;

        // The login looks no further once "version" is up to date, so that table must go as well.
        spdlog::error("the cached table {} is damaged; using the built-in one", name);
        // The version goes first, so a stop between the two removals cannot leave an up-to-date
        // version beside a missing table.
        std::filesystem::remove(path() / TableSet::KVersionName, ignored);
        std::filesystem::remove(cached, ignored);
        // The set may already hold the version read from the cache, so the built-in one has to
        // replace it in memory too.
        EnterBuiltInTable(tables, TableSet::KVersionName);
    }
    EnterBuiltInTable(tables, name);
}
