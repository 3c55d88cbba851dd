/*
 * Covers the profile window for the player and for others, the edit window behind it, and the
 * rename window. Other players' profiles are opened as the client does it, by asking for the
 * record and filling the window in the callback. The tests then compare texts, the menu's state
 * and the requests seen by the proxy, since an action that is not allowed must often send nothing.
 * Records are changed before a login, or answers rewritten on the way, to set up ranks, gems and
 * rename counts. The selected team is a shared index, so the tests also check who may change it.
 */
#include "screens/main/menu/xmenu.h"
#include "screens/social/personal/personal_test.h"
#include "screens/social/profile/xplayer_profile.h"
#include "ui/windows/ui_manager.h"

namespace {

class ProfileTest : public PersonalTest {
protected:
    // As a friend's card or a member's row opens it.
    void View(int64_t playerId) {
        // The empty name leaves the search to the id.
        Role().ReqOtherRoleInfo(playerId, "", [](const Msg::OtherRoleInfoA& answer) {
            Windowing::ShowForm<XPlayerProfile>()->InitUIForm(answer.roleinfo());
        });
        // The window exists only once the callback has run, so callers can read it straight after
        // this.
        UntilIdle();
    }

    // The prefix matters because other windows use the same ids, such as mTeamName in XTeams and
    // mFlagName in XEditProfile.
    std::string Shown(const std::string& id) { return TextOf("XPlayerProfile/" + id); }

    void TurnToNextTeam() {
        ScrollTo("XPlayerProfile/dots");
        const Vec2 centre = PointOf("XPlayerProfile/mCarousel");
        // Drags 800 units to the left across the centre, which brings in the team on the right.
        Drag(centre + Vec2(400, 0), centre - Vec2(400, 0));
        // Gives the carousel time to come to rest before a caller reads the team's name.
        Wait(1.5f);
    }

    // Taps the button, and gives the toast or the question that it brings up, which is then dismissed.
    std::string Outcome(const std::string& button) {
        Click(button);
        Frame();
        // An action that is refused at once gives a toast, one that may go ahead asks first.
        if (!Sees("DialogUIForm")) {
            const std::string toast = TextOf("TipsText");
            // Without this wait the next call could read the old toast as its own result.
            UntilGone("TipsText");
            return toast;
        }
        const std::string question = TextOf("DialogUIForm/mDes");
        // Cancelling keeps the action from being carried out, so many cases can be tried on the
        // same two members.
        Click("mCancleBtn");
        return question;
    }

