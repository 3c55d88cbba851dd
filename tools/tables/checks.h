#pragma once

#include "tables/checker.h"

namespace TableCompiler {

// Everything that the game takes for granted about its rows.
void CheckTables(const TableSet& tables, Report& report);

// Every sprite and model that a row names can be loaded from the resources.
void CheckArt(const TableSet& tables, Report& report);

// The topics of CheckTables, each in a file of its own.
void CheckItems(Checker& check);
void CheckStages(Checker& check);
void CheckShops(Checker& check);

// Monsters are rows of the kind "hero" that nobody can own.
bool IsMonster(const Config::item::Record& item);

}  // namespace TableCompiler
