/*
 * Reads the authored text files into protobuf tables. ReadSources loads the words first, since
 * cells may use them, then builds each table through RowFileReader, which finds columns by name
 * through reflection. A SyntaxError is caught at the line or cell where it arises and goes to the
 * report, so reading carries on and one run shows many mistakes. The data version is stamped last,
 * because it comes from a row of one of the tables.
 */
#include "tables/sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "tables/cells.h"

namespace TableCompiler {
namespace {

namespace fs = std::filesystem;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

constexpr std::string_view KExtension = ".rows";
constexpr std::string_view KWordsFile = "words.txt";
constexpr std::string_view KTextTable = "string_resource";
constexpr std::string_view KTextSource = "string";
constexpr std::string_view KTextColumns = "Key | En | ZhCn";
constexpr std::string_view KColumnsMark = "columns:";
constexpr std::string_view KSetMark = "set:";
// The id of the version row whose number goes into all tables.
constexpr int32_t KDataVersionRow = 1;

// Hands over every line that is neither empty nor a comment, with its "file:line".
void ForEachLine(const fs::path& file, Report& report,
                 const std::function<void(std::string_view line, const std::string& origin)>& read) {
    std::ifstream stream(file);
    if (!stream) return report.Add(file.string(), "cannot be read");
    std::string text;
    // Skipped lines are counted too, so that the origin matches the line in an editor.
    for (int number = 1; std::getline(stream, text); ++number) {
        // A view into text, which the next getline overwrites; read must copy what it wants to
        // keep.
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        const std::string origin = fmt::format("{}:{}", file.string(), number);
        // Caught inside the loop, so a bad line costs only itself.
        try {
            read(line, origin);
        } catch (const SyntaxError& error) {
            report.Add(origin, error.what());
        }
    }
}

// "a = 1 | b = 2"
std::vector<std::pair<std::string, std::string>> ReadAssignments(std::string_view line) {
    std::vector<std::pair<std::string, std::string>> assignments;
    for (const std::string& cell : SplitCells(line)) {
        // The first sign splits the cell, so a value may contain another one: "a = b = 2" gives
        // "a" and "b = 2".
        const size_t sign = cell.find('=');
        // Thrown before the caller gets any assignment, so nothing from a malformed line is
        // applied.
        if (sign == std::string::npos) throw SyntaxError(fmt::format("\"{}\" lacks a \"=\"", cell));
        assignments.emplace_back(Trim(cell.substr(0, sign)), Trim(cell.substr(sign + 1)));
    }
    return assignments;
}

Words ReadWords(const fs::path& file, Report& report) {
    Words words;
    ForEachLine(file, report, [&](std::string_view line, const std::string&) {
        for (const auto& [word, value] : ReadAssignments(line)) {
            // The words known so far go along to read the value, so the order of the lines
            // matters. A second definition leaves the first value in place.
            if (!words.emplace(word, ReadInteger(value, words)).second) throw SyntaxError(word + " is defined twice");
        }
    });
    return words;
}

// Appends the rows of one file to a table.
class RowFileReader {
public:
    // The table, words and report are held by reference and must outlive the reader. mShared is
    // made from mRecords, so it has to be declared after it.
    RowFileReader(Message& table, const Words& words, Report& report)
        : mTable(table),
          mRecords(*table.GetDescriptor()->FindFieldByName("records")),
          mWords(words),
          mReport(report),
          mShared(google::protobuf::MessageFactory::generated_factory()->GetPrototype(mRecords.message_type())->New()) {
    }

    // Replaces the earlier columns for the rows that follow, so one file can change its layout
    // midway.
    void ReadColumns(std::string_view names) {
        mColumns.clear();
        for (const std::string& name : SplitCells(names)) mColumns.push_back(&ColumnNamed(name));
    }

    void Read(const fs::path& file) {
        ForEachLine(file, mReport, [this](std::string_view line, const std::string& origin) {
            // Both marks change the state of the reader and add no row. ReadTable makes a new
            // reader for each file, so neither columns nor shared values reach the next file.
            if (line.starts_with(KColumnsMark)) return ReadColumns(line.substr(KColumnsMark.size()));
            if (line.starts_with(KSetMark)) return ReadShared(line.substr(KSetMark.size()));
            ReadRow(line, origin);
        });
    }

private:
    const FieldDescriptor& ColumnNamed(const std::string& name) const {
        if (const FieldDescriptor* column = mShared->GetDescriptor()->FindFieldByName(name)) return *column;
        throw SyntaxError(fmt::format("the table has no column \"{}\"", name));
    }

    // Earlier shared values are not cleared: a later "set:" line that names other columns adds to
    // them.
    void ReadShared(std::string_view line) {
        for (const auto& [name, cell] : ReadAssignments(line)) SetCell(*mShared, ColumnNamed(name), cell, mWords);
    }

