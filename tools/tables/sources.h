#pragma once

#include <filesystem>

#include "data/tables/table_set.h"
#include "tables/report.h"

namespace TableCompiler {

// Reads the authored rows of all tables; docs/tables.md describes the files. What cannot be read goes to the report
// and is left out.
TableSet ReadSources(const std::filesystem::path& folder, Report& report);

}  // namespace TableCompiler
