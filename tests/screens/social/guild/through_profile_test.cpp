/*
 * Goes from guild pages into player profiles and back, checking that the page underneath is the
 * right one on return. Members are managed from their profiles, another guild's page is held open
 * while the own guild changes, and expulsions arrive while a profile covers the guild. The helpers
 * chain: a member row opens a profile, Choose presses a button in it, and Manage adds the
 * confirmation and the way back.
 */
#include "screens/social/guild/guild_fixture.h"
#include "ui/windows/ui_manager.h"

namespace {

class GuildAndProfile : public Testing::GuildTest {
protected:
    void OpenMember(const std::string& name) { ClickAndWait("MemberItem/" + name); }

    void Choose(std::string_view profileButton) {
        // The button may lie outside the visible part of the profile, and a click needs it on
        // screen.
        ScrollTo(profileButton);
        ClickAndWait(profileButton);
    }

    // From the detail page, and back to it.
    void Manage(const std::string& name, std::string_view profileButton) {
        OpenMember(name);
        Choose(profileButton);
        ClickAndWait("CONFIRM");
        Click("XPlayerProfile/mBtnBack");
    }
};

TEST_F(GuildAndProfile, TheLeaderPromotesDemotesKicksAndHandsOver) {
    StartAsLeader();
    auto ada = OtherPlayer("Ada");
    auto bob = OtherPlayer("<b>Bob</b>");
    Joins(ada);
    Joins(bob);
    Click("DETAILS");

    Manage("Ada", "mPromoteBtn");
    EXPECT_EQ(Role().GetClanMember(ada.Id())->title(), Msg::ETitle1);
    Manage("Ada", "mDemotionBtn");
    EXPECT_EQ(Role().GetClanMember(ada.Id())->title(), Msg::EMember);
    // Numbers count from 1, so the third name is Bob's, after the leader and Ada.
    Manage("mName#3", "mKickBtn");
    EXPECT_THAT(MembersIn("mMemberLayout"), testing::ElementsAre("Ada"));
    Manage("Ada", "mTransferBtn");
    EXPECT_THAT(MembersIn("mLeaderLayout"), testing::ElementsAre("Ada"));

    Click("GuildUIForm/back");
    EXPECT_TRUE(Sees("<b>Bob</b> left the guild."));
    EXPECT_TRUE(Sees(Role().RoleInfo()->name() + " passed the leadership to Ada."));
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(GuildAndProfile, AnotherGuildsPageKeepsItsGuildAndIgnoresNewsOfTheOwn) {
    StartAsLeader(Msg::EJoinApplication);
    auto ada = OtherPlayer("Ada");
    Applies(ada);
    // The player is looked up by name here, with -1 in place of an id.
    Role().ReqOtherRoleInfo(-1, "Old Barnaby", [](const Msg::OtherRoleInfoA& answer) {
        Windowing::ShowForm("XPlayerProfile")->InitUIForm(answer.roleinfo());
    });
    // The profile opens in the callback, so the answer has to be in before a button on it can be
    // chosen.
    UntilIdle();
    Choose("mBtnGuild");
    OpenMember("Tinker Jo");
    Click("XPlayerProfile/mBtnBack");
    auto bob = OtherPlayer("Bob");
    Applies(bob);
    // Accepts the oldest application, Ada's, by its time. It goes through the role directly
    // because the page in front belongs to the other guild.
    Role().ReqClanResponseApply(Role().Clan()->applications().events(0).time(), Msg::ERO_Agree);
    UntilIdle();

    EXPECT_TRUE(Sees("Lantern Keepers"));
    EXPECT_TRUE(Sees("APPLY"));
    EXPECT_EQ(Count("MemberItem/LAMP"), 3);
    for (const char* own : {"GuildMainUIForm", "LEAVE", "DECLINE ALL", "Ada", "Bob"}) EXPECT_FALSE(Sees(own)) << own;

    Click("GuildUIForm/back");
    // The own profile now leads to the own guild, which must show what happened meanwhile: Ada is
    // a member and Bob still waits.
    Click("mBtnRank");
    Choose("mBtnGuild");
    EXPECT_FALSE(Sees("GuildMainUIForm"));
    EXPECT_TRUE(Sees("GuildEventItem/Bob"));
    EXPECT_THAT(MembersIn("mMemberLayout"), testing::ElementsAre("Ada"));
}

TEST_F(GuildAndProfile, APlayerExpelledWhileReadingAProfileReturnsToTheJoinWindows) {
    StartVeteran();
    auto ada = OtherPlayer("Ada");
    JoinOwlsOf(ada);
    Click("DETAILS");
    OpenMember("Ada");
    DoesToMe<Msg::ClanKickA, Msg::ClanKickR>(ada);
    Click("XPlayerProfile/mBtnBack");
    EXPECT_TRUE(SeesJoinWindows());

    // The second round expels the player under the own profile, opened by the rank button, instead
    // of under a member's.
    ClickAndWait("Night Owls");
    ClickAndWait("mAddOtherBtn");
    Click("mBtnRank");
    DoesToMe<Msg::ClanKickA, Msg::ClanKickR>(ada);
    Click("XPlayerProfile/mBtnBack");
    EXPECT_TRUE(SeesJoinWindows());
    UntilReady("mBtnRank");
}

// Hero details hide the main pages, the guild tab's among them, and show them again when they close.
TEST_F(GuildAndProfile, TheGuildWindowsWaitUnderTheProfileWhileAHeroIsShown) {
    StartVeteran();
    // Opens the own profile and a hero from its formation, then closes both in reverse order. It
    // is run over the join window, the create window and the page of a joined guild, and each has
    // to come back.
    const auto lookAtAHero = [this] {
        Click("mBtnRank");
        Choose("XPlayerProfile/XHeroFormationItem/XItem");
        Click("XheroDetails/mBtnBack");
        UntilReady("mBtnRank");
        Click("XPlayerProfile/mBtnBack");
    };
    ClickAndWait("GUILD");
    lookAtAHero();
    EXPECT_TRUE(SeesJoinWindows());

    Click("createTab");
    lookAtAHero();
    // No search button means that the create window returned and not the join window.
    EXPECT_FALSE(Sees("mSeachBtn"));
    Click("joinTab");
    ClickAndWait("Open Sky Wanderers");
    ClickAndWait("mAddOtherBtn");
    lookAtAHero();
    UntilReady("SEND");
}

}  // namespace
