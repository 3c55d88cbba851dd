/*
 * Checks how a label lays out and reacts to text with inline images and links. The fixture puts
 * the label inside a larger button and lets both write to one list of taps, so a test can tell who
 * took a tap, or that neither did. Taps are aimed through the label's own layout, which ties them
 * to where a character really stands.
 */
#include "ui/text/texts.h"

#include "fixtures/ui_test.h"

namespace {

using testing::ElementsAre;

class RichTextTest : public Testing::UiTest {
protected:
    RichTextTest() {
        // The picture has to be on disk before a test sets text that names it.
        EXPECT_TRUE(Engine::WriteFileAtomically(DataDir() / "art/coin.svg",
                                                R"(<svg width="9" height="9"><rect width="9" height="9"/></svg>)"));
        const Ref<Node> button = ShowXml(R"(<Image size="600 400"><Button/><Texts size="300 300"/></Image>)");
        mLabel = button->GetInChildren<::Texts>();
        mLabel->onHrefClick.Add(this, [this](const std::string& name) { mTaps.push_back(name); });
        button->Get<Button>()->mOnClick.Add(this, [this] { mTaps.emplace_back("button"); });
    }

    // The code must occur in the text as laid out, because the search result is used unchecked.
    // The first match wins, so the tests tap letters that occur once.
    void TapCharacter(char32_t code) {
        const auto character = std::ranges::find(mLabel->Layout().characters, code, &Engine::TextCharacter::code);
        Tap(Testing::FlipY(Engine::LocalToScreen(mLabel->GetNode(), character->box.Center())));
    }
    std::vector<Ref<Image>> ShownImages() {
        Frame();
        std::vector<Ref<Image>> images = mLabel->GetNode().GetAllInChildren<Image>();
        // Images that the label no longer needs can stay as children, so only enabled ones with a
        // sprite count as shown.
        std::erase_if(images, [](const Ref<Image>& image) { return !image->IsEnabled() || !image->GetSprite(); });
        return images;
    }

    Ref<::Texts> mLabel;
    std::vector<std::string> mTaps;
};

TEST_F(RichTextTest, ALinkTakesTapsOnEachOfItsLinesAndOnlyThere) {
    mLabel->SetText("<quad name=coin size=30 width=1 />X <a href=shop>A rather long link Z</a> Y");
    EXPECT_EQ(mLabel->ShownText(), "X A rather long link Z Y");
    // The link has to wrap, or A and Z would not test two lines.
    EXPECT_GT(mLabel->Layout().characters.back().line, 0);
    for (const char32_t code : {U'X', U'A', U'Z', U'Y'}) TapCharacter(code);
    // X and Y leave no entry at all: while the text has a link, taps beside it do not reach the
    // button either. Plain text, set next, lets them through.
    EXPECT_THAT(mTaps, ElementsAre("shop", "shop"));

    mLabel->SetText("X");
    TapCharacter(U'X');
    EXPECT_EQ(mTaps.back(), "button");
}

TEST_F(RichTextTest, InlineImagesStandInTheTextAndAreReused) {
    mLabel->SetText("<quad name=coin size=40 width=1 /> or <quad name=coin size=20.5 width=1 />");
    const auto images = ShownImages();
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images[1]->GetNode().Size(), Vec2(20.5f));
    EXPECT_LT(images[0]->GetNode().LocalPosition().x + 40, images[1]->GetNode().LocalPosition().x);

    *::Texts::funLoadSprite = [](const std::string&) -> SpritePtr { throw EngineError("loaded again"); };
    // The sprite loader throws by now, so the first image has to return with the sprite it already
    // holds.
    mLabel->SetText("only <quad name=coin size=40 width=1 />");
    EXPECT_THAT(ShownImages(), ElementsAre(images[0]));
}

TEST_F(RichTextTest, UnsafeTagsAndAPlayersTextMakeNoImage) {
    // This file does exist, so the absolute path is refused for its form and not because nothing
    // is there.
    const std::string absolute = DataDir() / "art/coin";
    for (const std::string& tag : {std::string("coin size=50%"), std::string("coin size=99999999"),
                                   std::string("../art/coin size=40"), absolute + " size=40"}) {
        mLabel->SetText("a<quad name=" + tag + " width=1 />b");
        EXPECT_TRUE(ShownImages().empty()) << tag;
        EXPECT_EQ(mLabel->ShownText(), "ab");
    }
    mLabel->GetNode().SetSize({0, 0});
    const std::string written = "<quad name=coin size=40 width=1 /><a href=x>y</a>";
    mLabel->SetText(Text::Literal(written));
    EXPECT_TRUE(ShownImages().empty());
    EXPECT_EQ(mLabel->ShownText(), written);
}

}  // namespace
