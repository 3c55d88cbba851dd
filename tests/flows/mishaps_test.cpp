// Unlucky moments that once left the game broken.

#include "framework/scenes/director.h"
#include "framework/scenes/scene_hub.h"
#include "screens/main/teams/xteams.h"
#include "support/driver/battle_bot.h"
#include "support/error_log.h"
#include "support/game_test.h"

namespace {

using Testing::BattleBot;

class Mishaps : public Testing::GameTest {
    ErrorLog mLog;
};

TEST_F(Mishaps, ANewPlayerWhoseReportAndNextStartAreBothLostFightsAgain) {
    StartNewPlayer();
    Proxy().CutAt(Msg::TheEndBattleR);
    Proxy().CutAt(Msg::TheStartBattleR);
    BattleBot bot(*this);
    const auto hasReported = [this] { return !Proxy().Seen().All<Msg::EndBattleR>().empty(); };
    // The last turn is followed by a report and not by another turn, so the wait accepts either,
    // and a turn is played only if there is one.
    while (!hasReported()) {
        Until([&] { return BattleBot::IsTurn() || hasReported(); });
        if (BattleBot::IsTurn()) bot.PlayTurn();
    }
    EXPECT_EQ(bot.Finish(), BattleBot::TOutcome::EWon);
}

TEST_F(Mishaps, NoTapGetsThroughAChangeOfScene) {
    StartVeteran();
    // Taken while the main screen is up, so that the same point can be tapped during the fade and
    // after it. The second tap proves that the point was right and that the first was truly
    // ignored.
    const Vec2 profileButton = PointOf("mBtnRank");
    Obrim::SceneHub::Instance().GotoMain(Obrim::TransitionType::BlackFade);
    Frame();
    Tap(profileButton);
    UntilInGame();
    EXPECT_FALSE(Sees("XPlayerProfile"));
    Tap(profileButton);
    Until("XPlayerProfile");
}

TEST_F(Mishaps, ASwapOpensItsEditorWhicheverTabIsShownByThen) {
    StartVeteran();
    Click("XMenu/CARDS");
    Click("XMenu/PLAY");
    // Called directly, not by a tap, since PLAY was clicked last and the team's own tab is no
    // longer the one asked for.
    XTeams::sXTeams->EditSlot(Msg::EHero, 0, TPosition::TeamInterface);
    Until("XEditHeroes");
}

}  // namespace
