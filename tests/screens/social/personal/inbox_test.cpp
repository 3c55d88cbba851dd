/*
 * Covers the inbox: listing mails, opening them in the reward window, claiming one or all, and
 * answering guild invitations. The list is fetched when the inbox opens, so a test that wants
 * other mails sets or rewrites the answer before that. The window closes before the server has
 * answered a claim, and the mail leaves the list only with the answer. Several tests end by
 * logging in again and expecting no differences, which shows that the rewards the client booked
 * are those the server paid.
 */
#include "screens/social/personal/personal_test.h"
#include "ui/lists/recycling_list.h"

namespace {

class InboxTest : public PersonalTest {
protected:
    // A tap here misses the reward window, which claims an ordinary mail but only closes an
    // invitation.
    static constexpr Vec2 KOutsideTheWindow{540, 1890};

    void SetUp() override { StartVeteran(); }

    void OpenInbox() { Send("XMenu/INBOX"); }
    // With these in place of the server's mails.
    void OpenInboxOf(const std::string& mails) {
        // Set before the inbox opens, because opening it is what asks for the list.
        AnswerWith<Msg::MailListA>("mailList {" + mails + "}");
        OpenInbox();
    }
    void OpenMail(int number) {
        // Mails are numbered from 1 in the order of the list.
        Click(fmt::format("mOpenBtn#{}", number));
        UntilReady("RewardUIForm/mDes");
    }
    std::string Description() { return TextOf("RewardUIForm/mDes"); }

