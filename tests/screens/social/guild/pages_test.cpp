/*
 * Plays the guild tab and its detail page in a running client while other players act on the same
 * server. A test starts one player, lets the others join, chat, apply or kick through the
 * fixture's helpers, and then reads the widgets that should have changed. GuildPage and
 * GuildDetails name the same fixture, so the split shows only in the suite names.
 */
#include "screens/social/guild/guild_fixture.h"

namespace {

using testing::ElementsAre;
using GuildPage = Testing::GuildTest;
using GuildDetails = Testing::GuildTest;

TEST_F(GuildPage, MembersChatAndThePageFollowsThePushes) {
    StartAsLeader();
    auto ada = OtherPlayer("<b>Ada</b>");
    Joins(ada);
    EXPECT_TRUE(Sees("Members 2/30"));
    EXPECT_TRUE(Sees("<b>Ada</b> joined the guild."));

    // The message has to reach the chat row character for character, tags included.
    const std::string tags = "<color=#ff0000>红</color><quad name=SpriteAtlas/Main/gem size=40 width=1 />";
    Says(ada, tags);
    EXPECT_TRUE(Sees("<b>Ada</b> :"));
    EXPECT_EQ(TextOf("mChatDes"), tags);

    // The input is still empty here, so this click must send no ClanChatR.
    ClickAndWait("SEND");
    EXPECT_EQ(Sent<Msg::ClanChatR>(), 0u);
    Fill("mChatInputField", "Welcome");
    ClickAndWait("SEND");
    EXPECT_TRUE(Sees("mEventOrChatLyout/Welcome"));
    EXPECT_EQ(Find<TextInput>("mChatInputField")->GetText(), "");
    EXPECT_EQ(ada.TakePushes().Last<Msg::ClanEventNotifyToClan>().e().msg(), "Welcome");

    // Leaving the tab first makes the next message arrive while the guild page is not in front.
    Click("PLAY");
    Wait(1);
    Says(ada, "While you were out");
    Click("GUILD");
    EXPECT_TRUE(Sees("While you were out"));
}

TEST_F(GuildPage, AFullColumnDropsItsOldestRowsAndShowsTheNewest) {
    StartAsLeader();
    auto ada = OtherPlayer("Ada");
    Joins(ada);
    std::string longest;
    for (int i = 0; i < 200; ++i) longest += "星";
    Says(ada, longest);
    // Two rows come before the long message, which puts it at index 2. Its row grows with the
    // wrapped text: preferred height plus 120.
    const Ref<Node> column = Find("mEventOrChatLyout");
    const float textHeight = column->Child(2)->FindBelow("mChatDes")->Get<Text>()->PreferredHeight();
    EXPECT_FLOAT_EQ(column->Child(2)->Size().y, textHeight + 120);

    for (int line = 1; line <= 50; ++line) {
        Says(ada, "Line " + std::to_string(line));
        EXPECT_TRUE(Sees("Line " + std::to_string(line)));
        EXPECT_EQ(column->Pivot().y, column->ChildCount() < 7 ? 1 : 0);
    }
    EXPECT_EQ(column->ChildCount(), 50);
    // The last row is the one that held the long message.
    EXPECT_EQ(column->Child(49)->Size(), column->Child(0)->Size());
    ScrollTo("Line 1");
}

TEST_F(GuildPage, BeingExpelledBringsTheJoinWindowsWhateverIsOpen) {
    StartVeteran();
    auto ada = OtherPlayer("Ada");
    JoinOwlsOf(ada);
    DoesToMe<Msg::ClanKickA, Msg::ClanKickR>(ada);
    EXPECT_TRUE(SeesJoinWindows());

    // Joins the guild again, so that the second expulsion comes with the detail page and the leave
    // question open. The question must go as well.
    ClickAndWait("Night Owls");
    ClickAndWait("mAddOtherBtn");
    Click("DETAILS");
    Click("LEAVE");
    DoesToMe<Msg::ClanKickA, Msg::ClanKickR>(ada);
    EXPECT_TRUE(SeesJoinWindows());
    EXPECT_FALSE(Sees("DialogUIForm"));
}

TEST_F(GuildDetails, AMembersPageFollowsThePushes) {
    StartVeteran();
    auto ada = OtherPlayer("Ada");
    JoinOwlsOf(ada);
    const std::string me = Role().RoleInfo()->name();
    DoesToMe<Msg::ClanChangeTitleA>(ada, Support::Make<Msg::ClanChangeTitleR>("newTitle: EViceLeader"));
    EXPECT_TRUE(Sees("Ada promoted " + me + " to Vice Leader."));
    Click("DETAILS");
    Click("EDIT");
    EXPECT_FALSE(Sees("SAVE"));

    auto bob = OtherPlayer("Bob");
    Joins(bob);
    EXPECT_THAT(MembersIn("mMemberLayout"), ElementsAre(me, "Bob"));
    EXPECT_FLOAT_EQ(Find("mMemberLayout")->Size().y, 600.9f);
    EXPECT_TRUE(Sees("Online 3/3 | ANYONE CAN JOIN"));

    // The request carries a whole profile, so it starts as a copy of the current one and only the
    // tag differs.
    Msg::ClanEditProfileR edit;
    *edit.mutable_profile() = Role().Clan()->profile();
    edit.mutable_profile()->set_uppertag("NEW");
    Does<Msg::ClanEditProfileA>(ada, edit);
    EXPECT_EQ(Count("MemberItem/NEW"), 3);

    // The handover swaps the two layouts: the old leader becomes an ordinary row, listed before
    // Bob.
    DoesToMe<Msg::ClanChangeLeaderA, Msg::ClanChangeLeaderR>(ada);
    EXPECT_THAT(MembersIn("mLeaderLayout"), ElementsAre(me));
    EXPECT_THAT(MembersIn("mMemberLayout"), ElementsAre("Ada", "Bob"));

    Msg::ClanLeaveR leave;
    leave.set_clanid(Role().ClanID());
    Does<Msg::ClanLeaveA>(ada, leave);
    EXPECT_THAT(MembersIn("mMemberLayout"), ElementsAre("Bob"));
    Does<Msg::ClanLeaveA>(bob, leave);
    EXPECT_FALSE(Sees("MEMBERS"));
}

TEST_F(GuildDetails, ApplicationsAreAnsweredOneByOneOrAllAtOnce) {
    StartAsLeader(Msg::EJoinApplication);
    auto ada = OtherPlayer("Ada");
    Applies(ada, "<size=90>Please</size>");
    EXPECT_EQ(Count("GuildMainEventItem"), 1);
    Wait(1);
    Click("DETAILS");
    auto bob = OtherPlayer("Bob");
    Applies(bob);
    // Ada's application was there when the page opened, Bob's came while it was open.
    EXPECT_EQ(Count("GuildEventItem"), 2);

    Click("GuildEventItem/Ada");
    EXPECT_EQ(TextOf("mApplictionDes"), "<size=90>Please</size>");
    // A tap beside the window closes it without an answer, so Ada's application can be opened
    // again.
    Tap(Vec2(20, 1000));
    EXPECT_FALSE(Sees("ACCEPT"));
    Click("GuildEventItem/Ada");
    ClickAndWait("ACCEPT");
    EXPECT_THAT(MembersIn("mMemberLayout"), ElementsAre("Ada"));
    Click("GuildEventItem/Bob");
    ClickAndWait("DECLINE");
    EXPECT_FALSE(Sees("DECLINE ALL"));

    Applies(bob);
    ClickAndWait("DECLINE ALL");
    Click("GuildUIForm/back");
    Click("DETAILS");
    EXPECT_EQ(Count("GuildEventItem"), 0);
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(GuildDetails, ARefusedOrCancelledLeaveKeepsTheGuild) {
    StartAsLeader();
    Click("DETAILS");
    Click("LEAVE");
    ClickAndWait("CANCEL");
    EXPECT_EQ(Sent<Msg::ClanLeaveR>(), 0u);

    // The request reaches the server with clan id 1 instead of the player's own, so it is refused
    // and the membership must stay.
    Proxy().Rewrite<Msg::ClanLeaveR>([](auto& request) { request.set_clanid(1); });
    Click("LEAVE");
    ClickAndWait("CONFIRM");
    EXPECT_TRUE(Sees("LEAVE"));
    EXPECT_TRUE(Role().HasClan());
}

}  // namespace
