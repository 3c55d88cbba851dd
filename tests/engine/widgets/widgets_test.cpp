/*
 * Shows widgets from XML and works them with simulated taps, keys, drags and the wheel on a screen
 * of 1080 by 1920, then reads their state, visible texts or recorded events. ScrollViewTest opens
 * a view in its constructor; a test may replace it through ShowView, after which mView refers to
 * the new one.
 */
#include "fixtures/ui_test.h"

namespace {

using testing::ElementsAre;
using ButtonTest = Testing::UiTest;
using TextInputTest = Testing::UiTest;

TEST_F(ButtonTest, DarkensWhilePressedAndReactsOnlyWhenInteractable) {
    const Ref<Node> group = ShowXml(R"(<Node><CanvasGroup/>
        <Image size="300 100"><Button/><Text text="OK"/></Image></Node>)");
    const Ref<Button> button = Find<Button>("Button");
    const Ref<Image> image = Find<Image>("Button");
    int clicks = 0;
    button->mOnClick.Add(button.Get(), [&] { ++clicks; });

    Press(PointOf("OK"));
    EXPECT_LT(image->GetColor().r, 1);
    image->SetAlpha(0.5f);
    Release();
    // The alpha set while pressed survives the release: only the darkening is taken back.
    EXPECT_EQ(image->GetColor(), Colors::KWhite.WithAlpha(0.5f));
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Tap("OK");
    button->SetInteractable(true);
    // The button's own flag is on again, so now the group alone must stop the tap.
    group->Get<CanvasGroup>()->SetInteractable(false);
    Tap("OK");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, MayHideMoveOrDestroyItselfFromItsOwnClick) {
    const std::function<void(Node&)> reactions[] = {
        [](Node& node) { node.SetActive(false); },
        [](Node& node) { node.SetParent(nullptr, TKeep::EWorld); },
        [](Node& node) { node.Parent()->DestroyAtOnce(); },
    };
    int clicks = 0;
    for (const auto& react : reactions) {
        const Ref<Node> node = ShowXml(R"(<Node><Node size="300 100"><Button/></Node></Node>)")->Child(0);
        node->Get<Button>()->mOnClick.Add(node.Get(), [&] {
            ++clicks;
            react(*node);
        });
        Tap(Vec2(540, 960));
        // A node that was only hidden or moved to the root is still alive and would stay for the
        // next round; the third reaction has destroyed it already.
        if (node) node->DestroyAtOnce();
    }
    EXPECT_EQ(clicks, 3);
}

TEST_F(TextInputTest, EditsInCharactersUpToItsLimit) {
    ShowXml(R"(<TextInput name="box" size="600 100" limit="5" placeholder="Name"/>)");
    const Ref<TextInput> input = Find<TextInput>("box");
    std::vector<std::string> changes;
    input->mOnValueChanged.Add(input.Get(), [&](const std::string& text) { changes.push_back(text); });

    Tap("Name");
    Type("a星星b");
    Key(TKey::ELeft);
    Key(TKey::EBackspace);
    Type("1\n345");
    Type("x");
    Key(TKey::EDelete);
    input->SetText("<b>long</b>");
    input->SetText("<b>long</b>");
    // Left and Backspace remove the second star, one character of several bytes. Of "1\n345" only
    // the 1 and the line break, turned into a space, fit the limit of 5; x finds no room and makes
    // no change. SetText may pass the limit, and the same text again raises no event.
    EXPECT_THAT(changes, ElementsAre("a星星b", "a星b", "a星1 b", "a星1 ", "<b>long</b>"));
    EXPECT_THAT(Texts(), ElementsAre("<b>long</b>"));

    // The invalid byte becomes U+FFFD and the control character is dropped.
    Fill("box", "\xff\x01z");
    EXPECT_EQ(input->GetText(), "\uFFFDz");
    Tap(Vec2(10, 10));
    EXPECT_FALSE(input->HasFocus());
}

TEST_F(TextInputTest, KeepsTheCaretInView) {
    for (const std::string multiline : {"false", "true"}) {
        const Ref<Node> box = ShowXml(R"(<TextInput name="box" size="400 160" multiline=")" + multiline + R"("/>)");
        Tap("box");
        for (int word = 0; word < 20; ++word) Type("word ");
        Type("end");
        EXPECT_TRUE(Sees("caret")) << multiline;
        Key(TKey::EHome);
        EXPECT_TRUE(Sees("caret")) << multiline;
        box->DestroyAtOnce();
    }
}

TEST_F(TextInputTest, SeveralLinesTakeEnterAndTheArrows) {
    ShowXml(R"(<TextInput name="box" size="400 300" multiline="true"/>)");
    Tap("box");
    Type("11");
    Key(TKey::EEnter);
    Type("2");
    // The caret stands after one character on the second line and keeps that column going up,
    // between the two 1s.
    Key(TKey::EUp);
    Type("x");
    EXPECT_EQ(Find<TextInput>("box")->GetText(), "1x1\n2");
}

// A view from y 560 to 1360 on the screen, over 2,000 units of lines.
class ScrollViewTest : public Testing::UiTest {
protected:
    ScrollViewTest() { ShowView(""); }
    void ShowView(const std::string& attributes) {
        // The old view has the same name, so it must go before the new one is looked up.
        if (mView) mView->GetNode().DestroyAtOnce();
        ShowXml(R"(<ScrollView name="view" size="600 800" )" + attributes + R"(>
            <Column><Repeat count="10"><Image size="500 200"><Button/><Text text="line $i"/></Image></Repeat></Column>
            <Scrollbar anchor="fill-right" pivot="right" size="30 0"><Image name="handle"/></Scrollbar>
            </ScrollView>)");
        mView = Find<ScrollView>("view");
    }
    // 0 at the top and 2000 - 800 = 1200 at the bottom; negative when pulled past the top.
    float Scrolled() const { return mView->Content().AnchoredPosition().y; }
    // Drags the content 400 units down past its top, quickly, and holds it there.
    void PullFromTheTop() {
        Press({540, 600});
        // These 20 units only turn the press into a drag; the content follows the movement after
        // them.
        MoveTo({540, 620});
        MoveTo({540, 1020}, 0.2f);
    }