    // The bar is home when it hangs under Canvas/Fixed/__main. Windows can take it elsewhere for a
    // while.
    static bool IsBarHome() { return Node::FindInScene("Canvas/Fixed/__main/bgUp") != nullptr; }
};

TEST_F(ProfileTest, TheOwnProfileLiesUnderTheResourceBarAndOffersOnlyEditing) {
    StartVeteran();
    Click("mBtnRank");
    EXPECT_EQ(Shown("playerName"), "Captain Vega");
    EXPECT_TRUE(Sees("RANK 22*290/580 XP"));
    EXPECT_EQ(Shown("mTeamName"), "VANGUARD");
    EXPECT_TRUE(
        Sees(fmt::format("COLLECTION ({})", Role().GetItemCount(Msg::EHero) + Role().GetItemCount(Msg::EGear))));
    // These belong to dealings with another player, or to a guild, which this player does not
    // have.
    for (const char* id : {"mOptFriendBtn", "mInviteGuildBtn", "mManagePlayer", "mParentGuild", "mBtnAccept"}) {
        EXPECT_FALSE(Sees(id)) << id;
    }

    // Opening it again must not put it over the bar.
    Click("mBtnRank");
    // The collection opens over the profile, and the bar has to be at home both then and after
    // everything is closed.
    Click("mBtnCollection");
    EXPECT_TRUE(IsBarHome());
    Click("XCollection/back");
    UntilReady("mBtnRank");
    Click("XPlayerProfile/mBtnBack");
    EXPECT_FALSE(Sees("XPlayerProfile"));
    EXPECT_TRUE(IsBarHome());
}

TEST_F(ProfileTest, TheTeamsPageFollowsTheTeamThatTheOwnProfileWasLeftOn) {
    StartVeteran();
    Click("XMenu/CARDS");
    Click("mBtnRank");
    // The team is turned in the profile, but the page underneath must show the same one after the
    // profile closes.
    TurnToNextTeam();
    EXPECT_EQ(Shown("mTeamName"), "DEEP WOODS");
    Click("XPlayerProfile/mBtnBack");
    EXPECT_EQ(TextOf("XTeams/mTeamName"), "DEEP WOODS");
}

TEST_F(ProfileTest, TheRankButtonClosesHeroDetailsThatTheProfileOpened) {
    StartVeteran();
    Click("mBtnRank");
    Click("XPlayerProfile/Brann the Bold");
    Until("XheroDetails");
    // The profile lies under the hero details here. The button has to remove the details, so that
    // a single step back then closes the profile.
    Click("mBtnRank");
    Click("XPlayerProfile/mBtnBack");
    EXPECT_FALSE(Sees("XPlayerProfile") || Sees("XheroDetails"));
    EXPECT_TRUE(XMenu::sXMenu->mNormal->IsActive());
}

TEST_F(ProfileTest, AnotherPlayersTeamsAndCollectionAreViewedWithoutChangingTheOwnTeam) {
    StartVeteran();
    // Ada's second team, index 1, gets a name of its own, and she gets one card more than the
    // player has.
    Support::RawClient ada = OtherPlayer("Ada", [](Msg::RoleInfo& record) {
        record.mutable_extend_info()->mutable_formations(1)->set_name("Ada's own");
        Support::AddCard(record, 1012);
    });
    View(ada.Id());
    EXPECT_FALSE(Sees("mBtnEditInfo"));
    const int cards = Role().GetItemCount(Msg::EHero) + Role().GetItemCount(Msg::EGear) + 1;
    EXPECT_TRUE(Sees(fmt::format("COLLECTION ({})", cards)));

    TurnToNextTeam();
    // Team names are shown in capitals.
    EXPECT_EQ(Shown("mTeamName"), "ADA'S OWN");
    Tap("XPlayerProfile/mCarousel");
    Click("XheroDetailsEvolve/back");
    Click("mBtnCollection");
    Until("XCollection/XItem");
    Click("XCollection/back");
    // While Ada's profile is open, the shared index follows her second team, through the hero
    // details and the collection. Closing the profile must bring back the player's own value, 0.
    EXPECT_EQ(*XRole::sCurFormationIndex, 1);

    Click("XPlayerProfile/mBtnBack");
    EXPECT_EQ(*XRole::sCurFormationIndex, 0);
}

TEST_F(ProfileTest, OddValuesOfARecordAreShownSafely) {
    StartVeteran();
    // Each field is out of its usual range or missing: nation 999 shows as "Unknown", invitation
    // setting 5 counts as allowed, the missing bio gives the default sentence, and a guild without
    // members shows 0/30.
    AnswerWith<Msg::OtherRoleInfoA>(R"(roleInfo {
        id: 7 name: '<quad name=x/><b>' NationIndex: 999 CanBeInviteByClan: 5 exp: -4
        clan { profile { ID: 3 Name: '<color=red>Red' Nation: 999 IconIndex: 99 } } })");
    View(7);
    EXPECT_EQ(Shown("playerName"), "<quad name=x/><b>");
    EXPECT_EQ(Shown("mIntro"), "<quad name=x/><b> has not written their bio yet.");
    EXPECT_EQ(Shown("mFlagName"), "Unknown");
    EXPECT_EQ(Shown("mInvitation"), "GUILD INVITES OK");
    EXPECT_EQ(Shown("mClanName"), "<color=red>Red");
    EXPECT_EQ(Shown("mClanMembers"), "0/30");
}