    void ReadRow(std::string_view line, const std::string& origin) {
        const std::vector<std::string> cells = SplitCells(line);
        // Counted before the row is added, so that a line with a missing cell leaves no row
        // behind.
        if (cells.size() != mColumns.size()) {
            throw SyntaxError(fmt::format("{} cells stand under {} columns", cells.size(), mColumns.size()));
        }
        // The table owns the row and keeps its address as it grows, which the report relies on to
        // find the origin.
        Message& row = *mTable.GetReflection()->AddMessage(&mTable, &mRecords);
        row.CopyFrom(*mShared);
        // Set before the cells are read, since a bad cell is reported with this origin.
        mReport.SetOrigin(row, origin);
        for (size_t i = 0; i < cells.size(); ++i) {
            try {
                // An empty cell keeps the shared value. After "set: quality = 2", a row with
                // nothing under quality has 2.
                if (!cells[i].empty()) SetCell(row, *mColumns[i], cells[i], mWords);
            } catch (const SyntaxError& error) {
                // Caught for each cell, so the rest of the row is still read and its other
                // mistakes are shown as well.
                mReport.Add(row, mColumns[i]->name(), error.what());
            }
        }
    }

    Message& mTable;
    const FieldDescriptor& mRecords;
    const Words& mWords;
    Report& mReport;
    // What every row starts from.
    std::unique_ptr<Message> mShared;
    std::vector<const FieldDescriptor*> mColumns;
};

// A table is one file, or a folder of files in the order of their names.
std::vector<fs::path> FilesOf(const fs::path& source) {
    // The file need not exist here; ForEachLine reports one that cannot be opened.
    if (!fs::is_directory(source)) return {fs::path(source).replace_extension(KExtension)};
    std::vector<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(source)) {
        if (file.extension() == KExtension) files.push_back(file);
    }
    // A directory is listed in no fixed order. Sorting keeps the order of rows, and with it the
    // ids of texts, the same on every machine.
    std::ranges::sort(files);
    return files;
}

// Two areas may both define a text that they share, as long as they agree on it.
void MergeAndNumberTexts(Config::string_resource& table, Report& report) {
    auto& texts = *table.mutable_records();
    // The pointers stay good through the erasing below, which shifts the table's pointers and
    // leaves the remaining rows where they are.
    std::map<std::string, const Config::string_resource::Record*> firstByKey;
    for (auto text = texts.begin(); text != texts.end();) {
        const auto [entry, isNew] = firstByKey.emplace(text->key(), &*text);
        // The new key is already in the map, so its size is the next id. Keys A, B, A, C give A 1,
        // B 2 and C 3, with no gap for the repeated A.
        if (isNew) {
            (text++)->set_id(static_cast<int32_t>(firstByKey.size()));
            continue;
        }
        const Config::string_resource::Record& first = *entry->second;
        // Must come before the erase, which destroys the row that the report reads.
        if (first.en() != text->en() || first.zhcn() != text->zhcn()) {
            report.Add(*text, first.en() != text->en() ? "En" : "ZhCn", "differs from " + report.OriginOf(first));
        }
        text = texts.erase(text);
    }
}

std::unique_ptr<Message> ReadTable(const fs::path& folder, std::string_view name, const Words& words, Report& report) {
    const bool isTexts = name == KTextTable;
    std::unique_ptr<Message> table = TableSet::NewTable(name);
    for (const fs::path& file : FilesOf(folder / (isTexts ? KTextSource : name))) {
        RowFileReader reader(*table, words, report);
        // Text files share one fixed layout, so they need no "columns:" line.
        if (isTexts) reader.ReadColumns(KTextColumns);
        reader.Read(file);
    }
    if (isTexts) MergeAndNumberTexts(static_cast<Config::string_resource&>(*table), report);
    return table;
}

int64_t DataVersionOf(const Config::version_table& table) {
    const auto row = std::ranges::find(table.records(), KDataVersionRow, &Config::version_table::Record::id);
    // Without that row the version is 0.
    return row == table.records().end() ? 0 : row->version();
}

}  // namespace

TableSet ReadSources(const fs::path& folder, Report& report) {
    const Words words = ReadWords(folder / KWordsFile, report);
    std::map<std::string_view, std::unique_ptr<Message>> tables;
    for (const std::string_view name : TableSet::KNames) tables[name] = ReadTable(folder, name, words, report);

    // All files carry the one data version, so raising it is enough for clients to fetch whatever has changed.
    const int64_t version = DataVersionOf(static_cast<Config::version_table&>(*tables[TableSet::KVersionName]));
    TableSet set;
    for (auto& [name, table] : tables) {
        // Set through reflection because the tables are of different types; each needs a 64-bit
        // field called version.
        table->GetReflection()->SetInt64(table.get(), table->GetDescriptor()->FindFieldByName("version"), version);
        set.Enter(std::move(table));
    }
    return set;
}

}  // namespace TableCompiler
