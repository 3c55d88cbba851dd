#pragma once

#include <filesystem>

#include "data/tables/table_set.h"

namespace Server {

// The built-in tables, with those that the folder (if there is one) holds in their place. Throws ServerError for a
// table that cannot be read, and for a changed one that clients would never fetch because its version has not risen.
TableSet LoadServedTables(const std::filesystem::path& folder);

}  // namespace Server
