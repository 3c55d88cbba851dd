/*
 * Checks friends, clans and mails by sending requests through Role() while raw clients play the
 * other people. Requests that are given mSpy leave their outcomes for End() to read, one word for
 * each, in order. Where a test needs exact ids, times or orders, it puts in answers with
 * AnswerWith or sends pushes with Push, so the server itself knows nothing of that data. Tests
 * that go through the real server mostly end with DifferencesAfterRelogin(), where an empty string
 * means that the held record and the freshly fetched one agree.
 */
#include "player/player_test.h"

namespace {

using Support::Make;
using testing::ElementsAre;

class SocialTest : public PlayerTest {
protected:
    void SetUp() override { StartVeteran(); }

    static int64_t OwnId() { return Role().RoleInfo()->id(); }

    // The other player does this, and the server's pushes arrive.
    template <class Answer, class Request>
    Answer Other(Support::RawClient& other, const std::string& fields) {
        // Neither type can be deduced from the arguments, so callers name both, the answer first
        // and the request second.
        const Answer answer = other.Ask<Answer>(Make<Request>(fields));
        EXPECT_EQ(answer.err(), 0) << answer.errstr();
        // Callers look at Role() right after this returns, so the pushes have to be handled by
        // then.
        Frame();
        return answer;
    }

    // The outcome is read before the relogin, so that End() holds just the step's own requests.
    // All steps fail on the same two lines here, and only the text passed in tells them apart.
    void ExpectClanAsOnTheServer(const std::string& what) {
        EXPECT_EQ(End(), "success") << what;
        EXPECT_EQ(DifferencesAfterRelogin(), "") << what;
    }

    // Keeps the order and the repeats of the held list, so ElementsAre on the result checks both
    // as well.
    static std::vector<int64_t> FriendIds() {
        std::vector<int64_t> ids;
        for (const BriefInfoPtr& card : Role().RoleBriefInfoArry()) ids.push_back(card->id());
        return ids;
    }

    static std::vector<int32_t> MailIds() {
        std::vector<int32_t> ids;
        for (const MailPtr& mail : Role().mMails) ids.push_back(mail->id());
        return ids;
    }
};

TEST_F(SocialTest, FriendsAreAskedForAcceptedViewedAndRemoved) {
    Support::RawClient ada = OtherPlayer("Ada");
    int badgeChanges = 0;
    Role().mOnInboxChanged.Add(this, [&] { ++badgeChanges; });
    Other<Msg::ReqAddFriendA, Msg::ReqAddFriendR>(ada, fmt::format("destId: {}", OwnId()));
    const RequestEventPtr request = Role().HaveReqFriendByID(ada.Id());
    // An ASSERT, because the pointer is dereferenced below.
    ASSERT_TRUE(request);
    EXPECT_EQ(badgeChanges, 1);

    Role().DealRequestEvent(*request, Msg::ERO_Agree, mSpy);
    EXPECT_FALSE(Role().HaveReqFriendByID(ada.Id()));
    // One agreement reports two outcomes through the spy.
    EXPECT_EQ(End(), "success, success");
    EXPECT_TRUE(Sees("You and Ada are now friends"));
    Relogin();
    EXPECT_THAT(FriendIds(), ElementsAre(ada.Id()));

    int64_t foundId = 0;
    // With -1 for the id, the name alone has to find Ada. The answer comes later, so foundId stays
    // 0 until the wait below is over.
    Role().ReqOtherRoleInfo(-1, "Ada", [&](const Msg::OtherRoleInfoA& answer) { foundId = answer.roleinfo().id(); });
    UntilIdle();
    EXPECT_EQ(foundId, ada.Id());

    Role().ReqDelFriend(ada.Id());
    Until("Friend removed");
    EXPECT_THAT(FriendIds(), ElementsAre());

    // Asking again after the removal has to reach Ada as a new request that carries this player's
    // card.
    Role().AddFriend(ada.Id(), false, mSpy);
    EXPECT_EQ(End(), "success");
    EXPECT_EQ(ada.TakePushes().Last<Msg::RequestEvent>().briefinfo().id(), OwnId());
}

TEST_F(SocialTest, FriendsAreOrderedByLogoutAndNewcomersByBeingOnline) {
    AnswerWith<Msg::FriendListA>(R"(friends {
        briefInfos { id: 3 lastLogoutTime: 5 }
        briefInfos { id: 1 lastLogoutTime: 9 status: ERoleIdle }
        briefInfos { id: 2 lastLogoutTime: 7 } })");
    // One of the two requests names no sender, and just one request is to be held. The list is
    // empty once 4 has become a friend, though another request without a sender is pushed after
    // that.
    AnswerWith<Msg::RequestListA>("requests { type: ERT_AddFriend } requests { briefInfo { id: 4 } }");
    Relogin();
    EXPECT_EQ(Role().ReqFriendList().size(), 1u);

