#pragma once

#include <filesystem>

// The folder of the table files that came with the program.
std::filesystem::path BuiltInTablesFolder();
