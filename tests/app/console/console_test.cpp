/*
 * Drives the debug console and the administrator's window that opens from it, through clicks and
 * typed text as a player would. The log tests compare what XDebug::Log is given with what the
 * label shows. The gem tests fill in the window through SendGems and then check both sides: what
 * the screen says and which messages passed through the proxy.
 */
#include "app/console/log_ui.h"
#include "framework/debug/xdebug.h"
#include "support/game_test.h"

namespace {

class Console : public Testing::GameTest {
protected:
    void StartWithAdministratorsWindow() {
        // Debug mode is set before the game starts; without it the console's node stays inactive,
        // as the next test expects.
        XDebug::EnableModel = true;
        StartVeteran();
        Click("LogUI/mOpenBtn");
        Click("mBtnGameManager");
        UntilReady("mBtnSend");
    }
    void SendGems(const std::string& playerId, const std::string& gems) {
        Fill("mPlayerId", playerId);
        Fill("mGemNum", gems);
        Click("mBtnSend");
        UntilIdle();
    }
};

TEST_F(Console, IsHiddenInTheGame) {
    StartVeteran();
    XDebug::Log("unseen");
    EXPECT_FALSE(LogUI::mInstance->GetNode().IsActive());
    EXPECT_EQ(Find<Text>("mLogOutLabel")->GetText(), "");
}

TEST_F(Console, CollectsLinesWhileClosedAndShowsThemBesideItsTab) {
    XDebug::EnableModel = true;
    StartVeteran();
    XDebug::Log("first");
    XDebug::Log("<b>second</b>");
    const Ref<Node> tab = Find("LogUI/mOpenBtn");
    // The tab's x tells whether the console is open: 5 when closed, 970 when open.
    EXPECT_EQ(tab->AnchoredPosition().x, 5);
    EXPECT_FALSE(Sees("mLogUI"));

    Click("LogUI/mOpenBtn");
    EXPECT_EQ(tab->AnchoredPosition().x, 970);
    // Both lines were logged before the first opening, and the tags must come back as written.
    EXPECT_THAT(TextOf("mLogOutLabel"), testing::HasSubstr("first\n<b>second</b>"));
    Click("Clear");
    EXPECT_EQ(TextOf("mLogOutLabel"), "");
    Click("Test 2");
    Until("TestEvent2");
    Click("LogUI/mOpenBtn");
    EXPECT_EQ(tab->AnchoredPosition().x, 5);
    EXPECT_FALSE(Sees("mLogUI"));
}

TEST_F(Console, OnlyAnAdministratorsCommandBringsTheMail) {
    StartWithAdministratorsWindow();
    const int64_t adaId = OtherPlayer("Ada").Id();
    SendGems(std::to_string(adaId), "75");
    // The request must reach the server and be refused there, not be held back by the game.
    EXPECT_NE(Proxy().Seen().All<Msg::AdminAddGemsA>().at(0).err(), 0);
    // Gives a wrongly sent success message time to appear before its absence is checked.
    Wait(0.5f);
    EXPECT_FALSE(Sees("邮件发送成功"));

    // The player's own id becomes the one administrator, so the same steps now succeed.
    RestartServer([](Server::Settings& settings) { settings.mAdministrators = {Role().RoleInfo()->id()}; });
    Relogin();
    auto bob = OtherPlayer("Bob");
    SendGems(std::to_string(bob.Id()), "75");
    Until("邮件发送成功");
    const Msg::MailListA inbox = bob.Ask<Msg::MailListA>(Msg::MailListR());
    EXPECT_THAT(inbox.ShortDebugString(), testing::ContainsRegex("awardType: EGem[^}]* awardNum: 75 "));

    // A tap outside the window closes it; opened again, it must have forgotten the 75.
    Tap(Vec2(540, 1800));
    UntilGone("XGameManager");
    Click("mBtnGameManager");
    EXPECT_EQ(Find<TextInput>("mGemNum")->GetText(), "");
}

TEST_F(Console, WhatIsNoNumberSendsNothing) {
    StartWithAdministratorsWindow();
    SendGems("7", "");
    Until("用户id和钻石数不能为空");
    // A trailing letter, a fraction, and a number one above the largest 32-bit signed integer,
    // 2147483647.
    for (const auto& [playerId, gems] : {std::pair("7x", "1"), {"7", "1.5"}, {"7", "2147483648"}}) {
        SendGems(playerId, gems);
        Until("*must be whole numbers");
    }
    EXPECT_THAT(Proxy().Seen().All<Msg::AdminAddGemsR>(), testing::IsEmpty());
}

}  // namespace
