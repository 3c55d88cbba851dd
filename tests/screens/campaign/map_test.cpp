/*
 * Checks the campaign map: which stages, dots, stars and arrows it shows after a win, a loss, a
 * quit or a cancelled reveal, and what keeps a player out. Most tests cut the veteran's record
 * with WonUpTo, open the map, and report a battle's end through the fixture instead of playing it.
 * After a first win the map brings in dots and then the next stage over time, so the length of
 * each Wait matters.
 */
#include "screens/campaign/campaign_fixture.h"
#include "screens/campaign/map/campaign_manager.h"
#include "support/error_log.h"

namespace {

class MapTest : public CampaignTest {
protected:
    void OpenMainCampaign() {
        Click("XMenu/PLAY");
        Click("The Fallen Star");
    }

    static int Stages() { return CountActive("CustomItem"); }
    static int Dots() { return CountActive("CustomPoint"); }
};

TEST_F(MapTest, ANewPlayerIsLedFromTheLeaderPackToTheSecondStage) {
    StartBeginner();
    Click("Sylva's Hunt");
    Click("CHOOSE");
    Click("CONTINUE");
    EXPECT_EQ(Proxy().Seen().Last<Msg::ChooseGiftLeaderR>().leaderindex(), 1);
    EXPECT_TRUE(Sees("Hero Pack"));
    EXPECT_FALSE(Sees("Sylva's Hunt"));

    // The guide marks one control at a time with a frame under it, and tapping that frame brings
    // the next step. The order of this list is therefore part of what is checked.
    for (const char* step : {"XMenu/CARDS", "XTeams", "XAddCard", "XMenu/PLAY", "CampaignCommonUI", "CustomItem0"}) {
        const std::string frame = std::string(step) + "/NewbieRect";
        Until(frame);
        Wait(1);
        Tap(frame);
        UntilIdle();
    }
    Until("FriendItem/NewbieRect");
    PickSupporter();
    EXPECT_EQ(Proxy().Seen().Last<Msg::StartBattleR>().battleid(), GameRules::KFirstBattleID);
    ASSERT_EQ(Testing::BattleBot(*this).Finish(), Testing::BattleBot::TOutcome::EWon);

    EXPECT_GT(LitStarsOf("CustomItem0"), 0);
    // This battle is really played, so its number of stars is not fixed and is compared with the
    // player's record.
    EXPECT_EQ(LitStarsOf("CustomItem0"), Role().GetBattleStar(GameRules::KFirstBattleID));
    Until("CustomItem1");
    EXPECT_EQ(Dots(), 3);
    EXPECT_FALSE(Sees("CampaignManager/NewbieRect"));
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(MapTest, TheDotsRunOneByOneBeforeTheNextStageAppearsAndTheArrowsWait) {
    // The first stage of the second section is won, so CustomItem1 is the next to play and its win
    // starts a reveal.
    StartVeteran(WonUpTo(102001));
    OpenMainCampaign();
    Click("CustomItem1/btn");
    Fight(true);

    EXPECT_EQ(LitStarsOf("CustomItem1"), 3);
    EXPECT_EQ(TextOf("starBar"), "4/27");
    // The text has the new total at once, while the bar still starts from the one star held before
    // and reaches 4/27 during the reveal.
    EXPECT_FLOAT_EQ(Find<Image>("starBar/fill")->GetFill(), 1.0f / 27);
    // A dot comes about every 0.73 seconds: 3 are there at first, then 4 and 5, and the sixth
    // after the last wait.
    for (const int dots : {3, 4, 5}) {
        EXPECT_EQ(Dots(), dots);
        Wait(0.73f);
    }
    // All dots are there but the third stage is not, so the arrow must still do nothing.
    Tap("mLeftSectionBtn");
    EXPECT_TRUE(Sees("ADVENTURE 2 OF 3"));
    EXPECT_EQ(Dots(), 6);
    EXPECT_EQ(Stages(), 2);
    EXPECT_FLOAT_EQ(Find<Image>("starBar/fill")->GetFill(), 4.0f / 27);

    Wait(0.4f);
    EXPECT_EQ(Stages(), 3);
    EXPECT_EQ(CountActive("*CustomArrow"), 1);
    EXPECT_EQ(CountActive("CustomItem2/*CustomArrow"), 1);
    Click("mLeftSectionBtn");
    EXPECT_TRUE(Sees("ADVENTURE 1 OF 3"));
}

TEST_F(MapTest, AQuitOrALossLightsNoStarsEvenAfterAnotherStagesWin) {
    StartVeteran(WonUpTo(101002));
    OpenMainCampaign();
    Click("CustomItem0/btn");
    Fight(true);

    const std::vector<std::function<void()>> failures{[this] { FightAndQuit(); }, [this] { Fight(false); }};
    for (const auto& fail : failures) {
        Click("CustomItem2/btn");
        fail();
        // A reveal takes about 2.6 seconds, three dots at 0.73 and then 0.4 for the stage, so one
        // started by mistake would be over by now.
        Wait(3);
        EXPECT_EQ(LitStarsOf("CustomItem2"), 0);
        EXPECT_EQ(Stages(), 3);
    }
    Click("CustomItem2/btn");
    Fight(true);
    Until("CustomItem3");
}

TEST_F(MapTest, ARevealThatWasCancelledIsMadeUpForWhenTheMapIsShownAgain) {
    StartVeteran(WonUpTo(102001));
    OpenMainCampaign();
    Click("CustomItem1/btn");
    Fight(true);
    Timer::CancelAll();
    Wait(3);
    // Proves that the reveal was really cut off, since three seconds would have finished it.
    ASSERT_EQ(Stages(), 2);

    Click("mapHeader/back");
    Click("The Fallen Star");
    EXPECT_EQ(Stages(), 3);
    EXPECT_EQ(Dots(), 6);
    Click("mLeftSectionBtn");
    EXPECT_TRUE(Sees("ADVENTURE 1 OF 3"));
}

TEST_F(MapTest, TheLastStageOfASectionOpensTheWayToTheNextAndNoFurther) {
    // Eight stages are won, which leaves CustomItem8, the ninth and last of the first section.
    StartVeteran(WonUpTo(101008));
    OpenMainCampaign();
    EXPECT_FALSE(Sees("mLeftSectionBtn") || Sees("mRightSectionBtn"));
    Click("CustomItem8/btn");
    Fight(true);
    Wait(1);
    EXPECT_EQ(CountActive("*CustomArrow"), 0);

    Tap("mRightSectionBtn");
    EXPECT_TRUE(Sees("ADVENTURE 2 OF 3"));
    EXPECT_EQ(Stages(), 1);
    EXPECT_FALSE(Sees("mRightSectionBtn"));

    // The page is remembered, and only coming from another tab closes the map.
    Click("mLeftSectionBtn");
    Click("XMenu/PLAY");
    EXPECT_TRUE(Sees("MAIN BATTLE"));
    Click("XMenu/STORE");
    OpenMainCampaign();
    EXPECT_TRUE(Sees("ADVENTURE 1 OF 3"));
    EXPECT_TRUE(Sees("mRightSectionBtn"));
    EXPECT_FALSE(Sees("mLeftSectionBtn"));
}

TEST_F(MapTest, TheEliteCampaignTakesItsRank) {
    // Rank 9 and, further down, rank 10 test both sides of the limit.
    StartVeteran([](Msg::RoleInfo& record) { SetRank(record, 9); });
    Click("XMenu/PLAY");
    EXPECT_TRUE(IsGrey("The Long Eclipse"));
    EXPECT_FALSE(IsGrey("The Fallen Star"));
    Click("The Long Eclipse");
    Until("UNLOCKS AT RANK 10");
    EXPECT_FALSE(Sees("ELITE BATTLE"));

    ChangeRecord([](Msg::RoleInfo& record) { SetRank(record, 10); });
    Click("XMenu/STORE");
    Click("XMenu/PLAY");
    EXPECT_FALSE(IsGrey("The Long Eclipse"));
    Click("The Long Eclipse");
    EXPECT_TRUE(Sees("ELITE BATTLE"));
    EXPECT_EQ(Stages(), 3);
}

TEST_F(MapTest, AnOverFullHeroPackKeepsThePlayerFromTheChooser) {
    StartVeteran([](Msg::RoleInfo& record) { record.set_cardpacksize(10); });
    OpenMainCampaign();
    // The pack has to be checked before the stage is taken as the current battle, or this id would
    // change.
    const int32_t battleBefore = Role().mCurBattleID;
    Click("CustomItem3/btn");
    EXPECT_TRUE(Sees("XIncreaseHeroSize"));
    EXPECT_FALSE(Sees("SupportUIForm"));
    EXPECT_EQ(Role().mCurBattleID, battleBefore);
}

TEST_F(MapTest, AStageWithoutARowIsLeftOut) {
    StartVeteran();
    // With its id changed, the row can no longer be found under 103002, so the map has a stage
    // without data.
    ChangeRow<Config::battle>(103002, [](auto& row) { row.set_id(1); });
    // Made before the map opens, so that it catches the error logged while the stages are built.
    ErrorLog log;
    OpenMainCampaign();
    EXPECT_EQ(Stages(), 3);
    EXPECT_FALSE(log.Take().empty());
}

}  // namespace
