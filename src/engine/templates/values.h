#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/core/math.h"
#include "engine/time/ease.h"

// How layouts spell values. Each function throws EngineError on a text that it cannot read.
namespace Engine {

std::vector<std::string_view> SplitWords(std::string_view text);

void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
// "x y z", "x y" (z keeps its value), or one number for all.
void ParseValue(std::string_view text, Vec3& value);
// "left top right bottom", "sides ends", or one number for all.
void ParseValue(std::string_view text, Edges& value);
void ParseValue(std::string_view text, Color& value);
void ParseValue(std::string_view text, TEase& value);
// The path of a sprite, which must exist.
void ParseValue(std::string_view text, SpritePtr& value);

// Values separated by blanks, or by ";" where a value has blanks of its own.
template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    if (text.find(';') == std::string_view::npos) {
        for (const std::string_view word : SplitWords(text)) ParseValue(word, values.emplace_back());
        return;
    }
    while (!SplitWords(text).empty()) {
        const size_t end = std::min(text.find(';'), text.size());
        ParseValue(text.substr(0, end), values.emplace_back());
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

}  // namespace Engine
