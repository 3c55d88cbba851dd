/*
 * Checks a list that holds lines near its view and reuses them while it is dragged, wheeled,
 * resized or told to jump. ShowList replaces the list, fills it and lets one frame pass;
 * DragContent moves it by an exact distance with a chosen release speed; then the tests compare
 * texts, screen positions and the lines held. Line sizes are fixed, so the expected positions can
 * be worked out by hand.
 */
#include <fmt/format.h>

#include "fixtures/ui_test.h"
#include "ui/lists/section_rule_provider.h"

namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class NumberedLine : public Component, public IScrollCell {
public:
    static inline PerRun<int> sBindings;
    static inline PerRun<std::vector<int>> sPages;

    void ScrollCellIndex(int index) override {
        GetNode().GetInChildren<Text>()->SetText(GetNode().Name() + std::to_string(index));
        ++*sBindings;
    }
    void OnPageExchange(int pageIndex) override { sPages->push_back(pageIndex); }
};
REGISTER_COMPONENT(NumberedLine);

// A tall line, no short ones, another tall one, and many short ones.
class FourSectionRuler : public SectionRuleProvider {
public:
    int mShortLines = 50;

    void SetLineNums() override {
        // One count for each template named in OnCreated, in the same order. The total, 1 + 0 + 1
        // + 50 = 52, has to be worked out anew after a change.
        mPartNums = {1, 0, 1, mShortLines};
        RecalTotalCount();
    }

private:
    void OnCreated() override { SetSections({"Test/Tall", "Test/Short", "Test/Tall", "Test/Short"}); }
};
REGISTER_COMPONENT(FourSectionRuler);

// A list of 800 by 800 in the middle of the screen. Its lines read "s" (200 units), "t" (500) or "p" (800).
class RecyclingListTest : public Testing::UiTest {
protected:
    RecyclingListTest() {
        for (const auto& [path, name, size] :
             {std::tuple("Short", "s", "200"), {"Tall", "t", "500"}, {"Page", "p", "800"}}) {
            AddLayout(std::string("Test/") + path,
                      fmt::format(R"(<Image name="{}" size="{}"><NumberedLine/><Text/></Image>)", name, size));
        }
    }

    void ShowList(int count, std::string_view attributes = R"(prefabName="Test/Short")", std::string_view inside = "",
                  std::string_view form = "Vertical") {
        // The old list has to be gone at once, or its lines would be found beside the new ones.
        if (mList) mList->GetNode().DestroyAtOnce();
        mList = ShowXml(fmt::format(R"(<{0}RecyclingList size="800" totalCount="{1}" {2}>{3}</{0}RecyclingList>)", form,
                                    count, attributes, inside))
                    ->Get<RecyclingList>();
        mList->RefillCells(-1);
        Frame();
    }
    // Drags the content exactly this far, and lets go at this last speed.
    void DragContent(Vec2 way, float speed = 0) {
        const Vec2 direction = glm::normalize(way);
        // The first 20 units are spent on being taken for a drag, so that the content then moves
        // by way alone. A zero way has no direction and must not be passed.
        Press(KMiddle - direction * 20.0f);
        MoveTo(KMiddle);
        // Stops short by what the last 0.2 seconds will cover, 30 units at a speed of 150. The
        // wait after it lets the speed of this long move die away.
        MoveTo(KMiddle + way - direction * speed * 0.2f, 0.3f);
        Wait(0.7f);
        MoveTo(KMiddle + way - direction * speed * Time::KFrameTime, 0.2f - Time::KFrameTime);
        // The release itself goes the last frame's distance, so the drag ends exactly at way. Raw
        // input counts y from the other edge, hence FlipY.
        Input::FeedPointerUp(Testing::FlipY(KMiddle + way));
        Frame();
    }

    static constexpr Vec2 KMiddle{540, 960};
    Ref<RecyclingList> mList;
};

