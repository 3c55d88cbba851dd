#include "framework/scenes/director.h"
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

// A record that is wrong or out of date can lead a player who has passed the newbie battle into it again, with a team
// of a colour that its board never deals. Once a login brings the true record, the battle can be left.
TEST_F(NewbieBattle, APlayerWhoHasPassedItCanLeaveItOnceTheRecordIsTrue) {
    StartVeteran([](Msg::RoleInfo& record) {
        Msg::Formation& team = *record.mutable_extend_info()->mutable_formations(0);
        for (int slot = 1; slot < team.hero_ids_size(); ++slot) team.set_hero_ids(slot, 0);
    });
    Proxy().Rewrite<Msg::RoleInfoA>([](Msg::RoleInfoA& answer) { answer.mutable_info()->clear_passedfirstbattle(); });
    Restart();
    UntilInGame();
    ASSERT_TRUE(Obrim::Director::Instance().IsRunning(Obrim::SceneType::EScene_Battle));
    EXPECT_TRUE(Sees("WAVE 1/2"));
    EXPECT_FALSE(Sees("mPauseBtn"));

    Relogin();
    Click("mPauseBtn");
    Click("mQuiltBattleBtn");
    Until([] { return Obrim::Director::Instance().IsRunning(Obrim::SceneType::EScene_Main); });
    UntilInGame();
    EXPECT_TRUE(Sees("XMenu/PLAY"));
}

}  // namespace
