/*
 * Reads layout XML files, keeps each parsed document under its path, and gathers the shared styles
 * and values into one sheet on first use. The sheet's styles refer to elements inside the kept
 * documents, so both live and are forgotten together. Line ends are recorded for each file so that
 * errors can name a line.
 */
#include "engine/templates/layout_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/error.h"
#include "engine/core/per_run.h"
#include "engine/platform/storage.h"
#include "engine/resources/resource_files.h"

namespace Engine {
namespace {

PerRun<std::map<std::string, std::unique_ptr<LayoutFile>, std::less<>>> sLayoutFiles;
PerRun<std::optional<StyleSheet>> sStyleSheet;

void AddToSheet(StyleSheet& sheet, const LayoutFile& file) {
    for (const pugi::xml_node element : file.Root().children()) {
        const std::string_view tag = element.name();
        const std::string name = element.attribute("name").value();
        if (tag != "Style" && tag != "Value") {
            throw EngineError(fmt::format("{}: unknown element <{}>", file.PlaceOf(element), tag));
        }
        // Styles and values are separate maps, so a style and a value may share a name. Two of the
        // same kind may not, even in different files.
        const bool isNew = tag == "Style" ? sheet.styles.emplace(name, StyleSheet::Style{&file, element}).second
                                          : sheet.values.emplace(name, element.attribute("is").value()).second;
        if (!isNew) throw EngineError(fmt::format("{}: \"{}\" is defined twice", file.PlaceOf(element), name));
    }
}

}  // namespace

const LayoutFile* LayoutFile::Load(std::string_view path) {
    if (const auto known = sLayoutFiles->find(path); known != sLayoutFiles->end()) return known->second.get();
    const auto file = ResourceFiles::Find("layouts", path, ".xml");
    if (!file) return nullptr;
    // Built before it is stored, so a file that fails to parse leaves no entry behind.
    auto loaded = std::make_unique<LayoutFile>(fmt::format("layouts/{}.xml", path), ReadFile(*file).value_or(""));
    return sLayoutFiles->emplace(path, std::move(loaded)).first->second.get();
}

void LayoutFile::ForgetAll() {
    // The sheet goes first, as its elements belong to the documents below. Pointers handed out by
    // Load are invalid after this.
    sStyleSheet->reset();
    sLayoutFiles->clear();
}

LayoutFile::LayoutFile(std::string name, std::string_view text) : mName(std::move(name)) {
    // Has to come before parsing, since PlaceAt needs the line ends to report a parse error.
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) {
        mLineEnds.push_back(static_cast<ptrdiff_t>(end));
    }
    const pugi::xml_parse_result result = mDocument.load_buffer(text.data(), text.size());
    if (!result) throw EngineError(fmt::format("{}: {}", PlaceAt(result.offset), result.description()));
}

std::string LayoutFile::PlaceAt(ptrdiff_t offset) const {
    const auto line = std::lower_bound(mLineEnds.begin(), mLineEnds.end(), offset) - mLineEnds.begin() + 1;
    return fmt::format("{}:{}", mName, line);
}

const StyleSheet& StyleSheet::Get() {
    if (!*sStyleSheet) {
        // Filled as a local, so an error halfway leaves no partial sheet and the next call starts
        // over.
        StyleSheet sheet;
        for (const std::string& name : ListXmlFiles("layouts", "Styles", false)) {
            AddToSheet(sheet, *LayoutFile::Load("Styles/" + name));
        }
        sStyleSheet->emplace(std::move(sheet));
    }
    return **sStyleSheet;
}

std::vector<std::string> ListXmlFiles(std::string_view kind, std::string_view folder, bool withSubfolders) {
    std::set<std::string> names;
    for (const std::filesystem::path& root : ResourceFiles::FindAll(kind, folder)) {
        for (auto entry = std::filesystem::recursive_directory_iterator(root); entry != end(entry); ++entry) {
            if (!withSubfolders) entry.disable_recursion_pending();
            if (entry->path().extension() == ".xml")
                names.insert(entry->path().lexically_relative(root).replace_extension());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace Engine