    Push<Msg::NewFriendNotify>("newFriend { id: 4 status: ERoleIdle }");
    Push<Msg::NewFriendNotify>("newFriend { id: 4 status: ERoleIdle }");
    Push<Msg::NewFriendNotify>("newFriend { id: 1 level: 2 }");
    Push<Msg::RequestEvent>("type: ERT_AddFriend");
    // The fetched cards stand by falling logout time: 1 (9), 2 (7), 3 (5). Newcomer 4 is online
    // and goes in behind 1, which is online too, and its second push adds no second card. The push
    // for 1 has no status, so that card goes to the end and id 1 is held twice; the lookup by id
    // then gives the newer card, with level 2.
    EXPECT_THAT(FriendIds(), ElementsAre(1, 4, 2, 3, 1));
    EXPECT_EQ(Role().GetRoleBriefInfoByRoleInfoID(1)->level(), 2);
    EXPECT_THAT(Role().ReqFriendList(), ElementsAre());

    Push<Msg::DelFriendNotify>("id: 1");
    // One notice takes away both cards with id 1. It shows no message, unlike a removal that this
    // player asked for.
    EXPECT_THAT(FriendIds(), ElementsAre(4, 2, 3));
    EXPECT_FALSE(Sees("Friend removed"));
}

TEST_F(SocialTest, ALeaderRunsAClan) {
    Support::RawClient ada = OtherPlayer("Ada");
    Support::RawClient bo = OtherPlayer("Bo");
    // With this join type applicants wait in the clan's applications until the leader answers,
    // which the loop below relies on.
    auto profile =
        Make<Msg::ClanProfile>("Name: 'Comets' UpperTag: 'CMT' Nation: 1 Des: 'Hi' JoinType: EJoinApplication");
    Role().ReqClanCreate(profile, mSpy);
    ExpectClanAsOnTheServer("create");
    EXPECT_TRUE(Role().IsLeaderOrViceLeader());

    // The clan has an id only once it is created, and an edit sends the whole profile again, with
    // that id.
    profile.set_id(Role().ClanID());
    profile.set_des("Fly with us");
    Role().ReqClanEditProfile(profile, mSpy);
    ExpectClanAsOnTheServer("edit");

    for (Support::RawClient* applicant : {&ada, &bo}) {
        Other<Msg::ClanApplyToJoinA, Msg::ClanApplyToJoinR>(*applicant,
                                                            fmt::format("clanID: {} msg: 'me'", profile.id()));
        // An application is named by its time. Index 0 is the current applicant both times,
        // because accepting Ada has emptied the list before Bo applies.
        Role().ReqClanResponseApply(Role().Clan()->applications().events().at(0).time(), Msg::ERO_Agree, mSpy);
        ExpectClanAsOnTheServer("accept");
    }
    Role().ReqClanChat("Welcome", mSpy);
    ExpectClanAsOnTheServer("chat");
    Role().ReqClanChangeTitle(ada.Id(), Msg::ETitle1, mSpy);
    ExpectClanAsOnTheServer("promote");

    // Taken before the kick to show that a card someone still holds stays readable after its
    // member has gone from the clan.
    const BriefInfoPtr kicked = Role().GetClanMember(bo.Id());
    Role().ReqClanKick(bo.Id(), mSpy);
    ExpectClanAsOnTheServer("kick");
    EXPECT_EQ(kicked->name(), "Bo");
    Role().ReqClanInvite(bo.Id(), mSpy);
    ExpectClanAsOnTheServer("invite");

    Role().ReqClanChangeLeader(ada.Id(), mSpy);
    ExpectClanAsOnTheServer("hand over");
    ada.Close();
    // Nobody asks for this change, so the test waits for it: with Bo kicked and Ada's connection
    // closed, only this player is online.
    Until([] { return Role().Clan()->profile().onlinenums() == 1; });

    // Held over the leaving for the same reason as the kicked member's card: the old clan must
    // still be readable.
    const ClanPtr left = Role().Clan();
    Role().ReqClanLeave(Role().ClanID(), mSpy);
    ExpectClanAsOnTheServer("leave");
    EXPECT_EQ(left->profile().name(), "Comets");
    EXPECT_FALSE(Role().IsLeaderOrViceLeader());
    Until("Insufficient privileges");
}

