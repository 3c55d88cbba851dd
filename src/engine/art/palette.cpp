/*
 * Merges the named palettes into one map by copying the attributes of each over what is there, so
 * a later name overrides single entries, not the whole.
 */
#include "engine/art/palette.h"

#include <fmt/format.h>

#include "engine/resources/resource_files.h"

namespace Engine {
namespace {

bool AddPalette(const ArtFile& file, const std::string& name, Palette& palette) {
    const pugi::xml_node element = file.Root().find_child_by_attribute("Palette", "name", name.c_str());
    for (const pugi::xml_attribute entry : element.attributes()) palette[entry.name()] = entry.value();
    // A missing palette is an empty node without attributes, so the map is untouched when this
    // returns false.
    return !element.empty();
}

}  // namespace

Palette FindPalette(const ArtFile& file, std::string_view names) {
    Palette palette;
    for (const std::string& name : SplitList(names)) {
        if (AddPalette(file, name, palette)) continue;
        const auto shared = ResourceFiles::Find("art", "palettes", ".xml");
        if (!shared || !AddPalette(ArtFile(*shared, "Palettes"), name, palette)) {
            file.Fail(fmt::format("there is no palette \"{}\"", name));
        }
    }
    return palette;
}

}  // namespace Engine
