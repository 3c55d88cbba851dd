/*
 * Tests the board by itself, with a single red striker in the team: dragging, the timer of a turn,
 * merging, falling, possible moves and the hint. A test deals a layout, drags balls and waits for
 * a state of the board before it reads the grids, since balls soon fall and are replaced. Cells
 * are given as x and y from the bottom left, whereas layouts are written from the top row down.
 */
#include "battle_fixture.h"

namespace {

using testing::ElementsAre;

class BattleBoard : public Testing::BattleTest {
protected:
    void SetUp() override { Enter({KRedStriker}); }

    static int TypeAt(int x, int y) { return Board().Grid(x, y)->Type(); }
    static bool IsIn(TOptState state) { return Board().IsOptState(state); }

    // Drags a ball by this many cells, y up, and lets go.
    void Pull(GridXY from, Vec2 cells) {
        const Vec2 start = mBot.PointOfCell(from);
        // The screen's y grows downwards, so the y of the cells is turned round.
        Drag(start, start + Vec2(cells.x, -cells.y) * Board().KGridSizeInPixel);
    }

    // Counts from the call and not from the swap that started the timer.
    float SecondsUntilTurnEnds() {
        const double start = Time::Now();
        Until([] { return IsIn(TOptState::EOver); });
        return static_cast<float>(Time::Now() - start);
    }
};

TEST_F(BattleBoard, NewBallsMakeNoRun) {
    for (int deal = 0; deal < 50; ++deal) {
        // Empties the whole board first, so that FillElements has to supply every ball.
        for (int index = 0; index < GridManager::KGridNums; ++index) Board().Grid(index)->SetType(OneGridData::KEmpty);
        Board().FillElements();
        Tap(mBot.PointOfCell({0, 0}));  // A release locks every run, and so starts the timer.
        ASSERT_TRUE(IsIn(TOptState::EIdle));
    }
}

TEST_F(BattleBoard, OnlyAMatchingSwapThatIsCarriedThroughStartsTheTurn) {
    Deal({"", "", "", "...R", "RR"});
    // Four gestures that must not start the turn: a swap upwards that matches nothing, the
    // matching diagonal let go too early, a corner ball pulled off the board, and a plain tap.
    Pull({3, 1}, {0, 1});
    Pull({3, 1}, {-0.4f, -0.4f});
    Pull({0, 0}, {-0.4f, -0.4f});
    Tap(mBot.PointOfCell({3, 1}));
    EXPECT_TRUE(IsIn(TOptState::EIdle));
    EXPECT_EQ(TypeAt(3, 1), Msg::ERed);

    Wait(1);
    Pull({3, 1}, {-0.87f, -0.5f});  // 30 degrees down is already the diagonal.
    EXPECT_TRUE(IsIn(TOptState::EStartCD));
    // The yellow ball of the quiet board stood at (2, 0) and has changed places with the red one.
    // It is in no run, so its new cell stays unlocked.
    EXPECT_EQ(TypeAt(3, 1), Msg::EYellow);
    EXPECT_TRUE(Board().Grid(2, 0)->IsLock());
    EXPECT_FALSE(Board().Grid(3, 1)->IsLock());
    EXPECT_TRUE(Sees("mCD"));
}

// The ball swells to 1.1 within a quarter of a cell and is back at its size one cell away; past 1.2726 cells it is let
// go at once, and counts as swapped.
TEST_F(BattleBoard, ADraggedBallSwellsNearItsPlaceAndIsLetGoFarFromIt) {
    constexpr float KSwollen = 1.1f;
    Deal({"", "", "", "...R", "RR"});
    const Vec2 start = mBot.PointOfCell({3, 1});
    const float cell = glm::distance(start, mBot.PointOfCell({4, 1}));
    const OneGrid& ball = *Board().Grid(3, 1);
    const float rest = ball.GetNode().LocalScale().x;
    ASSERT_LT(rest, KSwollen);

    Press(start);
    // The scale climbs over the first quarter of a cell, holds, and sinks over the last quarter,
    // so 0.125 and 0.875 are the middles of the two slopes.
    const std::pair<float, float> sideways[] = {
        {0.125f, (rest + KSwollen) / 2}, {0.5f, KSwollen}, {0.875f, (rest + KSwollen) / 2}, {1, rest}};
    for (const auto& [cells, scale] : sideways) {
        MoveTo(start + Vec2(cells * cell, 0), 0);
        EXPECT_NEAR(ball.GetNode().LocalScale().x, scale, 1e-3f) << cells << " cells";
    }
    // Down and to the left, by the board's measure 1.375 times as far as along each axis.
    MoveTo(start + Vec2(-0.9f, 0.9f) * cell, 0);
    EXPECT_TRUE(IsIn(TOptState::EIdle)) << "held at 1.2375 cells";
    // 0.95 times 1.375 is 1.306 and passes the limit of 1.2726, so the swap is made with the
    // finger still down.
    MoveTo(start + Vec2(-0.95f, 0.95f) * cell, 0);
    EXPECT_TRUE(IsIn(TOptState::EStartCD)) << "let go at 1.306 cells";
    EXPECT_EQ(TypeAt(2, 0), Msg::ERed);
    Release();
}

TEST_F(BattleBoard, SwapsShareOneTimerThatShortensAfterASlowOne) {
    // Two separate matches, one at the bottom and one at the top, so that neither drag disturbs
    // the other.
    const Rows twoMoves{"RR", "...R", "", "...R", "RR"};
    Deal(twoMoves);
    mBot.DragBall({3, 1}, {2, 0});
    mBot.DragBall({3, 3}, {2, 4});
    EXPECT_NEAR(SecondsUntilTurnEnds(), 1.4f, 0.1f);
    PlayOut();
    EXPECT_EQ(Board().mRoundNums, 1);
    // PlayOut fills in quiet balls after the merge, so no chance cascade adds to the two groups.
    EXPECT_EQ(Board().mTotalComboSumForLog, 2);

    Deal(twoMoves);
    mBot.DragBall({3, 1}, {2, 0});
    Wait(0.9f);
    mBot.DragBall({3, 3}, {2, 4});
    // Made 0.9 seconds after the first, the second swap leaves only about 0.85 seconds instead of
    // 1.4.
    EXPECT_NEAR(SecondsUntilTurnEnds(), 0.85f, 0.1f);
}

TEST_F(BattleBoard, WhileTheTimerRunsATapOrASwapWithoutAMatchEndsTheTurn) {
    MatchThree('R');
    Tap(mBot.PointOfCell({0, 0}));
    EXPECT_TRUE(IsIn(TOptState::EStartCD)) << "a locked ball takes no tap";
    Tap(mBot.PointOfCell({6, 4}));
    EXPECT_TRUE(IsIn(TOptState::EOver));
    PlayOut();

    MatchThree('R');
    mBot.DragBall({6, 4}, {5, 4});
    EXPECT_TRUE(IsIn(TOptState::EOver));
    // A swap without a match is not taken back while the timer runs: the yellow ball stays where
    // it was dropped and the turn is over.
    EXPECT_EQ(TypeAt(5, 4), Msg::EYellow);
    // The second turn counts as soon as it ends, before its merges are played.
    EXPECT_EQ(Board().mRoundNums, 2);
}

TEST_F(BattleBoard, ASwapStillHeldWhenTheTimeRunsOutIsMade) {
    Deal({"RR", "...R", "", "...R", "RR"});
    mBot.DragBall({3, 1}, {2, 0});
    Press(mBot.PointOfCell({3, 3}));
    // By the board's measure 0.7 along both axes is 0.96 cells, short of the distance at which the
    // ball is let go by itself. Only the end of the timer can make this swap.
    MoveTo(glm::mix(mBot.PointOfCell({3, 3}), mBot.PointOfCell({2, 4}), 0.7f), 0.2f);
    SecondsUntilTurnEnds();
    Release();
    EXPECT_EQ(Board().mTotalComboSumForLog, 2);
}

TEST_F(BattleBoard, AGroupOfFiveOrMoreLeavesALevelBallWhereItWasCompleted) {
    // Four balls leave nothing. In these rows the level is the size less four and the combo one
    // more than the level: five balls give 1 and 2, seven give 3 and 4. A merged level ball adds
    // its own level, so the last case counts 2 with only four balls.
    struct Case {
        Rows rows;
        int level;
        int combo;
    };
    // The ball at (2, 4) is dragged down.
    const Case cases[] = {
        {{"..R", "RR.R"}, 0, 1},
        {{"..R", "RR.RR"}, 1, 2},
        {{"..R", "RR", "..R", "..R"}, 1, 2},
        {{"..R", "RR.RR", "..R", "..R"}, 3, 4},
        {{"..R", "Rr.R"}, 0, 2},
    };
    for (const Case& test : cases) {
        const int comboBefore = Board().mTotalComboSumForLog;
        Deal(test.rows);
        mBot.DragBall({2, 4}, {2, 3});
        // The merged cells are empty for a moment before the balls fall, and only then does (2, 3)
        // show what the group left there.
        Until([] { return Board().Grid(0, 3)->IsEmpty(); });
        EXPECT_EQ(TypeAt(2, 3), test.level > 0 ? Msg::ERed : OneGridData::KEmpty);
        EXPECT_EQ(Board().Grid(2, 3)->Level(), test.level);
        EXPECT_EQ(Board().mTotalComboSumForLog - comboBefore, test.combo);
        PlayOut();
    }
}

TEST_F(BattleBoard, TwoLevelBallsClearBothTheirColours) {
    Deal({"R", "", "..rh", "", "......R"});
    mBot.DragBall({2, 2}, {3, 2});
    // The two single reds in the corners touch no other red, so they go only if the whole colour
    // is cleared.
    Until([] { return Board().GetBallNums(Msg::ERed, 0) + Board().GetBallNums(Msg::EHeart, 0) == 0; });
    EXPECT_TRUE(Board().IsPlayState(TPlayState::EPlayMergeAnim));
    EXPECT_EQ(Board().GetBallNums(Msg::EGreen, 0), 7);
}

// The target ball is bound to the dragged one, so it merges once, and its level counts once.
TEST_F(BattleBoard, TwoLevelBallsOfOneColourMergeAsOneGroup) {
    Deal({"R", "", "..rr", "", "......R"});
    const int comboBefore = Board().mTotalComboSumForLog;
    mBot.DragBall({2, 2}, {3, 2});
    Until([] { return Board().GetBallNums(Msg::ERed, 0) == 0; });
    UntilMerged();
    // One for the group and one for each of the two level balls.
    EXPECT_EQ(Board().mTotalComboSumForLog - comboBefore, 3);
}

TEST_F(BattleBoard, AFallThatMakesARunCascadesAndShowsTheCombo) {
    // The two green balls above the red run fall beside a third.
    Deal({"", "", "", "YGGR", "RRYG"});
    mBot.DragBall({3, 1}, {2, 0});
    // UntilMerged will not do here: it would deal a quiet board over the fallen balls, and the run
    // of greens at x 1 to 3 would never form.
    Until([] { return Board().IsPlayState(TPlayState::EFallDown); });
    EXPECT_THAT((std::array{TypeAt(0, 0), TypeAt(1, 0), TypeAt(2, 0)}),
                ElementsAre(Msg::EYellow, Msg::EGreen, Msg::EGreen));
    EXPECT_EQ(Board().GetBallNums(OneGridData::KEmpty, 0), 0);
    EXPECT_FALSE(Sees("ComboUI"));

    Until("2×");
    mBot.UntilTurn();
    Wait(1);
    // The balls that fall in are not arranged and may make further runs, so two is only the least.
    EXPECT_GE(Board().mTotalComboSumForLog, 2);
    EXPECT_FALSE(Sees("mComboLabel"));
}

TEST_F(BattleBoard, MovesAreListedAndABoardWithoutAnyIsReshuffled) {
    const auto move = [](GridXY from, GridXY to) {
        return GridManager::Move{Board().Grid(from)->mIndex, Board().Grid(to)->mIndex};
    };
    Deal({"", "", "R", "..RR"});
    Board().RefreshIndicateList();
    EXPECT_THAT(Board().mIndicateList, testing::Contains(move({0, 2}, {1, 1})));
    Deal({"", "", "R", ".R", "R"});
    Board().RefreshIndicateList();
    EXPECT_THAT(Board().mIndicateList, testing::Contains(move({1, 1}, {0, 1})));

    // A swap moves one ball into a run, so two must already stand in line close together. Here no
    // colour has two balls in one column, nor two in a row nearer than six cells, so no move
    // exists until the board is reshuffled.
    Deal({"RGBYPHR", "YPHRGBY", "GBYPHRG", "PHRGBYP", "BYPHRGB"});
    Board().RefreshIndicateList();
    EXPECT_FALSE(Board().mIndicateList.empty());
}

TEST_F(BattleBoard, TheHintComesLateAndBriefly) {
    Until([] { return Board().IsShowGuidance(); });
    EXPECT_NEAR(Time::Now() - Board().mStartTimeSeconds, 12.5, 0.1);
    // The hint is still there after 1.7 seconds and gone after 1.9.
    Wait(1.7f);
    EXPECT_TRUE(Board().IsShowGuidance());
    Wait(0.2f);
    EXPECT_FALSE(Board().IsShowGuidance());
}

}  // namespace
