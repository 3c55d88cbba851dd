/*
 * Takes a new account through its guided opening and checks that a restart brings back the same
 * record. The guide's current step is asserted before each stretch, so a step that does not move
 * it on is noticed there and not several windows later. The helpers follow the game's own
 * pointers, the frame in the menus and the hint in battle.
 */
#include "support/driver/battle_bot.h"
#include "support/game_test.h"

namespace {

using Testing::BattleBot;

class NewPlayer : public Testing::GameTest {
protected:
    void FollowTheGuideTo(const std::string& place) {
        const std::string frame = place + "/NewbieRect";
        Until(frame);
        Wait(1);
        Tap(frame);
        UntilIdle();
    }

    void WinByFollowingTheHand() {
        // A failed ASSERT leaves only this helper, and the test itself runs on to its next check
        // of the guide.
        ASSERT_EQ(BattleBot(*this, BattleBot::TStyle::EHint).Finish(), BattleBot::TOutcome::EWon);
    }
};

TEST_F(NewPlayer, PlaysFromThePrivacyStatementThroughTheGuideAndFindsTheSameRecordAfterARestart) {
    Click("Accept and play");
    UntilInGame();
    ASSERT_TRUE(Role().IsNewbieBattle());
    WinByFollowingTheHand();

    ASSERT_EQ(Role().CurGuideBit(), Msg::EGuide_ChooseHero);
    Click("Brann's Oath");
    Click("CHOOSE");
    Click("CONTINUE");

    ASSERT_EQ(Role().CurGuideBit(), Msg::EGuide_SetLeader);
    for (const char* place : {"XMenu/CARDS", "XTeams", "XAddCard"}) FollowTheGuideTo(place);

    ASSERT_EQ(Role().CurGuideBit(), Msg::EGuide_StartCampaign);
    for (const char* place : {"XMenu/PLAY", "CampaignCommonUI", "CustomItem0", "FriendItem"}) FollowTheGuideTo(place);
    WinByFollowingTheHand();

    ASSERT_EQ(Role().CurGuideBit(), Msg::EGuild_Upgrade);
    Click("XMenu/CARDS");
    Click("XTeamFormation/Brann the Bold");
    for (const char* place : {"mBtnPowerUp", "XItemLine_PowerUp", "XPowerUpHero"}) FollowTheGuideTo(place);

    ASSERT_EQ(Role().CurGuideBit(), Msg::EGuide_None);
    // A copy, so that the comparison after the restart is with the old values and not with the
    // live record.
    const Msg::RoleInfo played = *Role().RoleInfo();
    Restart();
    UntilInGame();
    EXPECT_EQ(DifferencesFrom(played), "");
    EXPECT_EQ(Role().GetPassedLevelInfo(Msg::ECampaignID_MainCampaign).mBattleId, GameRules::KFirstBattleID);
    // The leader stands in the last slot, hence the reverse iterator.
    const ItemPtr leader = Role().GetItem(Msg::EHero, *Role().GetFormation(0)->hero_ids().rbegin());
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->static_id(), GameRules::KNewbieHeroStaticIds.front());
    EXPECT_GT(leader->powerup_level(), 1);
    EXPECT_FALSE(Sees("XMenu/NewbieRect"));
}

}  // namespace
