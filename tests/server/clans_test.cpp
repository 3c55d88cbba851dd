/*
 * Follows clans from founding to their end, checking join types, titles, invitations, events and
 * the messages pushed to members. Founder creates a clan and keeps its id in mClanId, from which
 * Join, Apply and Leave build their requests, so it has to run before them. Tests then act as
 * several players at once: one sends a request, and the pushes or records of the others show what
 * reached them. The last test deals with the clans and players that the server runs by itself.
 */
#include "server/server_fixture.h"

namespace Server {
namespace {

using testing::ElementsAre;

// Supplies short builders for clan requests and players of the needed rank. The helpers without a
// clan argument refer to the clan in mClanId.
class ServerClans : public ServerTest {
protected:
    // The doubled braces are needed because the text is a format string; they come out as the
    // single braces of the message.
    static Msg::ClanCreateR Create(std::string_view joinType, std::string_view name = "Night Owls") {
        return Text<Msg::ClanCreateR>("profile {{ Name: '{}' UpperTag: 'OWL' Nation: 1 JoinType: {} }}", name,
                                      joinType);
    }

    static Msg::ClanChangeTitleR Title(const Player& member, int title) {
        return Text<Msg::ClanChangeTitleR>("destId: {} newTitle: {}", member.Id(), title);
    }

    static Msg::ClanKickR Kick(const Player& member) { return Text<Msg::ClanKickR>("destId: {}", member.Id()); }

    // Rank 10 is the lowest that may found a clan. Another call replaces mClanId, so later Join
    // and Leave requests mean the newer clan.
    Player& Founder(std::string_view joinType) {
        Player& founder = OfRank(10);
        mClanId = founder.Do<Msg::ClanCreateA>(Create(joinType)).clan().profile().id();
        return founder;
    }

    Msg::ClanJoinR Join() const { return Text<Msg::ClanJoinR>("clanID: {}", mClanId); }
    Msg::ClanApplyToJoinR Apply() const { return Text<Msg::ClanApplyToJoinR>("clanID: {} msg: 'Hoot'", mClanId); }
    Msg::ClanLeaveR Leave() const { return Text<Msg::ClanLeaveR>("clanID: {}", mClanId); }

    // Adds a new player of rank 4, the lowest that may join. This works only for a clan that
    // anyone can join; the other types refuse a plain join.
    Player& Member() {
        Player& member = OfRank(4);
        member.Do<Msg::ClanJoinA>(Join());
        return member;
    }

    // Lists the titles in the order of the member list, which follows the order of joining and not
    // the rank of the titles. It reads the player's own record, so the player must be in the clan.
    static std::vector<Msg::TClanTitle> TitlesSeenBy(Player& player) {
        const Msg::RoleInfo record = player.Record();
        std::vector<Msg::TClanTitle> titles;
        for (const Msg::RoleBriefInfo& card : record.clan().members().briefinfos()) titles.push_back(card.title());
        return titles;
    }

