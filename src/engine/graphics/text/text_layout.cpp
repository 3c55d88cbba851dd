/*
 * Breaks a text into lines, fits them to a rectangle and gives every character its place.
 * Typesetter reads the characters and measures them once, and then works in unshrunk lengths: a
 * smaller scale is tried by enlarging the room and breaking the lines again. Set runs the steps in
 * a fixed order, with breaking first, then shrinking, then cutting with an ellipsis, and placing
 * last. Only placing multiplies by the scale, so the steps before it must not mix in scaled
 * lengths.
 */
#include "engine/graphics/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/graphics/text/fonts.h"
#include "engine/graphics/text/markup.h"

namespace Engine {
namespace {

constexpr float KUnlimited = std::numeric_limits<float>::infinity();
// Rounding must not wrap a text in a box of its own preferred width.
constexpr float KFitTolerance = 0.05f;
// From 1 down to the default least of 0.5 this makes at most 13 steps, the last one shortened to
// land on 0.5.
constexpr float KShrinkStep = 0.04f;
constexpr float KDefaultLeastScale = 0.5f;
constexpr float KLineHeight = Fonts::KAscent + Fonts::KDescent;
// The share of an inline square that hangs below the baseline.
constexpr float KSquareDrop = 0.15f;
constexpr char32_t KEllipsis = U'…';

// Scripts without blanks, whose lines may break between any two characters.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0xD7AF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool MayBreakBetween(const TextCharacter& left, const TextCharacter& right) {
    constexpr std::u32string_view KNeverFirst = U" ,.!?:;)]%…，。、！？：；）】》」』”’";
    constexpr std::u32string_view KNeverLast = U"([（【《「『“‘";
    // A run of blanks stays whole at the end of its line, since a break is allowed only after its
    // last blank. This is decided before the lists are looked at.
    if (left.code == ' ') return right.code != ' ';
    if (KNeverFirst.find(right.code) != KNeverFirst.npos || KNeverLast.find(left.code) != KNeverLast.npos) return false;
    // "well-known" may break after its hyphen, while "3-4" and "-5" stay together because digits
    // sort before "A".
    const bool isAfterHyphen = left.code == '-' && right.code >= 'A';
    return isAfterHyphen || left.isSpaceTag || right.isSpaceTag || IsIdeographic(left.code) ||
           IsIdeographic(right.code);
}

float AdvanceOf(const TextCharacter& character, const TextCharacter* next) {
    if (character.isSpaceTag) return character.fontSize;
    if (character.code == '\n') return 0;
    // Kerning is added to the left character's advance, and only between characters of the same
    // weight.
    const bool isKerned = next && next->code > ' ' && next->isBold == character.isBold;
    const float kerning = isKerned ? Fonts::Kerning(character.code, next->code, character.isBold) : 0;
    return (Fonts::Advance(character.code, character.isBold) + kerning) * character.fontSize;
}

// A run of characters. All lengths are those of the text before it is shrunk.
struct TextLine {
    // The range is half open and includes the blanks and the newline that end the line, so the
    // next line begins at this line's end.
    size_t begin = 0;
    size_t end = 0;
    float width = 0;     // Without the blanks at its end.
    float fontSize = 0;  // Its largest.
    float top = 0;       // Below that of the first line.

    float Bottom() const { return top + fontSize * KLineHeight; }
    // Little ink reaches into a line's margins, so a box as high as the font size holds one.
    float HeightNeeded() const { return top + fontSize; }
};

// Shrinking a text is the same as enlarging its room, so the characters are measured only once.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style, const Rect& rect)
        : mStyle(style), mRect(rect), mCharacters(ReadCharacters(text, style)) {
        for (size_t index = 0; index < mCharacters.size(); ++index) {
            const bool isLast = index + 1 == mCharacters.size();
            mAdvances.push_back(AdvanceOf(mCharacters[index], isLast ? nullptr : &mCharacters[index + 1]));
        }
    }

