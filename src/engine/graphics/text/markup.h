#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/text/text_layout.h"

namespace Engine {

// The characters of a text with the size, weight and colour that its tags give them, not yet placed.
std::vector<TextCharacter> ReadCharacters(std::string_view text, const TextStyle& style);

// Replaces each "<" by a character that is shown as one but opens no tag.
std::string EscapeMarkup(std::string_view text);

}  // namespace Engine
