/*
 * Plays the campaign's activities through the screen: the tower's stages and masks, the countdown
 * to an opening, the rank lock and the event store. Battles go through the fixture's Fight and
 * FightAndQuit, which both return to the main scene, so the tests can go on with the tower's
 * stages at once.
 */
#include "screens/campaign/campaign_fixture.h"

namespace {

class ActivityTest : public CampaignTest {
protected:
    void OpenTower() {
        Click("XMenu/PLAY");
        Click("Sunrise Tower");
        Until("ActiveCustomContainer");
    }
};

TEST_F(ActivityTest, AWinLiftsTheNextMaskAndAQuitDoesNot) {
    StartVeteran();
    OpenTower();
    EXPECT_EQ(Count("ActiveCustomContainer"), 4);
    EXPECT_EQ(Count("ActiveCustomContainer/mMask"), 1);
    // The fourth stage is the masked one, and a tap on it must not open the chooser.
    Tap("ActiveCustomContainer#4");
    EXPECT_FALSE(Sees("SupportUIForm"));

    Click("ActiveCustomContainer#1");
    // A win on another stage comes first, so a quit that took over the last result would light
    // stars on the third.
    Fight(true);
    Click("ActiveCustomContainer#3");
    FightAndQuit();
    Wait(1);
    EXPECT_EQ(LitStarsOf("ActiveCustomContainer#3"), 0);
    EXPECT_EQ(Count("ActiveCustomContainer/mMask"), 1);

    Click("ActiveCustomContainer#3");
    Fight(true);
    Wait(1);
    EXPECT_EQ(Proxy().Seen().Last<Msg::StartBattleR>().battleid(), 401003);
    EXPECT_EQ(LitStarsOf("ActiveCustomContainer#3"), 3);
    EXPECT_EQ(Count("ActiveCustomContainer/mMask"), 0);
    EXPECT_EQ(TextOf("activityEnergy"), "5/8");

    // The cards were given up with the scene, and are there once again.
    Click("activityHeader/back");
    EXPECT_EQ(Count("CampaignActivityUI"), 3);
}

TEST_F(ActivityTest, AWaitingActivityCountsDownAndThenOpens) {
    StartVeteran();
    Click("XMenu/PLAY");
    Click("Gnashbox Vault");
    EXPECT_FALSE(Sees("MISSIONS"));
    EXPECT_TRUE(IsGrey("Gnashbox Vault"));

    const int64_t wait = Role().CampaignActiveData(5)->nexttime() - Obrim::XTools::GetTimeStamp();
    Click("XMenu/STORE");
    // Stops six seconds short of the opening, so that 3S and 2S can still be seen to pass one
    // after the other.
    SkipTime(std::chrono::seconds(wait - 6));
    Click("XMenu/PLAY");
    Until("Starts 3S*");
    Until("Starts 2S*");
    UntilGone("Starts*");
    EXPECT_FALSE(IsGrey("Gnashbox Vault"));
    Click("Gnashbox Vault");
    EXPECT_TRUE(Sees("MISSIONS"));
    EXPECT_TRUE(Sees("mTitleTwo/Ends 1H*"));
}

TEST_F(ActivityTest, ALockedActivityNamesItsRankAndTheRelicOneHasNoCountdownOverItsStages) {
    // One rank below the 6 that the message names.
    StartVeteran([](Msg::RoleInfo& record) { SetRank(record, 5); });
    Click("XMenu/PLAY");
    Click("Gnashbox Vault");
    Until("UNLOCKS AT RANK 6");
    Click("The Deep Forge");
    Until("STAGES");
    EXPECT_FALSE(Sees("mTitleTwo/time"));
}

TEST_F(ActivityTest, ItsStoreSellsUntilTheStockIsGoneAndItsTileFollowsTheBalance) {
    StartVeteran();
    OpenTower();
    Click("VISIT");
    Until("XEventStore/Sun Market");
    EXPECT_EQ(Count("XEventStore/balance"), 1);

    // Gems: two in stock, at 30 medals.
    Drag({540, 1500}, {540, 900}, 0.3f, 0.2f);
    // Three clicks on a stock of two: the first two take 60 medals, and the third must get the
    // message and leave the balance alone.
    for (int purchase = 0; purchase < 3; ++purchase) {
        Click("XEventStore/price#8");
        UntilIdle();
    }
    Until("Sold out.");
    EXPECT_TRUE(Sees("0 Left"));
    EXPECT_EQ(TextOf("XEventStore/balance"), "540");
    Click("XEventStore/back");
    EXPECT_EQ(TextOf("DungeonItem/balance"), "540");

    // After the relogin the store has to show the stock as gone from the server's record too.
    EXPECT_EQ(DifferencesAfterRelogin(), "");
    Click("VISIT");
    Until("0 Left");
}

}  // namespace
