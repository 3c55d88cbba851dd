#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

// What happens to a text that is too large for its rectangle.
enum class TTextFit {
    EShrink,    // It shrinks, down to the least font size, and is then cut with an ellipsis.
    EEllipsis,  // It is cut with an ellipsis.
    EOverflow,  // It reaches beyond the rectangle.
};

// All that decides where a text's characters go.
struct TextStyle {
    float fontSize = 40;
    float minFontSize = 0;  // 0 stands for half the font size.
    float lineSpacing = 1;
    Vec2 alignment{0.5f};  // As shares of the rectangle, y up: (0, 1) is the top left.
    TTextFit fit = TTextFit::EShrink;
    bool isBold = false;
    bool wraps = true;
    bool hasMarkup = true;

    bool operator==(const TextStyle&) const = default;
};

// One character that is shown. Tags have none; blanks and line ends do.
struct TextCharacter {
    char32_t code = 0;
    size_t offset = 0;  // Of its first byte in the text, tags counted.
    float fontSize = 0;
    bool isBold = false;
    bool isSpaceTag = false;     // The square that a <space=N> tag keeps free; N is then its font size.
    std::optional<Color> color;  // From a tag.

    int line = 0;
    Vec2 pen{0};  // Its origin on the baseline.
    Rect box;     // As wide as its advance and as high as its line; for a <space=N> tag, the square.
};

// A text broken into lines and placed in a rectangle.
struct TextLayout {
    std::vector<TextCharacter> characters;
    Rect bounds;         // Of all lines.
    Rect end;            // Where one more character would go; it has no width.
    float scale = 1;     // Below 1 when it was shrunk.
    bool isCut = false;  // It ends in an ellipsis.
};

// A side of the rectangle without length sets no limit. Bytes that are not UTF-8 become replacement characters.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& rect);

}  // namespace Engine