    // Stays 0 until a clan has been founded or a test picks one.
    int64_t mClanId = 0;
};

TEST_F(ServerClans, FoundingAndEditingCheckRankNameAndRight) {
    OfRank(9).Refused<Msg::ClanCreateA>(TRefusal::ERankTooLow, Create("EJoinAny"));
    Player& leader = Founder("EJoinAny");
    // The new name is free, so the refusal can only come from already having a clan.
    leader.Refused<Msg::ClanCreateA>(TRefusal::EHasClan, Create("EJoinAny", "Second"));
    Player& rival = OfRank(10);
    // Names that differ only in upper and lower case count as the same.
    rival.Refused<Msg::ClanCreateA>(TRefusal::ENameTaken, Create("EJoinAny", "night owls"));
    rival.Refused<Msg::ClanCreateA>(TRefusal::ETextEmpty, Create("EJoinAny", ""));
    // EJoinCount is a value the message can carry, but it is not accepted as a way of joining.
    rival.Refused<Msg::ClanCreateA>(TRefusal::EBadRequest, Create("EJoinCount", "Larks"));

    Player& member = Member();
    Msg::ClanEditProfileR edit;
    *edit.mutable_profile() = leader.Record().clan().profile();
    edit.mutable_profile()->set_des("Up all night");
    // The copy has to be taken before the member count is changed to 99. The server accepts the
    // new description but keeps its own count, so the answer must equal this copy.
    const Msg::ClanProfile expected = edit.profile();
    edit.mutable_profile()->set_nums(99);
    member.Refused<Msg::ClanEditProfileA>(TRefusal::ETitleTooLow, edit);
    EXPECT_THAT(leader.Do<Msg::ClanEditProfileA>(edit).profile(), IsMessage(expected));
    EXPECT_THAT(member.TakePushes().Last<Msg::ClanProfileNotifyToClan>().profile(), IsMessage(expected));

    // Part of the name is enough, in any case. An outsider finds an events field that is present
    // but empty, although the member's joining was such an event.
    const Msg::Clan found = rival.Do<Msg::ClanSearchA>(Text<Msg::ClanSearchR>("name: 'owls'")).clan();
    EXPECT_THAT(found.profile(), IsMessage(expected));
    EXPECT_TRUE(found.has_events() && found.events().events().empty());
    // In an SQL LIKE pattern this sign would match every name; here it has to count as an ordinary
    // character and find nothing.
    rival.Refused<Msg::ClanSearchA>(TRefusal::ENoSuchClan, Text<Msg::ClanSearchR>("name: '%'"));
}

TEST_F(ServerClans, ANewMemberGetsTheClanBeforeTheAnswerAndTheOthersGetTheNews) {
    Player& leader = Founder("EJoinAny");
    OfRank(3).Refused<Msg::ClanJoinA>(TRefusal::ERankTooLow, Join());
    Player& member = OfRank(4);
    member.Refused<Msg::ClanApplyToJoinA>(TRefusal::EWrongJoinType, Apply());
    // Tell leaves the answer among the received messages, so its place can be compared with that
    // of the push. The clan must arrive before the answer to the join.
    member.Tell(Join());
    const Support::PayloadLog arrived = member.TakePushes();
    EXPECT_THAT(arrived.Types(), ElementsAre(Msg::TheClanOnJoinedNotifyToPlayer, Msg::TheClanJoinA));
    EXPECT_THAT(arrived.Last<Msg::ClanOnJoinedNotifyToPlayer>().clan(), IsMessage(member.Record().clan()));
    EXPECT_THAT(
        leader.TakePushes().Types(),
        ElementsAre(Msg::TheClanOnJoinedNotifyToClan, Msg::TheClanEventNotifyToClan, Msg::TheClanProfileNotifyToClan));
    member.Close();
    // The lower online count is sent as the server steps on, not at the moment of closing. Only
    // the leader is left online.
    mServer->Step(std::chrono::seconds(5));
    EXPECT_EQ(leader.TakePushes().Last<Msg::ClanOnlineNumsNotify>().onlinenums(), 1);

    // The leader and the first member, who is offline but still belongs to the clan, make two. The
    // loop adds 28 more to reach the limit of 30, so the next player is refused.
    for (int members = 2; members < 30; ++members) Member();
    OfRank(4).Refused<Msg::ClanJoinA>(TRefusal::EClanFull, Join());
}

TEST_F(ServerClans, EventTimesRiseWithinOneSecondAndFiftyAreKept) {
    Player& leader = Founder("EJoinAny");
    // The clock stands still during all 60 messages, so the rising times cannot come from mNow
    // alone.
    for (int line = 0; line < 60; ++line) leader.Do<Msg::ClanChatA>(Text<Msg::ClanChatR>("msg: '{}'", line));
    leader.Refused<Msg::ClanChatA>(TRefusal::ETextTooLong, Text<Msg::ClanChatR>("msg: '{}'", std::string(201, 'a')));
    OfRank(4).Refused<Msg::ClanChatA>(TRefusal::ENotInClan, Text<Msg::ClanChatR>("msg: 'Hi'"));

    const auto pushed = leader.TakePushes().All<Msg::ClanEventNotifyToClan>();
    ASSERT_EQ(pushed.size(), 60);
    for (size_t i = 1; i < pushed.size(); ++i) EXPECT_GT(pushed[i].e().time(), pushed[i - 1].e().time());
    const Msg::ClanEvents kept = leader.Record().clan().events();
    EXPECT_EQ(kept.events_size(), 50);
    EXPECT_EQ(kept.events(0).msg(), "10");
}

TEST_F(ServerClans, ApplicationsAreAnsweredByOfficersOneByOneOrAllAtOnce) {
    Player& leader = Founder("EJoinApplication");
    Player& first = OfRank(4);
    first.Refused<Msg::ClanJoinA>(TRefusal::EWrongJoinType, Join());
    first.Do<Msg::ClanApplyToJoinA>(Apply());
    first.Refused<Msg::ClanApplyToJoinA>(TRefusal::EAlreadyAsked, Apply());
    // An application is identified by its time, and -1 answers all open ones together.
    const auto answer = [](int64_t time, std::string_view option) {
        return Text<Msg::ClanResponseApplyR>("applicationTime: {} opt: {}", time, option);
    };
    const int64_t time = leader.TakePushes().Last<Msg::ClanEventNotifyToClan>().e().time();
    // The applicant is not waiting for an answer at this point, so the agreement reaches him as a
    // push. An answered application is removed, and answering it again finds no request.
    leader.Do<Msg::ClanResponseApplyA>(answer(time, "ERO_Agree"));
    EXPECT_THAT(first.TakePushes().Types(), ElementsAre(Msg::TheClanOnJoinedNotifyToPlayer));
    leader.Refused<Msg::ClanResponseApplyA>(TRefusal::ENoSuchRequest, answer(time, "ERO_Agree"));

    OfRank(4).Do<Msg::ClanApplyToJoinA>(Apply());
    OfRank(4).Do<Msg::ClanApplyToJoinA>(Apply());
    // The time of an application is also its key, so a later one needs a larger time even though
    // the clock has not moved and the earlier one is gone.
    EXPECT_GT(leader.Record().clan().applications().events(0).time(), time);
    // The first applicant is a plain member by now and therefore may not answer others.
    first.Refused<Msg::ClanResponseApplyA>(TRefusal::ETitleTooLow, answer(-1, "ERO_Disagree"));
    leader.Do<Msg::ClanResponseApplyA>(answer(-1, "ERO_Disagree"));
    EXPECT_EQ(leader.Record().clan().applications().events_size(), 0);
    // The leader and the first applicant remain; the two who were declined were not added.
    EXPECT_EQ(leader.Record().clan().profile().nums(), 2);
}

TEST_F(ServerClans, AnInvitationIsAMailThatMustBeAnsweredOnItsOwn) {
    Player& leader = Founder("EJoinInvite");
    Player& guest = OfRank(4);
    const auto invite = [](const Player& player) { return Text<Msg::ClanInviteR>("destPlayerID: {}", player.Id()); };
    leader.Refused<Msg::ClanInviteA>(TRefusal::ENotInvitable, invite(Install(Text<Msg::RoleInfo>("exp: 5000"))));
    leader.Do<Msg::ClanInviteA>(invite(guest));
    leader.Refused<Msg::ClanInviteA>(TRefusal::EAlreadyAsked, invite(guest));

    const Msg::MailItem first = guest.TakePushes().Last<Msg::NewMailNotify>().maillist().items(0);
    EXPECT_EQ(first.tag(), 1);
    // Collecting all mail skips an invitation without an error, because it needs a decision.
    // Receiving it alone is refused as well unless the request carries an option.
    EXPECT_EQ(guest.Do<Msg::RecvMailAllA>(Text<Msg::RecvMailAllR>("ids: {}", first.id())).recvedids_size(), 0);
    guest.Refused<Msg::RecvMailA>(TRefusal::EBadRequest, Text<Msg::RecvMailR>("id: {}", first.id()));
    guest.Do<Msg::RecvMailA>(Text<Msg::RecvMailR>("id: {} opt: ERO_Disagree", first.id()));
    // Both numbers must be zero: declining brings neither gold nor a clan.
    EXPECT_EQ(guest.Record().gold() + guest.Record().clan().profile().id(), 0);

    // A declined invitation no longer counts as already asked, so the same guest can be invited
    // again. The new mail is the last in the list.
    leader.Do<Msg::ClanInviteA>(invite(guest));
    guest.Do<Msg::RecvMailA>(Text<Msg::RecvMailR>("id: {} opt: ERO_Agree", guest.Mail().back().id()));
    EXPECT_EQ(guest.TakePushes().Last<Msg::ClanOnJoinedNotifyToPlayer>().clan().profile().id(), mClanId);
    guest.Refused<Msg::ClanInviteA>(TRefusal::ETitleTooLow, invite(OfRank(4)));
}

TEST_F(ServerClans, OfficersActOnlyOnLowerTitles) {
    Player& leader = Founder("EJoinAny");
    Player& vice = Member();
    Player& member = Member();
    member.Refused<Msg::ClanKickA>(TRefusal::ETitleTooLow, Kick(vice));
    // Leadership cannot be given away as a title; that takes the separate change of leader below.
    leader.Refused<Msg::ClanChangeTitleA>(TRefusal::ETitleTooLow, Title(vice, Msg::ELeader));
    leader.Refused<Msg::ClanChangeTitleA>(TRefusal::EBadRequest, Title(vice, 0));
    leader.Refused<Msg::ClanKickA>(TRefusal::ENotInSameClan, Kick(OfRank(4)));
    // Nobody's title is lower than their own, so not even the leader can kick himself.
    leader.Refused<Msg::ClanKickA>(TRefusal::ETitleTooLow, Kick(leader));
    leader.Do<Msg::ClanChangeTitleA>(Title(vice, Msg::EViceLeader));
    EXPECT_EQ(leader.TakePushes().Last<Msg::ClanChangeTitleNotifyToClan>().destid(), vice.Id());

    // An officer cannot hand out a title as high as his own, even to someone below him.
    vice.Refused<Msg::ClanChangeTitleA>(TRefusal::ETitleTooLow, Title(member, Msg::EViceLeader));
    vice.Refused<Msg::ClanKickA>(TRefusal::ETitleTooLow, Kick(leader));
    vice.Refused<Msg::ClanChangeLeaderA>(TRefusal::ETitleTooLow,
                                         Text<Msg::ClanChangeLeaderR>("destID: {}", member.Id()));
    vice.Do<Msg::ClanKickA>(Kick(member));
    // The kicked member is told as well, although he has already left the clan.
    for (Player* told : {&leader, &vice, &member}) {
        EXPECT_EQ(told->TakePushes().Last<Msg::ClanOnLeavedNotifyToClan>().destid(), member.Id());
    }

    leader.Do<Msg::ClanChangeLeaderA>(Text<Msg::ClanChangeLeaderR>("destID: {}", vice.Id()));
    EXPECT_EQ(leader.TakePushes().Last<Msg::ClanChangeLeaderNotifyToClan>().destid(), vice.Id());
    // The former leader becomes vice leader, and both keep their places in the list.
    EXPECT_THAT(TitlesSeenBy(leader), ElementsAre(Msg::EViceLeader, Msg::ELeader));
}

TEST_F(ServerClans, ALeavingLeaderHandsOverToTheHighestTitleAndTheLastTakesTheClanAlong) {
    Player& leader = Founder("EJoinAny");
    Player& oldest = Member();
    Player& highest = Member();
    // The title outweighs the time in the clan: the later member holds a higher title and takes
    // over, while the older one stays a plain member.
    leader.Do<Msg::ClanChangeTitleA>(Title(highest, Msg::ETitle1));
    leader.Do<Msg::ClanLeaveA>(Leave());
    EXPECT_EQ(oldest.TakePushes().Last<Msg::ClanChangeLeaderNotifyToClan>().destid(), highest.Id());
    EXPECT_THAT(TitlesSeenBy(oldest), ElementsAre(Msg::EMember, Msg::ELeader));

    highest.Do<Msg::ClanLeaveA>(Leave());
    // With this the last member is gone and the clan ends.
    oldest.Do<Msg::ClanLeaveA>(Leave());
    leader.Refused<Msg::ClanInfoA>(TRefusal::ENoSuchClan, Text<Msg::ClanInfoR>("id: {}", mClanId));
    // The name is free again after the clan has ended, but the new clan must not get the old id.
    EXPECT_NE(leader.Do<Msg::ClanCreateA>(Create("EJoinAny")).clan().profile().id(), mClanId);
}

TEST_F(ServerClans, TheResidentsRunOneClanOfEachKindAndAgreeToEverything) {
    Player& player = OfRank(10);
    const auto clans =
        player.Do<Msg::ClanRecommendListA>(Text<Msg::ClanRecommendListR>("NationIndex: -1")).clanprofiles();
    ASSERT_EQ(clans.size(), 3);
    // The profiles come ordered by join type, so the type can serve as the index just below.
    for (int type = 0; type < clans.size(); ++type) EXPECT_EQ(clans[type].jointype(), type);
    mClanId = clans[Msg::EJoinApplication].id();
    // Nobody in the test answers this application, yet the player is a member right away.
    player.Do<Msg::ClanApplyToJoinA>(Apply());
    EXPECT_EQ(player.Record().clan().profile().id(), mClanId);

    // This replaces mClanId, so the check on the residents' clan has to come first.
    Player& founder = Founder("EJoinInvite");
    // With the id set to -1 the player is looked up by name. The invitation below is accepted
    // without any further step, and the founder is told of the new member.
    const auto sable = founder.Do<Msg::OtherRoleInfoA>(Text<Msg::OtherRoleInfoR>("id: -1 name: 'Sable'"));
    founder.Do<Msg::ClanInviteA>(Text<Msg::ClanInviteR>("destPlayerID: {}", sable.roleinfo().id()));
    EXPECT_EQ(founder.TakePushes().Last<Msg::ClanOnJoinedNotifyToClan>().brief().name(), "Sable");
}

}  // namespace
}  // namespace Server
