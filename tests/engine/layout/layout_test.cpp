/*
 * Builds small trees of rows, columns and grids from XML and checks the sizes and places that the
 * layout gives them. Widths pass down to the children and heights come back up from them, so the
 * tests change a size, a text or the order at one end and look at the other after a frame or a
 * forced layout.
 */
#include <fmt/format.h>

#include "fixtures/ui_test.h"

namespace {

using LayoutGroupTest = Testing::UiTest;

// Skips inactive children, so indices here need not match those of Child().
std::vector<Vec2> ChildPositions(const Node& group) {
    std::vector<Vec2> positions;
    for (const Node* child : group.ActiveChildren()) positions.emplace_back(child->LocalPosition());
    return positions;
}

TEST_F(LayoutGroupTest, PlacesItsActiveChildren) {
    const std::string children = R"(<Node size="100 40"/><Node size="9 9" active="false"/><Node size="60 80"/>)";
    // In the first case the width is 100 + 20 + 60 = 180 and the height that of the taller child,
    // 80. From the left edge at -90 the first child is centred at -40 and the second, starting at
    // 30, at 60.
    const struct {
        std::string element;
        std::string attributes;
        Vec2 size;
        // Centres relative to the group's pivot, with y upwards. With spread, the 240 left of 400
        // are shared equally: slots of 220 and 180 put the children at -90 and 110. In the column,
        // the padding of 10 above and half of 40 give -30.
        std::vector<Vec2> positions;
    } cases[] = {
        {"Row", R"(spacing="20")", {180, 80}, {{-40, 0}, {60, 0}}},
        {"Row", R"(size="400 100" spacing="20")", {400, 100}, {{-40, 0}, {60, 0}}},
        {"Row", R"(size="400 100" align="top-left" padding="10")", {400, 100}, {{-140, 20}, {-60, 0}}},
        {"Row", R"(size="400 100" spread="true")", {400, 100}, {{-90, 0}, {110, 0}}},
        {"Column", R"(padding="0 10 0 30" pivot="top")", {100, 160}, {{0, -30}, {0, -90}}},
        {"Grid", R"(cell="100 100" columns="1" spacing="10")", {100, 210}, {{0, 55}, {0, -55}}},
        {"Grid", R"(cell="100 100" size="250 0")", {250, 100}, {{-50, 0}, {50, 0}}},
        {"Grid", R"(cell="100 100" rows="2")", {100, 200}, {{0, 50}, {0, -50}}},
    };
    for (const auto& [element, attributes, size, positions] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", element, attributes));
        const Ref<Node> group = ShowXml(fmt::format("<{0} {1}>{2}</{0}>", element, attributes, children));
        EXPECT_EQ(group->Size(), size);
        EXPECT_EQ(ChildPositions(*group), positions);
    }
}

TEST_F(LayoutGroupTest, AFlexibleChildTakesWhatIsLeftAndGivesItBack) {
    const Ref<Node> row = ShowXml(R"(<Row size="500 100"><Node size="100 50"/>
        <Node name="gap"><LayoutElement flexible="1 -1"/></Node>
        <Node anchor="fill"><LayoutElement ignore="true"/></Node></Row>)");
    EXPECT_EQ(Find("gap")->Size().x, 400);
    // The gap has to shrink from 400 to 200, so its earlier size must not count as one it needs.
    row->SetSize({300, 100});
    Frame();
    EXPECT_EQ(Find("gap")->Size().x, 200);
    // The ignored child fills the whole row and yet took nothing from the gap.
    EXPECT_EQ(row->Child(2)->Size(), Vec2(300, 100));
}

TEST_F(LayoutGroupTest, AWrappedTextGrowsTheGroupsAroundItAlsoWhileInactive) {
    // The width of 300 reaches the text through both fill-x anchors; its height then grows the
    // inner column, and that the outer one.
    const Ref<Node> outer = ShowXml(R"(<Column size="300 0"><Column anchor="fill-x">
        <Text name="words" anchor="fill-x" text="one"><ContentFit/></Text></Column><Node size="10 50"/></Column>)");
    const Ref<Text> words = Find<Text>("words");
    const float oneLine = words->PreferredHeight();
    EXPECT_EQ(outer->Size().y, oneLine + 50);

    outer->SetActive(false);
    words->SetText("one two three four five six seven eight nine ten");
    // Does the layout without waiting for a frame, and on a tree that is inactive.
    ForceLayout(*outer);
    EXPECT_GT(words->PreferredHeight(), 2 * oneLine);
    EXPECT_EQ(outer->Size().y, words->PreferredHeight() + 50);
}

TEST_F(LayoutGroupTest, LaysOutOnlyAfterAChangeAndWhileEnabled) {
    const Ref<Node> row = ShowXml(R"(<Row><Node size="100 50"/><Node size="100 50"/></Row>)");
    const Ref<Node> first = row->Child(0);
    // Moving a child by hand is not a change that calls for a layout, so the group leaves it
    // there.
    first->SetLocalX(777);
    Wait(0.2f);
    EXPECT_EQ(first->LocalPosition().x, 777);

    row->Get<LayoutGroup>()->SetEnabled(false);
    // This would call for a new layout, but the group is disabled and the child stays where it was
    // put.
    first->SetAsLastSibling();
    Frame();
    EXPECT_EQ(first->LocalPosition().x, 777);
    row->Get<LayoutGroup>()->SetEnabled(true);
    Frame();
    // The reordering was not lost: the child is now the second of two that are 100 wide, centred
    // at -50 and 50.
    EXPECT_EQ(first->LocalPosition().x, 50);
}

}  // namespace