TEST_F(SocialTest, AMemberFindsAClanJoinsAndIsKicked) {
    Support::RawClient ada = OtherPlayer("Ada");
    // No join type is set here, so the player can join at once further down. The later edit turns
    // on applications, and after the kick the player has to apply instead.
    const int64_t clanId =
        Other<Msg::ClanCreateA, Msg::ClanCreateR>(ada, "profile { Name: 'Comets' UpperTag: 'CMT' Nation: 1 Des: 'Hi' }")
            .clan()
            .profile()
            .id();
    Role().ReqClanRecommendList(-1, mSpy);
    Role().ReqClanSearch("Comets", mSpy);
    Role().ReqClanInfo(clanId, mSpy);
    EXPECT_EQ(End(), "success, success, success");
    EXPECT_EQ(Role().GetClan(clanId)->name(), "Comets");

    Role().ReqClanJoin(clanId, mSpy);
    ExpectClanAsOnTheServer("join");
    Other<Msg::ClanEditProfileA, Msg::ClanEditProfileR>(
        ada, fmt::format(
                 "profile {{ ID: {} Name: 'Comets' UpperTag: 'CMT' Nation: 1 Des: 'New' JoinType: EJoinApplication }}",
                 clanId));
    EXPECT_EQ(Role().Clan()->profile().des(), "New");

    // Both notices are watched so that the list also proves an absence: a kicked player hears that
    // the clan is gone, but not that a member left it.
    Watch({NotificationMsg::OnClanChangeToNull, NotificationMsg::ClanOnLeavedNotifyToClan});
    Other<Msg::ClanKickA, Msg::ClanKickR>(ada, fmt::format("destId: {}", OwnId()));
    EXPECT_THAT(TakePosts(), ElementsAre(NotificationMsg::OnClanChangeToNull));
    EXPECT_FALSE(Role().HasClan());
    Role().ReqClanApplyToJoin(clanId, "Please", mSpy);
    ExpectClanAsOnTheServer("apply");
}

TEST_F(SocialTest, ClanEventsKeepTheLatestFiftyInRisingTime) {
    // This clan comes from a push alone, which is why the server refuses the answer to its
    // application at the end.
    Push<Msg::ClanOnJoinedNotifyToPlayer>("clan { profile { ID: 9 } events {} applications {} }");
    std::vector<bool> dropped;
    UINotificationCenter::Instance().AddEventHandler(
        NotificationMsg::NewGuildEvent, this, [&](const NewGuildEvent& added) { dropped.push_back(added.isMore); });
    for (int time = 1; time <= 50; ++time) Push<Msg::ClanEventNotifyToClan>(fmt::format("e {{ time: {} }}", time));
    // Time 1 is the next event to be pushed out. It is held here to show that it can still be read
    // afterwards.
    const ClanEventPtr oldest = PartOf(Role().Clan(), Role().Clan()->events().events(0));
    dropped.clear();

    Push<Msg::ClanEventNotifyToClan>("e { time: 50 }");
    Push<Msg::ClanEventNotifyToClan>("e { time: 51 }");
    Push<Msg::ClanEventNotifyToClan>("e { time: 7 eventType: EClanEvent_Application }");
    // The repeated time 50 adds nothing and gives no notice. Time 51 pushes out time 1, leaves 2
    // to 51 and reports true. The application goes to a list of its own, where nothing is pushed
    // out, and reports false.
    EXPECT_THAT(dropped, ElementsAre(true, false));
    EXPECT_EQ(Role().Clan()->events().events_size(), 50);
    EXPECT_EQ(Role().Clan()->events().events(0).time(), 2);
    EXPECT_EQ(oldest->time(), 1);

    // The server knows no such application.
    Role().ReqClanResponseApply(7, Msg::ERO_Agree, mSpy);
    EXPECT_EQ(End(), "refused");
    // A refused answer still takes the application off the list.
    EXPECT_EQ(Role().Clan()->applications().events_size(), 0);
}

TEST_F(SocialTest, PushesCreateNoPartOfAMissingClan) {
    // In protobuf a mutable_ accessor creates the part it returns. A handler that used one without
    // asking has_clan() first would give the player an empty clan, and each push below tries one
    // such handler.
    Proxy().Rewrite<Msg::RoleInfoA>([](auto& answer) { answer.mutable_info()->clear_clan(); });
    Relogin();
    Push<Msg::ClanOnJoinedNotifyToClan>("brief { id: 5 }");
    Push<Msg::ClanOnLeavedNotifyToClan>("destId: 5");
    Push<Msg::ClanEventNotifyToClan>("e { time: 5 }");
    Push<Msg::ClanChangeTitleNotifyToClan>("destId: 5 newTitle: ELeader");
    Push<Msg::ClanProfileNotifyToClan>("profile { ID: 5 }");
    Push<Msg::ClanOnlineNumsNotify>("onlineNums: 5");
    Push<Msg::ClanChangeLeaderNotifyToClan>("destID: 5");
    EXPECT_FALSE(Role().RoleInfo()->has_clan());
}