    // The inbox stays open through a new login, so the mails on it are spoiled ones until they are fetched again.
    void HoldSpoiledMailsThroughANewLogin() {
        Proxy().Rewrite<Msg::MailListA>([isFirst = true](Msg::MailListA& answer) mutable {
            // The exchange gives true on the first call and false from then on. Only the first
            // list loses its rewards, and the one fetched after the new login stays whole.
            if (!std::exchange(isFirst, false)) return;
            for (Msg::MailItem& mail : *answer.mutable_maillist()->mutable_items()) mail.clear_awarditems();
        });
        OpenInbox();
        Relogin();
    }
};

TEST_F(InboxTest, AMailIsClaimedByItsButtonAndTheBadgeFollows) {
    // The welcome mail, and Pip's request.
    EXPECT_EQ(Badge(), "2");
    OpenInbox();
    EXPECT_TRUE(Sees("MESSAGES (1)") && Sees("FRIENDS (1)") && Sees("INBOX (1/300)"));
    EXPECT_EQ(TextOf("MailItem/mSum") + " " + TextOf("MailItem/mName"), "100 Gem");

    const int32_t gems = Role().GetItemNum(Msg::EGem);
    Click("Welcome to Quellstar");
    UntilReady("mClaimBtn");
    EXPECT_EQ(Count("RewardUIForm/XItemAnything"), 3);
    // Holding the answer back makes the time between click and answer visible: the window has
    // closed, the mail is still listed.
    Proxy().Delay(Msg::TheRecvMailA);
    Click("mClaimBtn");
    EXPECT_FALSE(Sees("RewardUIForm"));
    EXPECT_TRUE(Sees("MailItem/mOpenBtn"));

    Wait(0.2f);
    Proxy().ReleaseDelayed();
    UntilIdle();
    EXPECT_EQ(Role().GetItemNum(Msg::EGem), gems + 100);
    // What remains is Pip's request.
    EXPECT_EQ(Badge(), "1");
    EXPECT_TRUE(Sees("MESSAGES (0)") && Sees("No messages*"));
    EXPECT_FALSE(Sees("MailItem") || Sees("mAKeyRecBtn"));
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(InboxTest, AfterANewLoginTheInboxIsTheServersAgain) {
    // A spoiled copy of the welcome mail, and then a mail that the server does not hold.
    Proxy().Rewrite<Msg::MailListA>([](Msg::MailListA& answer) {
        for (Msg::MailItem& mail : *answer.mutable_maillist()->mutable_items()) mail.clear_awarditems();
    });
    OpenInbox();
    // The client now holds two mails, but the server knows nothing of number 1000000 and its 5
    // gems.
    Push<Msg::NewMailNotify>("mailList { items { id: 1000000 awardItems { awardType: EGem awardNum: 5 } } }");
    EXPECT_EQ(Role().mMails.size(), 2u);

    Relogin();
    // The inbox has to be left and opened again, so that the fresh list replaces both the spoiled
    // copy and the pushed mail.
    Click("XMenu/PLAY");
    OpenInbox();
    EXPECT_EQ(Count("mOpenBtn"), 1);
    EXPECT_EQ(TextOf("MailItem/mSum") + " " + TextOf("MailItem/mName"), "100 Gem");
    Send("mAKeyRecBtn");
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(InboxTest, ClaimingAllAfterANewLoginPaysWhatTheServerPays) {
    // The mails on the page carry no rewards now. Paying by them would leave out the 100 gems that
    // the server books.
    HoldSpoiledMailsThroughANewLogin();
    Send("mAKeyRecBtn");
    UntilIdle();
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(InboxTest, ClaimingOneAfterANewLoginPaysWhatTheServerPays) {
    HoldSpoiledMailsThroughANewLogin();
    // The same state as when claiming all, but through the window of a single mail.
    Click("Welcome to Quellstar");
    Click("mClaimBtn");
    UntilIdle();
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(InboxTest, ClaimingAllLeavesTheInvitationWhichIsAnsweredAlone) {
    // The tags, the #{...} in the name and the unclosed tag in the guild's name must all appear
    // unchanged in the description.
    const std::string inviter = "<b>Ada#{CANCEL}</b>";
    Support::RawClient ada = OtherPlayer(inviter);
    const int64_t guild = FoundsGuild(ada, "<color=red>彗星");
    const auto invite = [&] {
        Does<Msg::ClanInviteA, Msg::ClanInviteR>(ada, fmt::format("destPlayerID: {}", OwnId()));
    };
    invite();
    // The welcome mail, Pip's request and the invitation.
    EXPECT_EQ(Badge(), "3");
    OpenInbox();
    EXPECT_EQ(Count("mOpenBtn"), 2);

    // Takes the welcome mail only. The invitation needs a choice, so it stays and the badge shows
    // 2.
    Send("mAKeyRecBtn");
    EXPECT_EQ(Badge(), "2");
    OpenMail(1);
    EXPECT_EQ(Description(), inviter + " invites you to join <color=red>彗星.");
    EXPECT_FALSE(Sees("mClaimBtn"));
    // Unlike a mail with rewards, an invitation is not answered by a tap outside. It can be opened
    // again afterwards.
    Tap(KOutsideTheWindow);
    UntilIdle();
    EXPECT_FALSE(Sees("RewardUIForm"));

    OpenMail(1);
    Send("mRejewBtn");
    EXPECT_TRUE(Sees("MESSAGES (0)"));
    EXPECT_FALSE(Role().HasClan());

    // The second invitation arrives while the inbox is open and appears only when the inbox is
    // opened anew.
    invite();
    EXPECT_FALSE(Sees("mOpenBtn"));
    Click("XMenu/PLAY");
    OpenInbox();
    OpenMail(1);
    Send("mAcceptBtn");
    EXPECT_EQ(Role().ClanID(), guild);
    EXPECT_EQ(Badge(), "1");
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(InboxTest, ATapOutsideClaimsAndARefusedClaimKeepsTheMail) {
    OpenInbox();
    AnswerWith<Msg::RecvMailA>("err: -1 errStr: 'ERR_NO_SUCH_MAIL'");
    OpenMail(1);
    // The tap sends a claim with ERO_Open, as the request seen by the proxy shows. The prepared
    // refusal answers it.
    Tap(KOutsideTheWindow);
    Until("That message is gone.");
    EXPECT_EQ(Proxy().Seen().Last<Msg::RecvMailR>().opt(), Msg::ERO_Open);

    // The refused mail is still listed and has kept its three rewards.
    OpenMail(1);
    EXPECT_EQ(Count("RewardUIForm/XItemAnything"), 3);
}

TEST_F(InboxTest, EachKindOfMailIsDescribed) {
    // The parameters end up in the texts: '7' becomes the rank, 102009 the name of a stage,
    // 'TYPE_Egold' becomes Gold. Stage 55 is not found and reads "Err 55".
    OpenInboxOf(R"(
        items { id: 1 type: ERoleLevelUp params: '7' }
        items { id: 2 type: EDungeonPassed paramEx: 102009 }
        items { id: 3 type: EDungeonPerfectPassed paramEx: 55 }
        items { id: 4 type: EBeenFriend params: 'TYPE_Egold' }
        items { id: 5 type: EThankForAlly }
        items { id: 6 type: ENormal paramEx: 99 })");
    const std::vector<std::string> descriptions{
        "You have reached rank 7. Keep climbing!",
        "You have cleared [*] Saltglass Coast. Here is your prize.",
        "Err 55",
        "Gold is now your friend.",
        "*won a battle with your hero, and sends thanks.",
        "This has arrived for you.",
    };
    // The descriptions stand in the order of the mails, so index 0 belongs to mail 1.
    for (int index = 0; index < std::ssize(descriptions); ++index) {
        OpenMail(index + 1);
        EXPECT_TRUE(Sees("RewardUIForm/" + descriptions[index])) << Description();
        // A refused claim closes the window but keeps the mail, so the numbers of the later mails
        // do not shift.
        AnswerWith<Msg::RecvMailA>("err: -1");
        Send("mClaimBtn");
    }
    EXPECT_THAT(mLog.Take(), testing::IsSupersetOf({testing::HasSubstr("Not find 55"), testing::HasSubstr("mail 6 err"),
                                                    testing::HasSubstr("mail des 6 err")}));
}

TEST_F(InboxTest, AMailShowsItsAgeAndACardForEachReward) {
    // 26 hours are one day and two hours, shown as "1D 02:00:0" and a last digit left open for the
    // seconds that pass during the test.
    constexpr int KDayAndTwoHours = 26 * 3600;
    const int64_t now = Role().CurServerTime();
    OpenInboxOf(fmt::format(R"(
        items {{ id: 1 createTime: {} }}
        items {{ id: 2 createTime: {} awardItems {{ awardType: EHero awardId: 1012 awardNum: 1 }}
                 awardItems {{ awardType: EGear awardId: 2013 awardNum: 1 }}
                 awardItems {{ awardType: ELoot awardId: 300070 awardNum: 5 }}
                 awardItems {{ awardType: EScrolls awardNum: 1 }} awardItems {{ awardType: EGold awardNum: 9 }} }})",
                            now - KDayAndTwoHours, now + 500));
    EXPECT_THAT(TextOf("mDate#1"), testing::StartsWith("1D 02:00:0"));
    // A mail dated 500 seconds ahead of the server's clock shows an age of zero, not a negative
    // one.
    EXPECT_EQ(TextOf("mDate#2"), "00:00:00");
    EXPECT_EQ(Count("mAward"), 1);

    OpenMail(2);
    // Five rewards give five children, of which four are XItem cards.
    EXPECT_EQ(Find("RewardUIForm/mLayout")->ChildCount(), 5);
    EXPECT_EQ(Count("RewardUIForm/XItem"), 4);
    EXPECT_THAT(mLog.Take(), testing::Contains(testing::HasSubstr("No Prefabs/Main/4")));
}

TEST_F(InboxTest, LinesOfMailsThatAreNotFetchedAreBlank) {
    OpenInbox();
    // The place is noted while the line still has its button, since a blank line offers nothing to
    // look up.
    const Vec2 firstLine = PointOf("mOpenBtn");
    // Empties the client's mails but not the count, so the inbox has a line for a mail that it
    // does not hold. The line must be blank and must not react to taps.
    Role().mMails.clear();
    Click("XMenu/PLAY");
    OpenInbox();
    EXPECT_TRUE(Sees("MESSAGES (1)"));
    EXPECT_FALSE(Sees("Welcome to Quellstar"));
    Tap(firstLine);
    EXPECT_FALSE(Sees("RewardUIForm"));
}

TEST_F(InboxTest, ALongInboxScrollsAndOpensTheMailThatIsTapped) {
    std::string mails;
    // No type is given, and such a mail reads as a rank-up with its own number as the rank.
    for (int id = 1; id <= 301; ++id) mails += fmt::format("items {{ id: {0} params: '{0}' }}", id);
    OpenInboxOf(mails);
    EXPECT_TRUE(Sees("INBOX (301/300)"));
    // The list makes cells only for the lines in view. After the jump to the end, the last button
    // on screen belongs to mail 301, and counting the buttons gives its number.
    Find<RecyclingList>("mVerticalList_Mail")->RefillCellsFromEnd();
    OpenMail(Count("mOpenBtn"));
    EXPECT_THAT(Description(), testing::HasSubstr("rank 301."));
}

}  // namespace