TEST_F(ProfileTest, GuildRightsGoByBothTitles) {
    StartVeteran();
    Support::RawClient ada = OtherPlayer("#{D}<b>");
    const int64_t guild = FoundsGuild(ada, "Comets");
    View(ada.Id());
    EXPECT_EQ(Shown("mClanTitle"), "Leader");
    // The player has no guild yet, and this is reported before any titles are compared.
    EXPECT_EQ(Outcome("mPromoteBtn"), "Not in a guild.");
    Role().ReqClanJoin(guild);
    UntilIdle();

    const std::string tooLow = "Your guild title is too low for that.";
    // The titles rise from EMember over ETitle1 (Veteran), ETitle2 (Elder) and EViceLeader to
    // ELeader. Managing starts at vice leader, and nobody can raise a member to their own title: a
    // vice leader may make a Veteran an Elder, but not an Elder a Vice Leader. The right to invite
    // is checked before the other's membership, so an Elder is told of missing privileges and a
    // vice leader that the player already has a guild.
    const struct {
        Msg::TClanTitle own, other;
        std::string button, outcome;
    } cases[] = {
        {Msg::ETitle2, Msg::EMember, "mPromoteBtn", tooLow},
        {Msg::ETitle2, Msg::EMember, "mKickBtn", tooLow},
        {Msg::ETitle2, Msg::EMember, "mInviteGuildBtn", "Insufficient privileges"},
        {Msg::EViceLeader, Msg::ETitle1, "mPromoteBtn", "Promote #{D}<b> to Elder?"},
        {Msg::EViceLeader, Msg::ETitle2, "mPromoteBtn", tooLow},
        {Msg::EViceLeader, Msg::ETitle2, "mDemotionBtn", "Demote #{D}<b> to Veteran?"},
        {Msg::EViceLeader, Msg::EMember, "mDemotionBtn", "There is no lower title."},
        {Msg::EViceLeader, Msg::EViceLeader, "mKickBtn", tooLow},
        {Msg::EViceLeader, Msg::EMember, "mTransferBtn", tooLow},
        {Msg::EViceLeader, Msg::EMember, "mInviteGuildBtn", "Already in a guild."},
        {Msg::ELeader, Msg::ETitle2, "mPromoteBtn", "Promote #{D}<b> to Vice Leader?"},
        {Msg::ELeader, Msg::EViceLeader, "mPromoteBtn", "Already a vice leader."},
        {Msg::ELeader, Msg::EViceLeader, "mKickBtn", "Do you really want to put this member out of the guild?"},
        {Msg::ELeader, Msg::EMember, "mTransferBtn", "This member will lead the guild in your place."},
    };
    for (const auto& test : cases) {
        // The titles are set in the client's own copy alone. That is enough, because the checks
        // run there and Outcome cancels what would go to the server.
        Role().GetClanMember(OwnId())->set_title(test.own);
        Role().GetClanMember(ada.Id())->set_title(test.other);
        EXPECT_EQ(Outcome(test.button), test.outcome) << test.own << " over " << test.other;
    }
}

TEST_F(ProfileTest, ALoneLeaderInvitesPromotesAndKicksAResident) {
    constexpr int64_t KSable = 1007;
    StartVeteran();
    Role().ReqClanCreate(Support::Make<Msg::ClanProfile>("Name: 'Comets' UpperTag: 'CMT' Nation: 1 Des: 'Hi'"));
    UntilIdle();
    View(KSable);
    EXPECT_EQ(Outcome("mKickBtn"), "You are not in the same guild.");
    // A resident accepts by itself, so the membership is there as soon as the client is idle.
    Send("mInviteGuildBtn");
    // A failed check has to end the test here, since the member is dereferenced below.
    ASSERT_TRUE(Role().GetClanMember(KSable));

    Click("mPromoteBtn");
    Send("mSureBtn");
    EXPECT_EQ(Role().GetClanMember(KSable)->title(), Msg::ETitle1);
    // The guild part is no longer on show after the promotion. The profile is opened again to read
    // the new title and the count of two members.
    EXPECT_FALSE(Sees("mParentGuild"));
    View(KSable);
    EXPECT_EQ(Shown("mClanTitle") + " " + Shown("mClanMembers"), "Veteran 2/30");

    Click("mKickBtn");
    Send("mSureBtn");
    EXPECT_FALSE(Role().GetClanMember(KSable));
    UntilReady("mBtnRank");
}

