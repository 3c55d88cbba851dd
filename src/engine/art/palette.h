#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/art/art_file.h"

namespace Engine {

// What each "$name" of a drawing stands for.
using Palette = std::map<std::string, std::string, std::less<>>;

// The palettes of a list of names, later ones over earlier ones. Each is a <Palette> of the file itself or else of
// "art/palettes.xml".
Palette FindPalette(const ArtFile& file, std::string_view names);

}  // namespace Engine
