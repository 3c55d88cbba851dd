#include "server/server_fixture.h"
#include "server/world/residents.h"

namespace Server {
namespace {

using ServerFriends = ServerTest;
using ServerMail = ServerTest;
using testing::ElementsAre;

Msg::ReqAddFriendR AddFriend(int64_t id) {
    return Text<Msg::ReqAddFriendR>("destId: {}", id);
}

Msg::DealRequestEventR Deal(int64_t id, std::string_view option) {
    return Text<Msg::DealRequestEventR>("reqRoleId: {} opt: {}", id, option);
}

TEST_F(ServerFriends, AFriendshipIsAskedForAcceptedAndEndedWithPushesToBoth) {
    Player& ann = Veteran();
    Player& bob = Connect("bob");
    ann.Refused<Msg::ReqAddFriendA>(TRefusal::EBadRequest, AddFriend(ann.Id()));
    ann.Refused<Msg::ReqAddFriendA>(TRefusal::ENoSuchPlayer, AddFriend(-1));
    ann.Refused<Msg::DealRequestEventA>(TRefusal::ENoSuchRequest, Deal(bob.Id(), "ERO_Agree"));

    ann.Do<Msg::ReqAddFriendA>(AddFriend(bob.Id()));
    ann.Refused<Msg::ReqAddFriendA>(TRefusal::EAlreadyAsked, AddFriend(bob.Id()));
    const Msg::RoleBriefInfo card = bob.TakePushes().Last<Msg::RequestEvent>().briefinfo();
    EXPECT_THAT(card, IsMessage(Text<Msg::RoleBriefInfo>(
                          "id: {} name: 'Captain Vega' level: 22 status: ERoleIdle lastLogoutTime: {} "
                          "headID: 1155 headLv: 42 headAwakenLv: 2",
                          ann.Id(), mNow)));
    EXPECT_EQ(bob.Do<Msg::DealRequestEventA>(Deal(ann.Id(), "ERO_Disagree")).errstr(), "Friend request declined.");
    EXPECT_THAT(ann.TakePushes().Types(), ElementsAre());

    ann.Do<Msg::ReqAddFriendA>(AddFriend(bob.Id()));
    bob.LogIn("bob", "ZhCn");
    EXPECT_EQ(bob.Do<Msg::DealRequestEventA>(Deal(ann.Id(), "ERO_Agree")).errstr(), "已接受好友请求。");
    EXPECT_EQ(ann.TakePushes().Last<Msg::NewFriendNotify>().newfriend().id(), bob.Id());
    EXPECT_EQ(bob.TakePushes().Last<Msg::NewFriendNotify>().newfriend().id(), ann.Id());
    EXPECT_THAT(bob.Do<Msg::FriendListA>(Msg::FriendListR()).friends().briefinfos(), ElementsAre(IsMessage(card)));
    ann.Refused<Msg::ReqAddFriendA>(TRefusal::EAlreadyFriends, AddFriend(bob.Id()));

    ann.Tell(Text<Msg::ReqDelFriendR>("destId: {}", bob.Id()));
    EXPECT_EQ(ann.TakePushes().Last<Msg::DelFriendNotify>().id(), bob.Id());
    EXPECT_EQ(bob.TakePushes().Last<Msg::DelFriendNotify>().id(), ann.Id());
    EXPECT_EQ(bob.Do<Msg::FriendListA>(Msg::FriendListR()).friends().briefinfos_size(), 0);
}

TEST_F(ServerFriends, ALonePlayerFindsFriendsAmongTheResidents) {
    Player& player = Connect("phone");
    const auto requests = player.Do<Msg::RequestListA>(Msg::RequestListR());
    ASSERT_EQ(requests.requests_size(), 1);
    player.Do<Msg::DealRequestEventA>(Deal(requests.requests(0).briefinfo().id(), "ERO_Agree"));

    player.Refused<Msg::OtherRoleInfoA>(TRefusal::ENoSuchPlayer, Text<Msg::OtherRoleInfoR>("id: -1"));
    player.Refused<Msg::OtherRoleInfoA>(TRefusal::ENoSuchPlayer, Text<Msg::OtherRoleInfoR>("id: -2 name: 'Quill'"));
    const Msg::RoleInfo found =
        player.Do<Msg::OtherRoleInfoA>(Text<Msg::OtherRoleInfoR>("id: -1 name: 'quill'")).roleinfo();
    EXPECT_EQ(found.level(), 12);
    EXPECT_EQ(found.extend_info().formations_size(), 6);
    EXPECT_GT(found.clan().profile().id(), 0);
    player.Do<Msg::ReqAddFriendA>(AddFriend(found.id()));
    player.Refused<Msg::ReqAddFriendA>(TRefusal::EAlreadyAsked, AddFriend(found.id()));
    EXPECT_EQ(player.TakePushes().All<Msg::NewFriendNotify>().size(), 1);

    // The answer comes a moment later, by the server's clock, as a person's would.
    mNow += Residents::KFriendAnswerDelay - 1;
    EXPECT_TRUE(player.TakePushes().All<Msg::NewFriendNotify>().empty());
    mNow += 1;
    const auto pushes = player.TakePushes().All<Msg::NewFriendNotify>();
    ASSERT_EQ(pushes.size(), 1);
    EXPECT_EQ(pushes[0].newfriend().id(), found.id());
    EXPECT_EQ(player.Do<Msg::FriendListA>(Msg::FriendListR()).friends().briefinfos_size(), 2);
    player.Refused<Msg::ReqAddFriendA>(TRefusal::EAlreadyFriends, AddFriend(found.id()));
}

// A player whose list has filled up while a resident thought it over is turned down, and may ask again later.
TEST_F(ServerFriends, AResidentTurnsDownAPlayerWhoseListFilledUpMeanwhile) {
    Player& player = Connect("phone");
    const int64_t quill =
        player.Do<Msg::OtherRoleInfoA>(Text<Msg::OtherRoleInfoR>("id: -1 name: 'Quill'")).roleinfo().id();
    player.Do<Msg::ReqAddFriendA>(AddFriend(quill));
    for (int i = 0; i < 32; ++i) {
        Player& fan = Connect(std::to_string(i));
        fan.Do<Msg::ReqAddFriendA>(AddFriend(player.Id()));
        player.Do<Msg::ReqAddFriendA>(AddFriend(fan.Id()));
    }
    player.TakePushes();
    mNow += Residents::KFriendAnswerDelay;
    EXPECT_TRUE(player.TakePushes().All<Msg::NewFriendNotify>().empty());
    player.Refused<Msg::ReqAddFriendA>(TRefusal::EFriendListFull, AddFriend(quill));
}

TEST_F(ServerFriends, NobodyHasMoreThanThirtyTwo) {
    Player& popular = Connect("popular");
    Player& late = Connect("late");
    late.Do<Msg::ReqAddFriendA>(AddFriend(popular.Id()));
    for (int i = 0; i < 32; ++i) {
        Player& fan = Connect(std::to_string(i));
        fan.Do<Msg::ReqAddFriendA>(AddFriend(popular.Id()));
        // Asking back counts as accepting.
        popular.Do<Msg::ReqAddFriendA>(AddFriend(fan.Id()));
    }
    popular.Refused<Msg::DealRequestEventA>(TRefusal::EFriendListFull, Deal(late.Id(), "ERO_Agree"));
    Connect("later").Refused<Msg::ReqAddFriendA>(TRefusal::EOtherListFull, AddFriend(popular.Id()));
}

TEST_F(ServerFriends, ASupporterIsThankedOnceForEachWin) {
    Player& ann = Veteran();
    Player& bob = Connect("bob");
    ann.Do<Msg::ReqAddFriendA>(AddFriend(bob.Id()));
    bob.Do<Msg::DealRequestEventA>(Deal(ann.Id(), "ERO_Agree"));
    const auto thanks = Text<Msg::ThankSupporterN>("supporterID: {}", bob.Id());
    ann.Tell(thanks);
    ann.Win(101001, 1, bob.Id());
    ann.Tell(thanks);
    ann.Tell(thanks);
    ann.TakePushes();
    const auto pushes = bob.TakePushes().All<Msg::NewMailNotify>();
    ASSERT_EQ(pushes.size(), 1);
    EXPECT_THAT(pushes[0].maillist().items(0).params(), ElementsAre("Captain Vega"));
}

TEST_F(ServerFriends, AProfileIsCheckedAndKept) {
    Player& player = Connect("phone");
    const auto profile = [](int nation, size_t introSize, int invitable) {
        return Text<Msg::ChangeRoleInfoR>("NationIndex: {} Intro: '{}' canBeInviteByClan: {}", nation,
                                          std::string(introSize, 'i'), invitable);
    };
    player.Refused<Msg::ChangeRoleInfoA>(TRefusal::EBadRequest, profile(0, 1, 1));
    player.Refused<Msg::ChangeRoleInfoA>(TRefusal::EBadRequest, profile(1, 1, 2));
    player.Refused<Msg::ChangeRoleInfoA>(TRefusal::ETextTooLong, profile(1, 121, 1));
    player.Tell(Support::Make<Msg::SettingUploadR>("settingData { extend3: 4 }"));
    player.Tell(Text<Msg::NotifyGuideBitChangeR>("doneBit: 4"));
    player.Tell(Text<Msg::NotifyGuideBitChangeR>("doneBit: -1"));
    player.Do<Msg::ChangeRoleInfoA>(profile(2, 120, 0));

    const Msg::RoleInfo record = player.Record();
    EXPECT_EQ(record.nationindex(), 2);
    EXPECT_EQ(record.intro().size(), 120);
    EXPECT_EQ(record.canbeinvitebyclan(), 0);
    EXPECT_EQ(record.extend_info().settingdata().extend3(), 4);
    EXPECT_EQ(record.guidebits(), 4);
}

TEST_F(ServerMail, OnlyAnAdministratorSendsGemsAndEachMailPaysOnce) {
    const int64_t firstPlayerId = Connect("admin").Id();
    const auto gift = [&](int32_t gems) {
        return Text<Msg::AdminAddGemsR>("destPlayerID: {} gem: {}", firstPlayerId, gems);
    };
    Connect("admin").Refused<Msg::AdminAddGemsA>(TRefusal::ENotAllowed, gift(5));

    mSettings.mAdministrators = {firstPlayerId};
    Restart();
    Player& admin = Connect("admin");
    Connect("other").Refused<Msg::AdminAddGemsA>(TRefusal::ENotAllowed, gift(5));
    admin.Refused<Msg::AdminAddGemsA>(TRefusal::EBadRequest, gift(-5));
    const int32_t gems = admin.Record().gem();
    for (const int32_t amount : {5, 70, INT32_MAX}) admin.Do<Msg::AdminAddGemsA>(gift(amount));
    EXPECT_THAT(admin.Ask<Msg::MailListA>(Text<Msg::MailListR>("maxId: 2")).maillist().items(),
                ElementsAre(testing::Property(&Msg::MailItem::id, 3), testing::Property(&Msg::MailItem::id, 4)));

    admin.Do<Msg::RecvMailA>(Text<Msg::RecvMailR>("id: 2"));
    admin.Refused<Msg::RecvMailA>(TRefusal::ENoSuchMail, Text<Msg::RecvMailR>("id: 2"));
    admin.Refused<Msg::RecvMailAllA>(TRefusal::ENoSuchMail, Text<Msg::RecvMailAllR>("ids: [3, -1]"));
    EXPECT_THAT(admin.Do<Msg::RecvMailAllA>(Text<Msg::RecvMailAllR>("ids: [2, 3, 3]")).recvedids(), ElementsAre(3));
    EXPECT_EQ(admin.Record().gem(), gems + 75);
    EXPECT_EQ(admin.Record().mailnums(), 2);
    admin.Do<Msg::RecvMailA>(Text<Msg::RecvMailR>("id: 4"));
    EXPECT_EQ(admin.Record().gem(), INT32_MAX);
}

}  // namespace
}  // namespace Server