TEST_F(ProfileTest, TheGuildRowLeadsToThatGuildsPage) {
    StartVeteran();
    Support::RawClient ada = OtherPlayer("Ada");
    FoundsGuild(ada, "Comets");
    View(ada.Id());
    Send("mBtnGuild");
    EXPECT_FALSE(Sees("XPlayerProfile"));
    // The button also switches the menu to the guild tab, and the profile closes on the way.
    EXPECT_EQ(XMenu::sXMenu->mCurIndex, XMenu::GUILD);
    UntilReady("GuildUIForm/*Comets*");
}

// ---- Editing

TEST_F(ProfileTest, TheCountryTheBioAndTheInvitationSettingAreSavedTogether) {
    // Nation 0 means that no country is chosen, and the edit window then asks for one.
    StartVeteran([](Msg::RoleInfo& record) { record.set_nationindex(0); });
    Click("mBtnRank");
    Click("mBtnEditInfo");
    EXPECT_EQ(TextOf("XEditProfile/mFlagName"), "CHOOSE LOCATION");
    // Nothing has been changed, so saving must not send a request.
    Send("mBtnSaveChanges");
    EXPECT_THAT(Proxy().Seen().All<Msg::ChangeRoleInfoR>(), testing::IsEmpty());

    Click("mBtnEditFlag");
    Click("SelectCountryUIForm/JP");
    Fill("mIntroduceOneself", "你好 <color=red>all</color>");
    // The arrow moves the invitation setting from allowed to refused, and it is sent in the same
    // request as the country and the bio.
    Click("XEditProfile/mBtnRight");
    Send("mBtnSaveChanges");
    EXPECT_EQ(Shown("mFlagName"), "Japan");
    EXPECT_EQ(Shown("mIntro"), "你好 <color=red>all</color>");
    EXPECT_EQ(Shown("mInvitation"), "NO GUILD INVITES");
    EXPECT_EQ(DifferencesAfterRelogin(), "");

    Click("mBtnEditInfo");
    // Changes the setting and then cancels. Opening the window again must show the saved value and
    // not the abandoned one.
    Click("XEditProfile/mBtnLeft");
    EXPECT_EQ(TextOf("XEditProfile/mInvitation"), "GUILD INVITES OK");
    Click("XEditProfile/mBtnCancel");
    Click("mBtnEditInfo");
    EXPECT_EQ(TextOf("XEditProfile/mInvitation"), "NO GUILD INVITES");
}

TEST_F(ProfileTest, TheBioIsCountedInCharactersAndCannotBeSavedOverItsLimit) {
    StartVeteran();
    Click("mBtnRank");
    Click("mBtnEditInfo");
    std::string bio;
    // 117 characters of three bytes each. The count must go by characters, as the bytes alone
    // would be far over 120.
    for (int count = 0; count < 117; ++count) bio += "星";
    Fill("mIntroduceOneself", bio);
    // The four typed characters make 118, 119, 120 and 121. The red cross is checked before each
    // one, so it must still be missing at exactly 120 and appear at 121.
    for (const char* counter : {"2 characters left", "1 character left", "0 character left", "max 120 characters"}) {
        EXPECT_FALSE(Sees("mRedX"));
        Type("星");
        EXPECT_EQ(TextOf("mCharactersLeft"), counter);
    }
    EXPECT_TRUE(Sees("mRedX"));
    Send("mBtnSaveChanges");
    EXPECT_THAT(Proxy().Seen().All<Msg::ChangeRoleInfoR>(), testing::IsEmpty());

    // 117 and three more are exactly 120, the longest bio that is saved.
    Fill("mIntroduceOneself", bio + "星星星");
    Send("mBtnSaveChanges");
    EXPECT_EQ(Shown("mIntro"), bio + "星星星");
}