    TextLayout Set() {
        BreakLines(1);
        if (mStyle.fit == TTextFit::EShrink) Shrink();
        if (mStyle.fit != TTextFit::EOverflow && !Fits()) CutToFit();
        return Place();
    }

private:
    void BreakLines(float scale) {
        // A side of 100 at scale 0.5 gives room for 200.05 unshrunk units. A side of 0 gives no
        // limit.
        const auto roomFor = [scale](float length) { return length > 0 ? length / scale + KFitTolerance : KUnlimited; };
        mScale = scale;
        mRoom = {roomFor(mRect.Width()), roomFor(mRect.Height())};
        mSplitsWord = false;
        mLines.clear();
        // EndOfLine returns an index beyond begin each time, which is what lets this loop finish.
        for (size_t begin = 0; begin < mCharacters.size(); begin = mLines.back().end) AddLine(begin, EndOfLine(begin));
        // An empty text, or one that ends in a newline, gets an empty last line. Fits, CutToFit
        // and Place rely on there being a line.
        if (mCharacters.empty() || mCharacters.back().code == '\n') AddLine(mCharacters.size(), mCharacters.size());
    }

    size_t EndOfLine(size_t begin) {
        size_t lastBreak = begin;
        float width = 0;
        for (size_t index = begin; index < mCharacters.size(); ++index) {
            if (mCharacters[index].code == '\n') return index + 1;
            width += mAdvances[index];
            // The first character is taken even if it is too wide, or the line would stay empty.
            // Without wrapping, only newlines end a line.
            if (index == begin || !mStyle.wraps) continue;
            // Noted before the width is checked, so a break just before the character that
            // overflows can still be used. With advances of 10 and room for 40.05, "ab cd"
            // overflows at "d" and breaks before "c".
            if (MayBreakBetween(mCharacters[index - 1], mCharacters[index])) lastBreak = index;
            if (width <= mRoom.x || mCharacters[index].code == ' ') continue;
            // With no break found since the line began, the word itself is split here, and Shrink
            // reads the flag to look for a smaller scale.
            mSplitsWord |= lastBreak == begin;
            return lastBreak == begin ? index : lastBreak;
        }
        return mCharacters.size();
    }

    void AddLine(size_t begin, size_t end) {
        // A line without characters takes the style's size, so that it still has height.
        TextLine line{begin, end, 0, begin == end ? mStyle.fontSize : 0};
        float width = 0;
        for (size_t index = begin; index < end; ++index) {
            const TextCharacter& character = mCharacters[index];
            width += mAdvances[index];
            // The width is taken up to the last visible character, so trailing blanks neither
            // overflow the room nor shift the alignment.
            if (character.code != ' ' && character.code != '\n') line.width = width;
            line.fontSize = std::max(line.fontSize, character.fontSize);
        }
        if (!mLines.empty()) line.top = mLines.back().top + mLines.back().fontSize * KLineHeight * mStyle.lineSpacing;
        mLines.push_back(line);
    }

    bool Fits() const {
        const auto isNarrowEnough = [this](const TextLine& line) { return line.width <= mRoom.x; };
        // Tops grow from line to line, so the last line decides the height. Two lines of size 20
        // at spacing 1 need 24 + 20 = 44, not the 48 that Bottom gives.
        return mLines.back().HeightNeeded() <= mRoom.y && std::ranges::all_of(mLines, isNarrowEnough);
    }

    // Takes the largest scale that keeps words whole, failing that the largest that fits, failing that the least.
    void Shrink() {
        // A least size of 12 for a font size of 24 gives 0.5. If the least size exceeds the font
        // size, the loop below stops at scale 1.
        const float least = mStyle.minFontSize > 0 ? mStyle.minFontSize / mStyle.fontSize : KDefaultLeastScale;
        std::optional<float> largestThatFits;
        while (!Fits() || mSplitsWord) {
            // The first scale that fits but splits a word is kept for the case that no smaller one
            // keeps the words whole.
            if (!largestThatFits && Fits()) largestThatFits = mScale;
            // If nothing fitted, the lines stay at the least scale and Set goes on to cut them.
            if (mScale <= least) return BreakLines(largestThatFits.value_or(mScale));
            BreakLines(std::max(mScale - KShrinkStep, least));
        }
    }

