/*
 * Loads the built-in tables and lays over them those found in the given folder. Every replaced
 * table reports how far its version rose, and the sum goes into the version table, so that clients
 * notice the change.
 */
#include "server/game/served_tables.h"

#include <fmt/format.h>

#include "data/tables/built_in_tables.h"
#include "server/settings.h"

namespace Server {
namespace {

// Returns by how much the table's version has risen.
int64_t ReplaceTable(TableSet& tables, std::string_view name, const std::filesystem::path& file) {
    // Version and bytes are kept before EnterFile replaces them.
    const int64_t oldVersion = tables.Version(name);
    const std::string oldBytes = tables.Bytes(name);
    if (!tables.EnterFile(name, file)) throw ServerError(fmt::format("cannot read the table {}", file.string()));
    // With an old version of 5, the same bytes at 5 pass with a rise of 0, other bytes at 5 throw,
    // and version 7 returns 2.
    if (tables.Version(name) <= oldVersion && tables.Bytes(name) != oldBytes) {
        throw ServerError(
            fmt::format("the table {} has changed, so it needs a version above {}", file.string(), oldVersion));
    }
    return tables.Version(name) - oldVersion;
}

TableSet LoadBuiltIn() {
    try {
        return TableSet::LoadFolder(BuiltInTablesFolder());
    } catch (const TableError& error) {
        throw ServerError(error.what());
    }
}

}  // namespace

TableSet LoadServedTables(const std::filesystem::path& folder) {
    TableSet tables = LoadBuiltIn();
    if (folder.empty()) return tables;
    std::error_code ignored;
    // With an error code the check does not throw, so a path that cannot be examined is reported
    // like a missing folder.
    if (!is_directory(folder, ignored)) throw ServerError(fmt::format("cannot read the folder {}", folder.string()));

    const int64_t builtInVersion = tables.Version(TableSet::KVersionName);
    int64_t rise = 0;
    for (const std::string_view name : TableSet::KNames) {
        if (exists(folder / name, ignored)) rise += ReplaceTable(tables, name, folder / name);
    }
    // Clients look at the other tables only when this one has changed, so it rises with each of them.
    auto versions = std::make_shared<Config::version_table>(*tables.Get<Config::version_table>());
    // From a built-in version of 10, rises of 2 and 1 give 13.
    versions->set_version(builtInVersion + rise);
    tables.Enter(versions);
    return tables;
}

}  // namespace Server
