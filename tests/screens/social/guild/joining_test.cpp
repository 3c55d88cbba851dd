/*
 * Plays the ways into a guild: browsing the recommended ones, searching, joining, applying, being
 * accepted, and founding or editing one's own. Other players act through a RawClient that talks to
 * the same server, and what they do reaches this player as pushes. The proxy in between records
 * the requests sent and can alter an answer before the game sees it. Tests check the screen first
 * and then, where the record has changed, often compare it after a new login.
 */
#include "screens/social/guild/common/guild_painting.h"
#include "screens/social/guild/guild_fixture.h"
#include "support/server/veteran.h"

namespace {

class GuildJoining : public Testing::GuildTest {
protected:
    // Ada founds Night Owls, which takes members by application, and the player applies to it from the GUILD tab.
    Support::RawClient ApplyToAdasGuild() {
        // Returns with the application dialog still open, so the caller may type a message before
        // confirming. The returned client is needed later to read the application and answer it.
        StartVeteran();
        Support::RawClient ada = OtherPlayer("Ada");
        Founds(ada, Msg::EJoinApplication);
        ClickAndWait("GUILD");
        Search("Night Owls");
        Click("APPLY");
        return ada;
    }
};
using GuildEditor = Testing::GuildTest;

Testing::GameDriver::RecordChange AtRank(int32_t rank) {
    // Rank is captured by value because the function runs after AtRank has returned. Level and
    // experience are set together so that they agree.
    return [rank](Msg::RoleInfo& record) {
        record.set_level(rank);
        record.set_exp(Support::ExpOfRank(rank));
    };
}

TEST_F(GuildJoining, LowRanksFindTheTabsLocked) {
    StartVeteran(AtRank(3));
    ClickAndWait("GUILD");
    EXPECT_TRUE(Sees("UNLOCKS AT RANK 4"));
    // A locked tab must not ask the server for a list that it cannot show.
    EXPECT_EQ(Sent<Msg::ClanRecommendListR>(), 0u);

    Click("PLAY");
    // Rank 9 opens the join tab but is one short of what founding a guild needs.
    ChangeRecord(AtRank(9));
    ClickAndWait("GUILD");
    Click("createTab");
    EXPECT_TRUE(Sees("UNLOCKS AT RANK 10"));
    EXPECT_FALSE(Sees("mSeachBtn"));

    Click("PLAY");
    EXPECT_FALSE(Sees("joinTab"));
    Click("GUILD");
    // Leaving the page forgets the chosen tab, so the next visit starts at the join tab, not at
    // the locked one.
    EXPECT_FALSE(Sees("UNLOCKS AT RANK 10"));
    EXPECT_TRUE(Sees("Lantern Keepers"));
}

TEST_F(GuildJoining, RecommendationsAreAskedForOnceAndThenByTheButton) {
    StartVeteran();
    // An empty answer must still count as an answer, or the second visit would ask again. The
    // change applies to one answer: REFRESH below brings the server's own list of three.
    Proxy().Rewrite<Msg::ClanRecommendListA>([](auto& answer) { answer.clear_clanprofiles(); });
    ClickAndWait("GUILD");
    Click("PLAY");
    ClickAndWait("GUILD");
    EXPECT_EQ(Sent<Msg::ClanRecommendListR>(), 1u);
    EXPECT_TRUE(Sees("empty"));

    ClickAndWait("REFRESH");
    EXPECT_FALSE(Sees("empty"));
    EXPECT_EQ(Count("GuildItem"), 3);

    // Fifty rows push REFRESH out of view, hence the scrolling. The next answer has three again,
    // and the surplus rows must be gone.
    Proxy().Rewrite<Msg::ClanRecommendListA>([](auto& answer) {
        while (answer.clanprofiles_size() < 50) *answer.add_clanprofiles() = Owls(Msg::EJoinAny);
    });
    ClickAndWait("REFRESH");
    ScrollTo("REFRESH");
    ClickAndWait("REFRESH");
    ScrollTo("mSeachBtn");
    UntilReady("Lantern Keepers");
    EXPECT_EQ(Count("GuildItem"), 3);
}

TEST_F(GuildJoining, ALonePlayerJoinsLeavesAndIsAcceptedByAnother) {
    StartVeteran();
    ClickAndWait("GUILD");
    ClickAndWait("Order of the Comet");
    // The grey button still takes the click, which must lead to no dialog.
    EXPECT_TRUE(Find<Image>("mAddOtherBtn")->IsGrey());
    ClickAndWait("mAddOtherBtn");
    EXPECT_FALSE(Sees("DialogUIForm"));
    Click("GuildUIForm/back");

    ClickAndWait("Open Sky Wanderers");
    ClickAndWait("mAddOtherBtn");
    // The guild had three members, and the player is the fourth.
    EXPECT_TRUE(Sees("Members 4/30"));
    EXPECT_TRUE(Sees("Welcome! Big merges*"));
    EXPECT_FALSE(Sees("joinTab"));

    Click("DETAILS");
    Click("LEAVE");
    ClickAndWait("CONFIRM");
    EXPECT_TRUE(SeesJoinWindows());

    ClickAndWait("Lantern Keepers");
    Click("APPLY");
    ClickAndWait("CONFIRM");
    // Nothing was typed into the dialog, so its default message is sent.
    EXPECT_EQ(Proxy().Seen().Last<Msg::ClanApplyToJoinR>().msg(), "I would like to join your guild.");
    Click("GuildUIForm/back");
    // By the time the form is closed the application has been accepted, so the new guild's page
    // shows, with its own chat and no line left over from the guild just quitted.
    EXPECT_TRUE(Sees("Feed a hero*"));
    EXPECT_FALSE(Sees("Welcome! Big merges*"));
    EXPECT_FALSE(Sees("joinTab"));
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(GuildJoining, AnAcceptedApplicantSeesTheGuildAtTheNextVisit) {
    auto ada = ApplyToAdasGuild();
    UntilReady("mInputField");
    Fill("mInputField", "请让我加入");
    ClickAndWait("CONFIRM");
    Click("GuildUIForm/back");

    const Msg::ClanEvent application = ada.TakePushes().Last<Msg::ClanEventNotifyToClan>().e();
    EXPECT_EQ(application.msg(), "请让我加入");
    Msg::ClanResponseApplyR acceptance;
    // An application is named by the time at which it was made, so the answer has to carry the
    // time from the pushed event.
    acceptance.set_applicationtime(application.time());
    acceptance.set_opt(Msg::ERO_Agree);
    Does<Msg::ClanResponseApplyA>(ada, acceptance);
    // The acceptance alone does not replace the windows that the player is looking at.
    EXPECT_TRUE(SeesJoinWindows());

    // The choice must not be made from the record of the earlier login.
    Relogin();
    Click("PLAY");
    Click("GUILD");
    EXPECT_TRUE(Sees("Members 2/30"));
}

TEST_F(GuildJoining, OddAnswersOpenNothingOrShowDefaults) {
    StartVeteran();
    ClickAndWait("GUILD");
    Search("Nobody");
    EXPECT_TRUE(Sees("No such guild was found."));
    // From here on the answers arrive without a guild in them, first for the search and then for
    // the guild's details; neither may open a form.
    Proxy().Rewrite<Msg::ClanSearchA>([](auto& answer) { answer.clear_clan(); });
    Search("Lantern Keepers");
    Proxy().Rewrite<Msg::ClanInfoA>([](auto& answer) { answer.clear_clan(); });
    ClickAndWait("Open Sky Wanderers");
    EXPECT_TRUE(SeesJoinWindows());

    // An unknown join type is shown as invitation only, an unknown nation gets the Unknown flag
    // and an unknown head the default picture.
    Proxy().Rewrite<Msg::ClanInfoA>([](auto& answer) {
        answer.mutable_clan()->mutable_profile()->set_jointype(static_cast<Msg::TClanJoinType>(-7));
        answer.mutable_clan()->mutable_profile()->set_nation(999);
        answer.mutable_clan()->mutable_members()->mutable_briefinfos(0)->set_headid(-1);
    });
    ClickAndWait("Open Sky Wanderers");
    EXPECT_TRUE(Sees("Online 0/3 | INVITE TO JOIN"));
    EXPECT_EQ(Find<Image>("GuildUIForm/mGuildCountryIocn")->GetSprite(),
              Engine::LoadSprite("SpriteAtlas/Flags/Unknown"));
    EXPECT_EQ(Find<Image>("mLeaderLayout/picture")->GetSprite(),
              Engine::LoadSprite("Main/Image/heroHead/default_head"));
}

TEST_F(GuildEditor, CreatesAGuildWithEmblemAndFlag) {
    StartVeteran();
    ClickAndWait("GUILD");
    Click("createTab");
    ClickAndWait("mCreateBtn");
    // With the fields still blank the request holds nothing but the preselected nation, and the
    // form stays open to be filled in.
    EXPECT_EQ(Proxy().Seen().Last<Msg::ClanCreateR>().profile().ShortDebugString(), "Nation: 1");

    Fill("mGuildName", "Night Owls of the Far North");
    Fill("mGuildTag", "夜猫子们呀");
    Fill("mGuildDes", "Hoot.");
    // The name is cut at 20 characters, which gives "Night Owls of the Fa", and the tag at 4.
    // Characters are counted, not bytes, or the Chinese tag would be cut sooner. The description
    // has used 5 of its 200.
    EXPECT_EQ(TextOf("mNameLabel"), "max 0 characters");
    EXPECT_EQ(TextOf("mTagLabel"), "0 character left");
    EXPECT_EQ(TextOf("mDesLabel"), "max 195 character left");
    Click("mSetGuildIconBtn");
    Click("mTagBtn#7");
    Click("mSelectCountryBtn");
    Click("CN");
    // One step to the left shows invitation only; two steps to the right from there end at joining
    // by application, which the record must hold below.
    Click("mJoinType_LeftBtn");
    EXPECT_TRUE(Sees("INVITE TO JOIN"));
    Click("mJoinType_RightBtn");
    Click("mJoinType_RightBtn");
    ClickAndWait("mCreateBtn");

    EXPECT_TRUE(Sees("Night Owls of the Fa"));
    EXPECT_TRUE(Sees("夜猫子们"));
    EXPECT_FALSE(Sees("joinTab"));
    // Queries count from 1 and emblems from 0, so the seventh button is emblem 6.
    EXPECT_EQ(Find<Image>("GuildMainUIForm/mGuildIcon")->GetSprite(), Guild::IconOf(6));
    EXPECT_EQ(Find<Image>("mGuildCountryIocn")->GetSprite(), Engine::LoadSprite("SpriteAtlas/Flags/CN"));
    EXPECT_EQ(Role().Clan()->profile().jointype(), Msg::EJoinApplication);
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(GuildEditor, LeavesTheTabsAndTheTabBarUsableWhileCreating) {
    StartVeteran();
    ClickAndWait("GUILD");
    Click("createTab");
    Click("mSetGuildIconBtn");
    Click("mTagBtn#3");
    Click("joinTab");
    EXPECT_FALSE(Sees("mCreateBtn"));
    Click("createTab");
    // The emblem picked before the change of tabs is dropped: the form starts afresh with emblem
    // 0.
    EXPECT_EQ(Find<Image>("mGuildIcon")->GetSprite(), Guild::IconOf(0));

    Click("PLAY");
    EXPECT_FALSE(Sees("mCreateBtn"));
    Click("GUILD");
    EXPECT_TRUE(SeesJoinWindows());
}

TEST_F(GuildEditor, SavesOrDropsTheLeadersChanges) {
    StartAsLeader();
    Click("DETAILS");
    Click("EDIT");
    Fill("CreateOrEditorGuildItem/mGuildName", "Larks");
    Click("mCancleBtn");
    EXPECT_TRUE(Sees("Night Owls"));

    Click("EDIT");
    // "Night Owls" takes 10 of the 20 characters, so the field was filled again from the record
    // and not from the cancelled "Larks".
    EXPECT_EQ(TextOf("mNameLabel"), "max 10 characters");
    Fill("CreateOrEditorGuildItem/mGuildTag", "HOOT");
    ClickAndWait("SAVE");
    EXPECT_EQ(TextOf("MemberItem/mTag"), "HOOT");
    // Saving the tag must not bring along the name that was cancelled before.
    EXPECT_EQ(Role().Clan()->profile().name(), "Night Owls");
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(GuildJoining, AcceptedWhileAHeroIsLookedAtTheGuildPageWaitsForTheWindowsOverIt) {
    auto ada = ApplyToAdasGuild();
    ClickAndWait("CONFIRM");
    Click("GuildUIForm/back");
    Click("mBtnRank");
    ScrollTo("XPlayerProfile/slot1");
    Click("XPlayerProfile/slot1");
    // Goes one page deeper, so the acceptance arrives with the profile, the hero's details and
    // this page lying over the guild tab.
    Click("XheroDetails/mBottomParent/mBtnAwakenHero");

    Msg::ClanResponseApplyR acceptance;
    acceptance.set_applicationtime(ada.TakePushes().Last<Msg::ClanEventNotifyToClan>().e().time());
    acceptance.set_opt(Msg::ERO_Agree);
    Does<Msg::ClanResponseApplyA>(ada, acceptance);
    Click("page/back");
    // The windows are closed one at a time, and the guild page may appear only once the last of
    // them is gone.
    EXPECT_FALSE(Sees("GuildMainUIForm"));
    Click("XheroDetails/mBtnBack");
    UntilIdle();
    EXPECT_FALSE(Sees("XheroDetails"));
    Click("XPlayerProfile/mBtnBack");
    UntilIdle();
    EXPECT_FALSE(Sees("XPlayerProfile"));
    EXPECT_TRUE(Sees("Members 2/30"));
}

}  // namespace