TEST_F(RecyclingListTest, HoldsOnlyTheLinesNearTheViewWhileDraggedAndWheeled) {
    ShowList(10'000);
    EXPECT_THAT(Texts(), ElementsAre("s0", "s1", "s2", "s3"));
    DragContent({0, -800});
    // The view begins at 960 - 400 = 560, so the middle of its top line is at 660. The 800 units
    // dragged are four lines of 200.
    EXPECT_NEAR(PointOf("s4").y, 660, 1);
    for (int turn = 0; turn < 100; ++turn) {
        Scroll(KMiddle, 2.5f);
        ASSERT_LE(mList->Content().ChildCount(), 7);
    }
    // A turn of 2.5 moves 400 units, two lines: 4 + 100 * 2 = 204.
    EXPECT_THAT(Texts(), ElementsAre("s204", "s205", "s206", "s207"));
    DragContent({0, 600});
    EXPECT_NEAR(PointOf("s201").y, 660, 1);
    EXPECT_LE(Testing::FindNodes("NumberedLine").size(), 10);
}

TEST_F(RecyclingListTest, ComesBackFromBothEndsWhateverItsLength) {
    for (const int count : {0, 1, 4, 5, 12}) {
        SCOPED_TRACE(count);
        ShowList(count);
        for (const bool byWheel : {false, true}) {
            byWheel ? Scroll(KMiddle, 100) : Drag({540, 1300}, {540, -900});
            Wait(3);
            ASSERT_EQ(Texts().size(), std::min(count, 4));
            if (count > 0) {
                // The last line stands at 1260 if the view is full and higher if not: a single
                // line stays at 660.
                EXPECT_NEAR(PointOf(fmt::format("s{}", count - 1)).y, 460 + 200 * std::min(count, 4), 1);
            }
            byWheel ? Scroll(KMiddle, -100) : Drag({540, 600}, {540, 2800});
            Wait(3);
            ASSERT_EQ(Texts().size(), std::min(count, 4));
            if (count > 0) {
                EXPECT_NEAR(PointOf("s0").y, 660, 1);
            }
        }
    }
}

TEST_F(RecyclingListTest, RefillsFromItsFirstLineAndRefreshesInPlace) {
    ShowList(100);
    mList->RefillCells(12);
    mList->RefillCells(-1);
    EXPECT_THAT(Texts(), ElementsAre("s12", "s13", "s14", "s15"));

    mList->RefillCells(0);
    mList->totalCount = 2;
    mList->RefreshCells();
    mList->totalCount = 100;
    mList->RefreshCells();
    Wait(0.5f);
    // Refreshing binds the lines at hand again and adds none, so the two that were left stay alone
    // though the count is back at 100.
    EXPECT_THAT(Texts(), ElementsAre("s0", "s1"));
    mList->totalCount = 0;
    mList->RefreshCells();
    EXPECT_EQ(mList->Content().ChildCount(), 0);
}

TEST_F(RecyclingListTest, ShowsItsLastLinesAfterShrinkingBelowItsFirst) {
    for (const bool refills : {true, false}) {
        for (const auto& [count, shown] :
             {std::pair<int, std::vector<std::string>>(6, {"s2", "s3", "s4", "s5"}), {2, {"s0", "s1"}}, {0, {}}}) {
            ShowList(100);
            mList->RefillCells(50);
            mList->totalCount = count;
            refills ? mList->RefillCells(-1) : mList->RefreshCells();
            Wait(0.5f);
            EXPECT_EQ(Texts(), shown);
        }
    }
}

TEST_F(RecyclingListTest, JumpsToAPositionWithoutBindingTheLinesBetween) {
    ShowList(10'000);
    NumberedLine::sBindings = 0;
    for (const auto& [position, top] : {std::pair(1.0f, "s9996"), {0.5f, "s4998"}, {0.0f, "s0"}}) {
        mList->SetVerticalNormalizedPosition(position);
        Frame();
        EXPECT_NEAR(PointOf(top).y, 660, 1);
        EXPECT_NEAR(mList->VerticalNormalizedPosition(), position, 0.001);
    }
    EXPECT_LT(*NumberedLine::sBindings, 30);

    for (const int line : {9, 2}) {
        mList->ScrollToCell(line, 2100);
        Wait(1.5f);
        EXPECT_NEAR(PointOf(fmt::format("s{}", line)).y, 660, 1);
    }
}

// Lines are kept up to 220 units beyond the view, 1.1 times the largest line.
TEST_F(RecyclingListTest, FollowsContentThatCodePlacesInTheSameFrameAndLeavesItThere) {
    const struct {
        float placed;
        const char* top;
        float topY;
        int start;
        int end;
    } cases[] = {{100, "s1", 760, 0, 5}, {1000, "s5", 660, 4, 9}, {5100, "s26", 760, 25, 30}};
    for (const auto& [placed, top, topY, start, end] : cases) {
        SCOPED_TRACE(placed);
        ShowList(10'000);
        mList->Content().SetAnchoredPosition({0, placed});
        Frame();
        EXPECT_NEAR(PointOf(top).y, topY, 0.5);
        EXPECT_EQ(mList->ItemTypeStart(), start);
        EXPECT_EQ(mList->ItemTypeEnd(), end);
        EXPECT_EQ(mList->Content().ChildCount(), end - start);
        Wait(1);
        EXPECT_NEAR(PointOf(top).y, topY, 0.5);
        EXPECT_EQ(mList->ItemTypeEnd(), end);
    }
}

TEST_F(RecyclingListTest, SectionsHaveTheirOwnTemplatesAndHeights) {
    ShowList(0, "", "<FourSectionRuler/>");
    const SectionRuleProvider& ruler = *mList->prefabSource.mPrefabNameRuleProvider;
    EXPECT_EQ(mList->totalCount, 52);
    for (const auto& [line, part] : {std::pair(0, 0), {1, 2}, {2, 3}, {51, 3}, {52, 0}}) {
        EXPECT_EQ(ruler.GetPartIndex(line), part) << line;
    }
    EXPECT_EQ(ruler.GetOffsetPos(1, 5), 1100);
    EXPECT_EQ(ruler.GetOffsetPos(5, 1), -1100);

    Scroll(KMiddle, 10);
    EXPECT_THAT(Texts(), ElementsAre("s5", "s6", "s7", "s8"));
    EXPECT_GT(mList->ItemTypeStart(), 0);
    // The wheel moved 1600 units. Part 2 runs from 500 to 1000 of the content, and its edges are
    // given upwards from the middle of the view, even with earlier lines already pooled.
    EXPECT_NEAR(ruler.GetPartMinYPos(2), 400 + 1600 - 500, 0.1);
    EXPECT_NEAR(ruler.GetPartMaxYPos(2), 400 + 1600 - 1000, 0.1);

    mList->SetVerticalNormalizedPosition(0);
    mList->RefillCells(-1);
    EXPECT_THAT(Texts(), ElementsAre("t0", "t1"));
}

TEST_F(RecyclingListTest, RunsSidewaysBackwardsAndInGrids) {
    ShowList(100, R"(prefabName="Test/Short")", "", "Horizontal");
    DragContent({-1400, 0});
    DragContent({600, 0});
    // 800 units in all are four lines, and 540 - 400 + 100 = 240 is the middle of the leftmost.
    EXPECT_NEAR(PointOf("s4").x, 240, 1);

    ShowList(100, R"(prefabName="Test/Short" reverseDirection="true")");
    EXPECT_THAT(Texts(), ElementsAre("s96", "s97", "s98", "s99"));
    DragContent({0, 1400});
    DragContent({0, -600});
    EXPECT_NEAR(PointOf("s92").y, 660, 1);

    ShowList(31, R"(prefabName="Test/Short")", R"(<Grid cell="200" columns="3"/>)");
    Scroll(KMiddle, 50);
    // 31 cells in rows of 3 make 11 rows, the last with s30 alone in the left column. The wheel
    // then goes back 800 units, four rows, so that row 3 with s9 comes to the top.
    EXPECT_EQ(PointOf("s30"), Vec2(340, 1260));
    Scroll(KMiddle, -5);
    EXPECT_EQ(PointOf("s9"), Vec2(340, 660));
}

TEST_F(RecyclingListTest, APageTurnsByDistanceOrSpeedAndIsToldOnceWhenReached) {
    // A slow drag of 500 turns a page of 800, one of 100 needs speed, and the first and last page
    // hold. Drags that end on the same page tell nothing, so seven drags make four calls.
    const struct {
        float way;
        float speed;
        int page;
    } drags[] = {{500, 0, 0}, {-500, 0, 1}, {-100, 150, 2}, {-100, 80, 2}, {100, 150, 1}, {-500, 0, 2}, {-500, 0, 2}};
    ShowList(3, R"(prefabName="Test/Page" pageMode="true" mPageGridSize="800")");
    for (const auto& [way, speed, page] : drags) {
        const size_t told = NumberedLine::sPages->size();
        DragContent({0, way}, speed);
        // Letting go tells nothing yet; the call comes when the page has arrived.
        EXPECT_EQ(NumberedLine::sPages->size(), told);
        Wait(1);
        EXPECT_EQ(mList->PageNumber(), page);
        EXPECT_NEAR(PointOf(fmt::format("p{}", page)).y, 960, 0.5);
    }
    EXPECT_THAT(*NumberedLine::sPages, ElementsAre(1, 2, 1, 2));
}

TEST_F(RecyclingListTest, ReportsAMissingTemplateAndALineThatDoesNotAnswer) {
    EXPECT_THAT(ErrorsDuring([&] { ShowList(5, R"(prefabName="Test/None")"); }),
                ElementsAre("[ResourceManager] Invalide prefab name for pooling :Test/None"));
    EXPECT_THAT(Texts(), IsEmpty());
    AddLayout("Test/Mute", R"(<Node size="200"/>)");
    EXPECT_THAT(ErrorsDuring([&] { ShowList(1, R"(prefabName="Test/Mute")"); }),
                ElementsAre(HasSubstr("ScrollCellIndex")));
}

}  // namespace
