/*
 * Builds the path below the resource root without checking that it exists.
 */
#include "data/tables/built_in_tables.h"

#include "engine/resources/resource_files.h"

std::filesystem::path BuiltInTablesFolder() {
    return Engine::ResourceFiles::Root() / "tables" / "Config";
}