    void CutToFit() {
        const size_t lineCount = mLines.size();
        while (mLines.size() > 1 && mLines.back().HeightNeeded() > mRoom.y) mLines.pop_back();
        for (TextLine& line : mLines) {
            // The last line kept gets an ellipsis even if it fits, to show that lines after it
            // were dropped.
            const bool hidesLines = &line == &mLines.back() && mLines.size() < lineCount;
            if (line.begin < line.end && (hidesLines || line.width > mRoom.x)) EndWithEllipsis(line);
        }
    }

    // The ellipsis takes the place of the first character that is dropped, or else of the line's last.
    void EndWithEllipsis(TextLine& line) {
        const float ellipsis = Fonts::Advance(KEllipsis, mStyle.isBold) * line.fontSize;
        size_t place = line.begin;
        // The ellipsis is counted first, then characters are added while they fit. With advances
        // of 10 and room for 50.05, four characters stay and the fifth becomes the ellipsis.
        line.width = ellipsis;
        while (place + 1 < line.end && line.width + mAdvances[place] <= mRoom.x) line.width += mAdvances[place++];
        TextCharacter& last = mCharacters[place];
        // The text offset and colour of the replaced character are kept, but not its weight, its
        // size or its being a space tag.
        last = {KEllipsis, last.offset, line.fontSize, mStyle.isBold, false, last.color};
        // PlaceLine takes box widths from mAdvances, so the entry has to change along with the
        // character.
        mAdvances[place] = ellipsis;
        line.end = place + 1;
        mIsCut = true;
    }

    TextLayout Place() const {
        const Vec2 size = Vec2(std::ranges::max(mLines, {}, &TextLine::width).width, mLines.back().Bottom()) * mScale;
        // Alignment is a share of the free room: 60 wide in 100 at 0.5 starts 20 in. A text larger
        // than its rectangle has negative free room and sticks out by the same shares.
        const Vec2 corner = mRect.min + (mRect.Size() - size) * mStyle.alignment;
        TextLayout layout{.bounds = {corner, corner + size}, .scale = mScale, .isCut = mIsCut};
        for (const TextLine& line : mLines) PlaceLine(line, layout);
        return layout;
    }

    void PlaceLine(const TextLine& line, TextLayout& layout) const {
        // Tops count downwards from the first line while the layout's y points up, hence the
        // subtraction.
        const float top = layout.bounds.max.y - line.top * mScale;
        const float bottom = layout.bounds.max.y - line.Bottom() * mScale;
        const float baseline = top - line.fontSize * Fonts::KAscent * mScale;
        // Each line is aligned by its own width within the rectangle, not within the text's
        // bounds.
        float x = mRect.min.x + (mRect.Width() - line.width * mScale) * mStyle.alignment.x;
        for (size_t index = line.begin; index < line.end; ++index) {
            TextCharacter& character = layout.characters.emplace_back(mCharacters[index]);
            character.fontSize *= mScale;
            // The index comes from the line's address, so the line passed in must be an element of
            // mLines and not a copy.
            character.line = static_cast<int>(&line - mLines.data());
            character.pen = {x, baseline};
            character.box = {{x, bottom}, {x + mAdvances[index] * mScale, top}};
            if (character.isSpaceTag) {
                // A square of 40 reaches from 6 below the baseline to 34 above it.
                character.box.min.y = baseline - character.fontSize * KSquareDrop;
                character.box.max.y = character.box.min.y + character.fontSize;
            }
            x = character.box.max.x;
        }
        // Each line overwrites this, which leaves the position after the last character of the
        // last line, trailing blanks included.
        layout.end = {{x, bottom}, {x, top}};
    }

    const TextStyle& mStyle;
    Rect mRect;
    std::vector<TextCharacter> mCharacters;
    // One for each character at the same index, with kerning included and before any scaling.
    std::vector<float> mAdvances;

    float mScale = 1;
    Vec2 mRoom{0};
    std::vector<TextLine> mLines;  // At least one.
    bool mSplitsWord = false;
    bool mIsCut = false;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& rect) {
    return Typesetter(text, style, rect).Set();
}

}  // namespace Engine
