/*
 * Covers the friends page: searching, asking, answering requests on cards or in the profile, and
 * removing a friend. A second player acts through a raw connection, while other tests replace the
 * server's lists or answers to reach states that are hard to play into. The tests begin with a
 * veteran who already has one mail and a request from Pip, which is why the first counts are not
 * zero. Several tests leave the page and return, since its cards must follow lists that changed
 * while it was hidden.
 */
#include "screens/social/personal/personal_test.h"
#include "screens/social/support/support_ui_form.h"
#include "ui/ui.h"

namespace {

class FriendsPageTest : public PersonalTest {
protected:
    void SetUp() override { StartVeteran(); }

    void OpenFriends() {
        Send("XMenu/INBOX");
        Click("friendsTab");
        Frame();
    }
    void Search(const std::string& name) {
        Fill("mInout", name);
        Send("mSeachBtn");
    }
    void LeaveProfile() { Click("XPlayerProfile/mBtnBack"); }
    void AsksToBeFriends(Support::RawClient& other) {
        Does<Msg::ReqAddFriendA, Msg::ReqAddFriendR>(other, fmt::format("destId: {}", OwnId()));
    }

    // Logs in again with lists of "Asker 1", ... and "Friend 1", ...
    void Know(int askers, int friends) {
        std::string requests, cards;
        for (int id = 1; id <= askers; ++id) {
            // Doubled braces come out as single ones, and {0} is used twice: id 2 gives "id: 2
            // name: 'Asker 2'".
            requests += fmt::format("requests {{ type: ERT_AddFriend briefInfo {{ id: {0} name: 'Asker {0}' }} }}", id);
        }
        for (int id = 1; id <= friends; ++id) {
            // The digits 10 go before the number, so friend 2 has id 102 and friend 33 has id
            // 1033. That keeps small friend ids apart from the askers' ids.
            cards += fmt::format("briefInfos {{ id: 10{0} name: 'Friend {0}' headID: 1012 }}", id);
        }
        // Both answers must be in place before the new login, which is what fetches the lists.
        AnswerWith<Msg::RequestListA>(requests);
        AnswerWith<Msg::FriendListA>("friends {" + cards + "}");
        Relogin();
    }
    // A greater value lies further down the screen.
    float YOf(std::string_view query) const { return PointOf(query).y; }
};

TEST_F(FriendsPageTest, APlayerIsFoundAskedAndLaterRemoved) {
    Support::RawClient ada = OtherPlayer("<b>Ada</b>");
    OpenFriends();
    // An empty name is answered like an unknown one.
    Search("");
    Until("No such player was found.");
    Search("<b>Ada</b>");
    Send("ADD FRIEND");
    // Asking does not make a friend yet, so the button is still offered.
    EXPECT_TRUE(Sees("ADD FRIEND"));
    LeaveProfile();

    // Ada agrees from her side, hence the player's own id as the one who asked.
    Does<Msg::DealRequestEventA, Msg::DealRequestEventR>(
        ada, fmt::format("type: ERT_AddFriend reqRoleId: {} opt: ERO_Agree", OwnId()));
    EXPECT_THAT(Texts(), testing::Contains("You and <b>Ada</b> are now friends"));
    EXPECT_TRUE(Sees("FRIENDS (1/32)"));
    ScrollTo("FriendItem/*Ada*");
    Send("FriendItem/*Ada*");
    EXPECT_FALSE(Sees("mParentFriendRequest"));
    Send("REMOVE FRIEND");
    Until("Friend removed");
    LeaveProfile();
    EXPECT_FALSE(Sees("FriendItem/*Ada*") || Sees("FRIENDS (*/32)"));
}

TEST_F(FriendsPageTest, RequestsAreAnsweredOnTheirCards) {
    Support::RawClient ada = OtherPlayer("Ada");
    OpenFriends();
    AsksToBeFriends(ada);
    EXPECT_TRUE(Sees("REQUESTS (2)"));
    // One mail and two requests, Pip's and Ada's.
    EXPECT_EQ(Badge(), "3");

    // The second request line is Ada's. Refusing it leaves the mail and Pip's request, so the
    // badge drops to 2.
    Send("mRefuseBtn#2");
    EXPECT_FALSE(Sees("FriendItem/Ada"));
    EXPECT_EQ(TextOf("mFriendsLabel"), "FRIENDS");
    EXPECT_EQ(Badge(), "2");

    Send("mAgreeBtn");
    EXPECT_TRUE(Sees("FRIENDS (1/32)") && Sees("FriendItem/*Pip"));
    // With the last request answered, the heading and the buttons of that section go too.
    EXPECT_FALSE(Sees("REQUESTS*") || Sees("mAgreeBtn"));
    EXPECT_EQ(Badge(), "1");
}

TEST_F(FriendsPageTest, RequestsAreAnsweredInTheProfile) {
    Support::RawClient ada = OtherPlayer("Ada");
    OpenFriends();
    Send("FriendItem/*Pip");
    Send("mBtnDecline");
    // The block stays, and has nothing left to answer.
    Send("mBtnAccept");
    EXPECT_EQ(Proxy().Seen().All<Msg::DealRequestEventR>().size(), 1u);
    LeaveProfile();
    // With neither requests nor friends left, the note appears, well below the search line.
    EXPECT_GT(YOf("mNobodyNote"), YOf("mInout") + 200);

    AsksToBeFriends(ada);
    Send("FriendItem/Ada");
    Send("mBtnAccept");
    LeaveProfile();
    EXPECT_TRUE(Sees("FRIENDS (1/32)"));
}

TEST_F(FriendsPageTest, AFriendWhoHasHelpedRestsInTheChooserButNotOnThisPage) {
    constexpr int32_t KStage = 101001;
    const auto openChooser = [this] {
        SupportUIForm::Open(KStage, Msg::ECampaignID_MainCampaign);
        UntilIdle();
    };
    OpenFriends();
    Send("mAgreeBtn");
    Click("XMenu/PLAY");
    openChooser();
    Click("SupportUIForm/*Pip");
    UntilReady("mPauseBtn");
    // Reports the battle as won after one round, so that the helper starts to rest without the
    // battle being played.
    Role().ReqEndBattle(Support::Make<Msg::EndBattleR>(fmt::format("battleId: {} win: 1 roundNums: 1", KStage)));
    UntilIdle();
    Obrim::SceneHub::Instance().GotoLoginOrMain();
    UntilReady("XMenu/INBOX");

    openChooser();
    Until("Available in 00:09:*");
    Click("SupportUIForm/mBackBtn");
    OpenFriends();
    // The chooser has just shown the waiting time. The same friend's card on this page must not
    // show it, and must still open the profile.
    EXPECT_FALSE(Sees("mSupportEnd"));
    Send("FriendItem/*Pip");
    EXPECT_TRUE(Sees("REMOVE FRIEND"));
}

TEST_F(FriendsPageTest, ACardStartsNoBattleAfterTheChooserWasOpenOverThePage) {
    OpenFriends();
    SupportUIForm::Open(101001, Msg::ECampaignID_MainCampaign);
    UntilIdle();
    Click("SupportUIForm/mBackBtn");

    // The tap has to open a profile as before, and no StartBattleR may have left the client.
    Send("FriendUIManager/*Pip");
    EXPECT_TRUE(Sees("XPlayerProfile"));
    EXPECT_THAT(Proxy().Seen().All<Msg::StartBattleR>(), testing::IsEmpty());
}

TEST_F(FriendsPageTest, TheListsOfANewLoginReplaceTheOldCards) {
    OpenFriends();
    Click("XMenu/PLAY");
    // The new lists hold no request at all, so Pip's old card must be gone as well.
    Know(0, 2);
    OpenFriends();
    EXPECT_TRUE(Sees("FRIENDS (2/32)") && Sees("Friend 2"));
    EXPECT_FALSE(Sees("FriendItem/*Pip"));
}

TEST_F(FriendsPageTest, ACardTakesTapsAgainAfterARefusal) {
    OpenFriends();
    // The refusal takes the place of one answer. The second tap gets the server's own and opens
    // the profile.
    AnswerWith<Msg::OtherRoleInfoA>("err: -1 errStr: 'ERR_NO_SUCH_PLAYER'");
    Send("FriendItem/*Pip");
    EXPECT_FALSE(Sees("XPlayerProfile"));
    Send("FriendItem/*Pip");
    EXPECT_TRUE(Sees("XPlayerProfile"));
}

TEST_F(FriendsPageTest, ThePageCatchesUpWhenItIsShownAgainAlsoAfterARelogin) {
    Support::RawClient ada = OtherPlayer("Ada");
    OpenFriends();
    Click("XMenu/PLAY");
    // Ada's request arrives after a new login and before the page is shown again, so both tab
    // counts and cards have to be brought up to date on opening.
    Relogin();
    Wait(2);
    AsksToBeFriends(ada);
    Send("XMenu/INBOX");
    EXPECT_TRUE(Sees("INBOX (1/300)") && Sees("FRIENDS (2)"));
    Click("friendsTab");
    EXPECT_TRUE(Sees("REQUESTS (2)") && Sees("FriendItem/Ada"));
}

TEST_F(FriendsPageTest, ALineWhoseRequestIsGoneShowsNobodyElse) {
    Know(4, 2);
    OpenFriends();
    // The server knows no such request, so no new friend is announced.
    Send("mAgreeBtn#1");
    // Refilling the cells after one of four requests has gone must give three askers and three
    // buttons. A line that repeated a neighbour would make it four.
    Find<RecyclingList>("mLoopVS#1")->RefreshCells();
    EXPECT_EQ(Count("FriendItem/Asker*"), 3);
    EXPECT_EQ(Count("mAgreeBtn"), 3);
}

TEST_F(FriendsPageTest, WithoutRequestsTheFriendsFollowTheSearchLineHoweverTheListIsScrolled) {
    // One friend more than the limit: the title shows 33/32 and does not cut the count.
    Know(0, 33);
    OpenFriends();
    EXPECT_TRUE(Sees("FRIENDS (33/32)"));
    // Both positions are taken before scrolling and are compared at the end, to within one unit.
    const float title = YOf("FRIENDS (33/32)");
    const float firstCard = YOf("Friend 1");
    EXPECT_LT(YOf("mInout"), title);

    ScrollTo("Friend 33");
    // Removes "Friend 33" while the list is scrolled to its end, so the content shrinks under the
    // current scroll position.
    Push<Msg::DelFriendNotify>("id: 1033");
    ScrollTo("mInout");
    Scroll(PointOf("mInout"), -10);
    Wait(2);
    EXPECT_NEAR(YOf("FRIENDS (32/32)"), title, 1);
    EXPECT_NEAR(YOf("Friend 1"), firstCard, 1);
    EXPECT_THAT(mLog.Take(), testing::IsEmpty());
}

}  // namespace
