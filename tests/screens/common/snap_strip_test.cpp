/*
 * Drags a strip of five pages to and fro and checks the page and the scroll position after every
 * drag. CountingStrip keeps the page in a plain number, which SnapStrip reads and changes through
 * the two overrides.
 */
#include "screens/common/snap_strip.h"

#include "fixtures/ui_test.h"

namespace {

class CountingStrip final : public SnapStrip {
public:
    int mPage = 0;

private:
    int CurrentPage() const override { return mPage; }
    void SwitchToPage(int page) override { mPage = page; }
};
// Lets the layout below create the strip by its tag.
REGISTER_COMPONENT(CountingStrip);

using SnapStripTest = Testing::UiTest;

// Five pages of 1000 leave 4000 to scroll, so a drag of more than 300 turns the page.
TEST_F(SnapStripTest, ALongDragTurnsOnePageAndAShortOneSnapsBack) {
    const Ref<Node> root = ShowXml(R"(
        <ScrollView id="view" size="1000 600" direction="horizontal">
          <Node size="5000 600"><TapArea/><CountingStrip mScrollRect="view"/></Node>
        </ScrollView>)");
    const struct {
        float dragged;
        int page;
    } steps[]{{-250, 0}, {-400, 1}, {-400, 2}, {250, 2}, {400, 1}, {-400, 2}, {-400, 3}, {-400, 4}, {-450, 4}};
    for (const auto& step : steps) {
        Drag({540, 960}, {540 + step.dragged, 960});
        Wait(0.5f);
        EXPECT_EQ(root->GetInChildren<CountingStrip>()->mPage, step.page);
        // Page 1 of 0 to 4 rests at 0.25, and the last one at 1.
        EXPECT_NEAR(root->Get<ScrollView>()->HorizontalNormalizedPosition(), step.page / 4.0, 0.001);
    }
}

}  // namespace