TEST_F(ProfileTest, FromRankThreeOnlyARenameClosesTheRenameWindow) {
    // Gives a change for a record that has no rename yet, with experience to match the rank.
    const auto unnamedAtRank = [](int32_t rank) {
        return [rank](Msg::RoleInfo& record) {
            record.set_renametimes(0);
            record.set_level(rank);
            record.set_exp(Support::ExpOfRank(rank));
        };
    };
    const auto playAgain = [this] {
        Restart();
        UntilInGame();
    };
    // One rank below the limit the window must stay away.
    StartVeteran(unnamedAtRank(2));
    EXPECT_FALSE(Sees("ReNameUIForm"));
    // The record is changed between two sessions, and the restart makes the client read it anew.
    ChangeRecord(unnamedAtRank(3));
    playAgain();

    Send("ReNameUIForm/mSureBtn");
    EXPECT_THAT(Proxy().Seen().All<Msg::RoleRenameR>(), testing::IsEmpty());
    // A tap on the menu must not get past the window. The input filled next is still there to
    // prove it.
    Tap("XMenu/PLAY");
    Fill("ReNameUIForm/mInput", "Pip");
    // The limit is 20 characters, and "Pip" uses three.
    EXPECT_EQ(TextOf("ReNameUIForm/mDes"), "Room for 17 more");
    Click("ReNameUIForm/mSureBtn");
    Until("That name is already taken.");

    // Longer than the limit: the name is cut after 20 characters, the two Chinese ones counting as
    // one each, which leaves "星辰 captain of the lo".
    Fill("ReNameUIForm/mInput", "星辰 captain of the long night");
    Send("ReNameUIForm/mSureBtn");
    EXPECT_FALSE(Sees("ReNameUIForm"));
    // After another start the rank button can be clicked, so the rename window has not come back.
    playAgain();
    Click("mBtnRank");
    EXPECT_EQ(Shown("playerName"), "星辰 captain of the lo");
}

// The server took the name but its answer was lost: the new record shows it, and the window does not ask again, which
// would cost gems.
TEST_F(ProfileTest, TheRenameWindowClosesOnceTheRecordShowsARenameWhoseAnswerWasLost) {
    StartVeteran([](Msg::RoleInfo& record) {
        record.set_renametimes(0);
        record.set_gem(40);
    });
    Until("ReNameUIForm");
    // The connection breaks at the answer, after the server has handled the request.
    Proxy().CutAt(Msg::TheRoleRenameA);
    Fill("ReNameUIForm/mInput", "Quillon Ash");
    Click("ReNameUIForm/mSureBtn");
    Until([this] { return !Sees("ReNameUIForm"); }, "the rename window has closed");
    EXPECT_EQ(Role().RoleInfo()->name(), "Quillon Ash");
    // All 40 gems are left, so the rename was free and was not paid for a second time.
    EXPECT_EQ(Role().GetItemNum(Msg::EGem), 40);
}

// A record that wrongly shows no rename opens the window, and the server asks gems for the rename that the player
// lacks.
TEST_F(ProfileTest, ARefusedRenameLetsTheWindowBeClosed) {
    StartVeteran([](Msg::RoleInfo& record) {
        record.set_renametimes(1);
        record.set_gem(40);
    });
    // The server keeps a count of 1 while the client reads 0, so the two disagree on whether this
    // rename is free.
    Proxy().Rewrite<Msg::RoleInfoA>([](Msg::RoleInfoA& answer) { answer.mutable_info()->clear_renametimes(); });
    Restart();
    UntilInGame();
    Until("ReNameUIForm");
    // The close button is missing until the server has refused a rename. Otherwise the player
    // could not get out of the window.
    EXPECT_FALSE(Sees("ReNameUIForm/mCloseBtn"));
    Fill("ReNameUIForm/mInput", "Quillon Ash");
    Click("ReNameUIForm/mSureBtn");
    Click("ReNameUIForm/mCloseBtn");
    Until([this] { return !Sees("ReNameUIForm"); }, "the rename window has closed");
    Click("XMenu/PLAY");
    // Neither gems nor name have changed after the refusal.
    EXPECT_EQ(Role().GetItemNum(Msg::EGem), 40);
    EXPECT_NE(Role().RoleInfo()->name(), "Quillon Ash");
}

}  // namespace