    Ref<ScrollView> mView;
};

TEST_F(ScrollViewTest, FollowsADragOverItsButtonsThenGlidesUntilPressed) {
    EXPECT_THAT(Texts(), ElementsAre("line 0", "line 1", "line 2", "line 3"));
    const Ref<Button> button = Find("line 3")->GetInParents<Button>();
    button->mOnClick.Add(button.Get(), [] { ADD_FAILURE() << "a drag is no click"; });

    Press({540, 1300});
    MoveTo({540, 1280});
    // Once the drag begins the button is no longer pressed, so its image is white again and the
    // release gives no click.
    EXPECT_EQ(button->GetNode().Get<Image>()->GetColor(), Colors::KWhite);
    MoveTo({540, 1080}, 0.2f);
    EXPECT_NEAR(Scrolled(), 200, 0.1);
    Release();
    Wait(0.2f);
    EXPECT_GT(Scrolled(), 300);

    Press({540, 600});
    const float stopped = Scrolled();
    Wait(0.3f);
    EXPECT_EQ(Scrolled(), stopped);
}

TEST_F(ScrollViewTest, ResistsAPullPastItsEndAndSpringsBack) {
    PullFromTheTop();
    // The 400 units of the pull move the content by less than half of that.
    EXPECT_NEAR(Scrolled(), -172.5, 0.1);
    EXPECT_GT(mView->VerticalNormalizedPosition(), 1);
    Release();
    Wait(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.1);
}

TEST_F(ScrollViewTest, AClampedOneStopsAtItsEndsAnUnrestrictedOneNowhere) {
    ShowView(R"(movement="clamped")");
    PullFromTheTop();
    EXPECT_NEAR(Scrolled(), 0, 0.1);
    Release();
    Wait(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.1);

    ShowView(R"(movement="unrestricted")");
    PullFromTheTop();
    EXPECT_NEAR(Scrolled(), -400, 0.1);
    Release();
    Wait(1.5f);
    // Without limits it glides on after the release, and nothing springs back.
    EXPECT_LT(Scrolled(), -400);
}

TEST_F(ScrollViewTest, WithoutInertiaStopsWhereItIsLeft) {
    ShowView(R"(inertia="false")");
    Press({540, 1300});
    MoveTo({540, 1280});
    MoveTo({540, 1080}, 0.2f);
    Release();
    Wait(0.5f);
    EXPECT_NEAR(Scrolled(), 200, 0.1);
}

TEST_F(ScrollViewTest, MovesByTheWheelItsBarAndCode) {
    Scroll({540, 960}, 50);
    EXPECT_NEAR(mView->VerticalNormalizedPosition(), 0, 0.001);
    EXPECT_TRUE(Sees("line 9"));

    mView->SetVerticalNormalizedPosition(0.5f);
    Frame();
    // Half of the range of 1200.
    EXPECT_NEAR(Scrolled(), 600, 0.1);
    EXPECT_NEAR(PointOf("handle").y, 960, 0.1);
    // The target is far above the view's top at 560, so the content must stop at 0.
    Drag(PointOf("handle"), {825, 100});
    EXPECT_NEAR(Scrolled(), 0, 0.1);
}

}  // namespace
