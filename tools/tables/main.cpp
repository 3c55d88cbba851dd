// quellstar-tables SOURCES OUTPUT checks the authored rows and writes one file a table.
// quellstar-tables SOURCES --check-art checks that the sprites and models which they name exist.

#include <fstream>
#include <iostream>

#include "tables/checks.h"
#include "tables/sources.h"

namespace {

void WriteTables(const TableSet& tables, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const std::string_view name : TableSet::KNames) {
        std::ofstream file(folder / name, std::ios::binary);
        if (!(file << tables.Bytes(name) << std::flush)) throw TableError("cannot write " + (folder / name).string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quellstar-tables SOURCES (OUTPUT | --check-art)\n";
        return EXIT_FAILURE;
    }
    const bool checksArt = std::string_view(argv[2]) == "--check-art";
    try {
        TableCompiler::Report report;
        const TableSet tables = TableCompiler::ReadSources(argv[1], report);
        // A row that could not be read would fail every check that refers to it.
        if (report.Problems().empty())
            (checksArt ? TableCompiler::CheckArt : TableCompiler::CheckTables)(tables, report);
        for (const std::string& problem : report.Problems()) std::cerr << problem << '\n';
        if (!report.Problems().empty()) return EXIT_FAILURE;
        if (!checksArt) WriteTables(tables, argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
