#include "support/driver/battle_bot.h"
#include "support/game_test.h"

namespace {

using Testing::BattleBot;

class NewbieBattle : public Testing::GameTest {};

TEST_F(NewbieBattle, FollowingTheHandWinsIt) {
    StartNewPlayer();
    BattleBot bot(*this, BattleBot::TStyle::EHint);
    ASSERT_TRUE(bot.UntilTurn());
    EXPECT_TRUE(Sees("WAVE 1/2"));
    EXPECT_FALSE(Sees("mPauseBtn"));
    EXPECT_EQ(
        GridManager::sInstance->GetBallNums(Msg::EYellow, 0) + GridManager::sInstance->GetBallNums(Msg::EPurple, 0), 0);

    ASSERT_EQ(bot.PlayToEnd(), BattleBot::TOutcome::EWon);
    Wait(2);
    EXPECT_EQ(Count("mStars"), 3);
    EXPECT_TRUE(Sees("You completed the mission in * turns"));
    Wait(5);
    EXPECT_EQ(Count("BattleEndAwardItem"), Role().mEndBattleA->awarditems_size());
    EXPECT_TRUE(Sees("mNewbieDes"));
    EXPECT_FALSE(Sees("mSupportContent"));

    bot.Finish();
    EXPECT_FALSE(Role().IsNewbieBattle());
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

}  // namespace