TEST_F(SocialTest, MailsAreFetchedPushedAndClaimedAsOnTheServer) {
    // Only an administrator may send the gifts, and the restart cuts the connection, so a relogin
    // follows.
    RestartServer([](Server::Settings& settings) { settings.mAdministrators = {OwnId()}; });
    Relogin();
    const auto gift =
        Make<Msg::AdminAddGemsR>(fmt::format("destPlayerID: {} gem: 5 mailTitle: 'a' mailDes: 'b'", OwnId()));
    Role().ReqAdminAddGems(gift, mSpy);
    EXPECT_EQ(End(), "success");
    // The inbox has not been fetched yet, so the gift is counted but not held.
    EXPECT_THAT(MailIds(), ElementsAre());

    const int32_t announced = Role().GetMailCount();
    Role().ReqMailList();
    // Sent without waiting for the list. The new mail must end up in the inbox exactly once,
    // whether the list or the push brings it.
    Role().ReqAdminAddGems(gift);
    UntilIdle();
    EXPECT_EQ(std::ssize(Role().mMails), announced + 1);

    const int32_t gems = Role().GetItemNum(Msg::EGem);
    Role().ReqRecvMail(*Role().mMails.back(), Msg::ERO_Open, mSpy);
    EXPECT_EQ(End(), "success");
    EXPECT_EQ(Role().GetItemNum(Msg::EGem), gems + 5);
    Role().ReqRecvALLMail(mSpy);
    EXPECT_EQ(End(), "success");
    // The first gift brings five more gems. Other mails may hold gems too, so this is a lower
    // bound.
    EXPECT_GE(Role().GetItemNum(Msg::EGem), gems + 10);
    EXPECT_EQ(DifferencesAfterRelogin(), "");
    EXPECT_TRUE(Role().isNeedRefreshInbox);
}

// After a new record the held mails are not the inbox until it is fetched again: claims count down from the server's
// number then, whether nothing is held or an older mail is.
TEST_F(SocialTest, ClaimsBeforeTheInboxIsFetchedAgainKeepTheServersCount) {
    RestartServer([](Server::Settings& settings) { settings.mAdministrators = {OwnId()}; });
    Relogin();
    const auto gift =
        Make<Msg::AdminAddGemsR>(fmt::format("destPlayerID: {} gem: 5 mailTitle: 'a' mailDes: 'b'", OwnId()));
    Role().ReqAdminAddGems(gift);
    UntilIdle();
    // These two checks make sure of the starting point: mails are counted, but none is held.
    ASSERT_THAT(MailIds(), ElementsAre());
    ASSERT_GE(Role().RoleInfo()->mailnums(), 1);
    Role().ReqRecvALLMail(mSpy);
    EXPECT_EQ(End(), "success");
    EXPECT_EQ(DifferencesAfterRelogin(), "");

    Role().ReqAdminAddGems(gift);
    Role().ReqMailList();
    UntilIdle();
    ASSERT_FALSE(Role().mMails.empty());
    Relogin();
    Role().ReqAdminAddGems(gift);
    // The held mails outlive the relogin, so back() is a mail from before it and not the gift just
    // sent.
    Role().ReqRecvMail(*Role().mMails.back(), Msg::ERO_Open, mSpy);
    EXPECT_EQ(End(), "success");
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(SocialTest, StaleMailsAreOnlyCountedAndInvitationsAreNotCollected) {
    AnswerWith<Msg::MailListA>(R"(mailList {
        items { id: 3 tag: 1 awardItems { awardType: EGem awardNum: 9 } } items { id: 5 } items { id: 8 } })");
    Role().ReqMailList();
    UntilIdle();
    const int32_t announced = Role().RoleInfo()->mailnums();
    Push<Msg::NewMailNotify>("mailList { items { id: 6 } items { id: 9 } }");
    // Mail 6 is older than the held 8. Neither it nor 9 from the same push is held, yet both are
    // counted.
    EXPECT_THAT(MailIds(), ElementsAre(3, 5, 8));
    EXPECT_EQ(Role().RoleInfo()->mailnums(), announced + 2);

    AnswerWith<Msg::RecvMailAllA>("recvedIds: [5, 99]");
    Role().ReqRecvALLMail();
    UntilIdle();
    // Mail 3 has tag 1 and is left out of the request. The answer's unknown id 99 is passed over
    // and 5 goes, which leaves 3 and 8.
    EXPECT_THAT(Proxy().Seen().Last<Msg::RecvMailAllR>().ids(), ElementsAre(5, 8));
    EXPECT_EQ(Role().GetMailCount(), 2);

    const int32_t gems = Role().GetItemNum(Msg::EGem);
    AnswerWith<Msg::RecvMailA>("");
    // front() is mail 3. Declining it removes it without paying out its nine gems.
    Role().ReqRecvMail(*Role().mMails.front(), Msg::ERO_Disagree);
    UntilIdle();
    EXPECT_THAT(MailIds(), ElementsAre(8));
    EXPECT_EQ(Role().GetItemNum(Msg::EGem), gems);
}

}  // namespace
