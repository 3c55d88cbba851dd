/*
 * Checks what a label shows and how it is laid out: which markup counts as tags, where lines
 * break, how text shrinks or is cut to fit its box, and when a layout is thrown away. The text
 * tests build their labels through one fixture helper, then read back ShownText, the preferred
 * sizes or Layout, in which each character carries its own line, offset, colour and box. The last
 * test needs no label: it rasterises glyphs on two threads and compares the bitmaps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/engine.h"
#include "engine/graphics/text/fonts.h"

namespace {

using Engine::TextCharacter;
using Engine::TTextFit;

class TextTest : public testing::Test {
protected:
    // The default size of zero is no limit to the layout: a test below still expects all five
    // characters from such a label.
    Ref<Text> Label(std::string text, Vec2 size = Vec2(0), Engine::TextStyle style = {}) {
        const Ref<Text> label = Node::Create("label")->Add<Text>();
        label->GetNode().SetSize(size);
        label->SetStyle(style);
        label->SetText(std::move(text));
        return label;
    }

    // Relies on the characters coming in line order. A step back to a lower line would make the
    // resize drop the lines after it.
    static std::vector<std::u32string> LinesOf(const Text& label) {
        std::vector<std::u32string> lines;
        for (const TextCharacter& character : label.Layout().characters) {
            lines.resize(character.line + 1);
            lines.back() += character.code;
        }
        return lines;
    }

    // As a member it exists before a test body creates its first node, and outlasts the Refs that
    // are local to that body.
    Engine::World mWorld;
};

TEST_F(TextTest, ShowsWhatIsNoTagAsWritten) {
    // Tag and colour names match in either case, while an unknown colour, a size out of range or a
    // tag that is never closed stays visible. Each malformed byte becomes one replacement mark:
    // ff, e4 and b8 give the three before the z, and the three bytes of an encoded surrogate give
    // the three after it.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b><COLOR=Red>b</color><size=20>c</size>", "abc"},
        {"1 < 2 > 0 <i>x</i>", "1 < 2 > 0 <i>x</i>"},
        {"<color=nothing>a</color>", "<color=nothing>a</color>"},
        {"<size=99999>a<size=nan><b", "<size=99999>a<size=nan><b"},
        {"<b>" + Text::Literal("</b><color=red>me") + "</b>", "</b><color=red>me"},
        {"a\xff\xe4\xb8z\xed\xa0\x80", "a���z���"},
        {std::string(100'000, '<'), std::string(100'000, '<')},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Label(text)->ShownText(), shown);
    EXPECT_EQ(Label("<b>a</b>", Vec2(0), {.hasMarkup = false})->ShownText(), "<b>a</b>");
}

TEST_F(TextTest, TagsNestAndOffsetsCountThem) {
    const auto& characters =
        Label("<color=red>a<color=#0000FF><b>b</b></color>c</color>d<space=64>")->Layout().characters;
    ASSERT_EQ(characters.size(), 5u);
    // Offsets count the source with its tags, and <color=red> is eleven bytes long.
    EXPECT_EQ(characters[0].offset, 11u);
    EXPECT_EQ(characters[1].color, Colors::KBlue);
    EXPECT_TRUE(characters[1].isBold);
    // Closing the inner colour goes back to the enclosing red, not to no colour at all.
    EXPECT_EQ(characters[2].color, Colors::KRed);
    EXPECT_FALSE(characters[2].isBold);
    EXPECT_FALSE(characters[3].color);
    // A space tag takes up a character of its own in the layout, hence five characters for four
    // letters.
    EXPECT_NEAR(characters[4].box.Width(), 64, 0.01);
}

TEST_F(TextTest, WrapsAtBlanksBetweenIdeographsAndInsideOverlongWords) {
    using Lines = std::vector<std::u32string>;
    // With the default fit a narrow box could be met by shrinking, which would hide where the
    // lines break.
    const Engine::TextStyle unshrunk{.fit = TTextFit::EOverflow};
    // The blank and the newline stay at the end of the line they close, so the lines joined give
    // the whole text again.
    EXPECT_EQ(LinesOf(*Label("one two three\nx", {170, 0}, unshrunk)), (Lines{U"one two ", U"three\n", U"x"}));
    // The comma may not begin a line, so it takes the ideograph before it down with it, although
    // the second line shows room for three characters.
    EXPECT_EQ(LinesOf(*Label("一二三，四五", {130, 0}, unshrunk)), (Lines{U"一二", U"三，四", U"五"}));
    EXPECT_EQ(LinesOf(*Label("0000000", {75, 0}, unshrunk)), (Lines{U"000", U"000", U"0"}));
    EXPECT_EQ(LinesOf(*Label("0000000", {140, 200})), (Lines{U"0000000"})) << "shrinking keeps a number whole";
}

TEST_F(TextTest, NeverLeavesItsBox) {
    const std::string text = "The quick brown fox 跳过了 the lazy dog, <size=60>again</size> and again";
    for (const bool wraps : {true, false}) {
        for (const Vec2 size : {Vec2(900, 60), Vec2(300, 200), Vec2(200, 40), Vec2(60, 60)}) {
            const Ref<Text> label = Label(text, size, {.wraps = wraps});
            const Engine::TextLayout& layout = label->Layout();
            EXPECT_LE(layout.bounds.Width(), size.x + 0.1f);
            // The largest size in the text is 60, so the slack is 12 units.
            EXPECT_LE(layout.bounds.Height(), size.y + 60 * 0.2f) << "only a line's margins may stick out";
            // Shrinking stops at half size. What does not fit even then is cut, and the next check
            // expects the ellipsis in that case only.
            EXPECT_GE(layout.scale, 0.5f);
            EXPECT_TRUE(label->ShownText().ends_with(layout.isCut ? "…" : "and again"));
        }
    }
}

TEST_F(TextTest, FitsItsPreferredSizeUnshrunk) {
    // Pairs such as Wa and AV are often kerned, so a width added up glyph by glyph could differ
    // from that of the line as laid out.
    const Ref<Text> label = Label("Wavy AVATAR of the tides");
    // The width is taken over exactly: were it a little short, the last word would wrap or the
    // scale drop below 1.
    label->GetNode().SetSize({label->PreferredWidth(), 48});
    EXPECT_EQ(LinesOf(*label).size(), 1u);
    EXPECT_EQ(label->Layout().scale, 1);

    label->GetNode().SetSize({300, 0});
    // Two lines of 48 at a width of 300. The height of zero set on the node plays no part.
    EXPECT_NEAR(label->PreferredHeight(), 96, 1);
    label->SetText("short");
    EXPECT_NEAR(label->PreferredHeight(), 48, 1);
}

TEST_F(TextTest, IsLaidOutAgainOnlyAfterAChange) {
    const Ref<Text> label = Label("same", {200, 50});
    // A fresh layout would lose this mark.
    const_cast<Engine::TextLayout&>(label->Layout()).isCut = true;
    // An equal text, another alpha and another position do not alter where characters go, so the
    // marked layout must survive all three.
    label->SetText("same");
    label->SetAlpha(0.5f);
    label->GetNode().SetLocalPosition(10, 10);
    EXPECT_TRUE(label->Layout().isCut);
    label->GetNode().SetSize({300, 50});
    EXPECT_FALSE(label->Layout().isCut);
}

TEST_F(TextTest, KeysFollowTheLanguageUntilCodeSetsAText) {
    const Ref<Text> hidden = Label("");
    const Ref<Text> overwritten = Label("");
    hidden->SetKey("OK");
    // An inactive label must follow the language too, or it would come back with stale text.
    hidden->SetActive(false);
    overwritten->SetKey("OK");
    overwritten->SetText("mine");

    // Set only after the labels have their keys, so the texts already resolved have to be looked
    // up again.
    Text::SetLocaliser([](const std::string& key) { return key + "!"; });
    EXPECT_EQ(hidden->ShownText(), "OK!");
    EXPECT_EQ(overwritten->ShownText(), "mine");
}

// A window's glyphs may be made on the raster workers, each with its own copy of the font: the same as on the main
// thread, outlined or not, of either weight and of the fallback font.
TEST(FontsTest, AGlyphMadeOnAnotherThreadIsTheSame) {
    struct Case {
        char32_t code;
        bool isBold;
        float size;
        int outline;
    };
    const std::array<Case, 4> cases{
        {{U'W', false, 40, 0}, {U'g', true, 24.5f, 3}, {U'\u6C34', false, 32, 0}, {U'?', true, 80, 6}}};
    for (const Case& glyph : cases) {
        // The shape is made once, on this thread, and only the rasterising is done on both.
        const Engine::Fonts::GlyphShape shape = Engine::Fonts::ShapeOf(glyph.code, glyph.isBold);
        const Engine::Fonts::GlyphBitmap here = Engine::Fonts::Rasterise(shape, glyph.size, glyph.outline);
        Engine::Fonts::GlyphBitmap there;
        // The join comes before anything reads the result, so the two threads never touch it at
        // the same time.
        std::thread([&] { there = Engine::Fonts::Rasterise(shape, glyph.size, glyph.outline); }).join();
        // Two empty bitmaps would be equal as well, and the comparisons below would prove nothing.
        EXPECT_FALSE(here.bitmap.pixels.empty());
        EXPECT_EQ(there.bitmap.width, here.bitmap.width) << static_cast<uint32_t>(glyph.code);
        EXPECT_TRUE(std::ranges::equal(there.bitmap.pixels, here.bitmap.pixels)) << static_cast<uint32_t>(glyph.code);
        EXPECT_EQ(there.corner, here.corner) << static_cast<uint32_t>(glyph.code);
    }
}

}  // namespace
