/*
 * Turns a UTF-8 string into styled characters, reading tags on the way. MarkupReader walks the
 * text once: at each "<" it tries a tag, and if that is not understood the bracket is read as an
 * ordinary character. Open tags are kept on one stack for each kind, and the top of each stack
 * styles the characters that follow. EscapeMarkup works with the reader through a private code
 * point, which becomes "<" again only after the tag check.
 */
#include "engine/graphics/text/markup.h"

#include <utf8.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Engine {
namespace {

// Unicode keeps this code point for a program's own use.
constexpr char32_t KLiteralBracket = 0xFDD0;
constexpr char32_t KReplacementCharacter = 0xFFFD;
// Counted in bytes with both brackets, which also bounds the search for ">" after each "<".
constexpr size_t KLongestTag = 24;
constexpr float KLargestTagSize = 500;

// Reads one character and moves past it; a byte that starts none is passed alone.
char32_t TakeCharacter(std::string_view text, size_t& offset) {
    constexpr size_t KLongestSequence = 4;
    const std::string_view bytes = text.substr(offset, KLongestSequence);
    // Only an error at the very start matters. The window may cut the next character in two, as
    // with "a" before a four-byte one, and then the first invalid position is 1 and "a" is read
    // normally.
    if (utf8::find_invalid(bytes.begin(), bytes.end()) == bytes.begin()) {
        ++offset;
        return KReplacementCharacter;
    }
    auto next = bytes.begin();
    const char32_t code = utf8::unchecked::next(next);
    offset += next - bytes.begin();
    return code;
}

std::optional<float> ParseTagSize(std::string_view text) {
    float size = 0;
    const char* end = text.data() + text.size();
    // The number must fill the whole value, so "12px" is refused. An empty or out-of-range number
    // leaves size at 0, which the range check below refuses.
    const bool isNumber = std::from_chars(text.data(), end, size).ptr == end;
    return isNumber && size > 0 && size <= KLargestTagSize ? std::optional(size) : std::nullopt;
}

template <class Value>
bool PushIfAny(std::vector<Value>& open, const std::optional<Value>& value) {
    // A value that could not be parsed gives false, which makes the reader show the tag as text;
    // so does a closing tag with nothing open.
    if (value) open.push_back(*value);
    return value.has_value();
}

template <class Value>
bool PopIfAny(std::vector<Value>& open) {
    if (open.empty()) return false;
    open.pop_back();
    return true;
}

class MarkupReader {
public:
    MarkupReader(std::string_view text, const TextStyle& style) : mText(text), mStyle(style) {}

    std::vector<TextCharacter> Read() {
        while (mOffset < mText.size()) {
            if (mStyle.hasMarkup && mText[mOffset] == '<' && TakeTag()) continue;
            // Styled records mOffset as the character's start, so it has to come before
            // TakeCharacter moves it.
            TextCharacter character = Styled();
            character.code = TakeCharacter(mText, mOffset);
            // Done even with markup off, so that an escaped text reads correctly in either kind of
            // label.
            if (character.code == KLiteralBracket) character.code = '<';
            if (character.code == '\t') character.code = ' ';
            // Other control characters are dropped, so "\r\n" counts as one line break.
            if (character.code >= ' ' || character.code == '\n') mCharacters.push_back(character);
        }
        return std::move(mCharacters);
    }

private:
    TextCharacter Styled() const {
        return {.offset = mOffset,
                .fontSize = mSizes.empty() ? mStyle.fontSize : mSizes.back(),
                .isBold = mStyle.isBold || !mBolds.empty(),
                .color = mColors.empty() ? std::nullopt : std::optional(mColors.back())};
    }

    bool TakeTag() {
        // For "<b>" the length is 2, the tag is "b", and the offset moves on by 3.
        const size_t length = mText.substr(mOffset, KLongestTag).find('>');
        if (length == std::string_view::npos) return false;
        std::string tag(mText.substr(mOffset + 1, length - 1));
        std::erase(tag, '"');
        std::ranges::transform(tag, tag.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (!Apply(tag)) return false;
        mOffset += length + 1;
        return true;
    }

    bool Apply(std::string_view tag) {
        // Without "=", find gives npos and adding 1 wraps to 0, so the value is the whole tag and
        // goes unused.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "b") return PushIfAny(mBolds, std::optional(true));
        if (tag == "/b") return PopIfAny(mBolds);
        if (tag.starts_with("color=")) return PushIfAny(mColors, Color::Parse(value));
        if (tag == "/color") return PopIfAny(mColors);
        if (tag.starts_with("size=")) return PushIfAny(mSizes, ParseTagSize(value));
        if (tag == "/size") return PopIfAny(mSizes);
        if (!tag.starts_with("space=")) return false;

        const auto side = ParseTagSize(value);
        if (side) mCharacters.push_back({.offset = mOffset, .fontSize = *side, .isSpaceTag = true});
        return side.has_value();
    }

    std::string_view mText;
    const TextStyle& mStyle;
    size_t mOffset = 0;
    std::vector<TextCharacter> mCharacters;
    // The tags that are open.
    std::vector<bool> mBolds;
    std::vector<Color> mColors;
    std::vector<float> mSizes;
};

}  // namespace

std::vector<TextCharacter> ReadCharacters(std::string_view text, const TextStyle& style) {
    return MarkupReader(text, style).Read();
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    // Going byte by byte is enough, as "<" never occurs inside a longer UTF-8 sequence. Each one
    // grows from one byte to three, so offsets into the result differ from those in the source.
    for (const char byte : text) byte == '<' ? utf8::append(KLiteralBracket, escaped) : escaped.push_back(byte);
    return escaped;
}

}  // namespace Engine
