#include <fstream>
#include <future>
#include <random>

#include "data/rules/game_rules.h"
#include "server/server_fixture.h"
#include "server/world/context.h"
#include "support/server/fault_proxy.h"
#include "support/temp_folder.h"

namespace Server {
namespace {

using ServerLogin = ServerTest;
using testing::ElementsAre;

TEST_F(ServerLogin, ANewPlayerHasAllThatTheClientReliesOn) {
    RawClient client(*mServer);
    client.Ask<Msg::DeviceLoginA>(Support::DeviceLogin("a-NEW"));
    const auto answer = client.Ask<Msg::RoleInfoA>(Msg::RoleInfoR());
    const Msg::RoleInfo& record = answer.info();
    EXPECT_EQ(answer.loginservertime(), mNow);
    EXPECT_EQ(record.level(), 1);
    EXPECT_EQ(record.exp() + record.guidebits() + record.passedfirstbattle() + record.renametimes(), 0);
    EXPECT_GE(record.gem(), 500);
    EXPECT_EQ(record.mailnums(), 1);
    EXPECT_THAT(record.clan(), IsMessage(Support::Make<Msg::Clan>("profile {} members {} events {} applications {}")));
    EXPECT_EQ(record.extend_info().items_ary_size(), 5);
    EXPECT_TRUE(record.extend_info().has_goodbuydatas());
    EXPECT_EQ(record.extend_info().energies_size(), 7);
    EXPECT_EQ(StaminaOf(record).max(), 31);
    EXPECT_EQ(record.battle_activities().datas_size(), 3);
    ASSERT_EQ(record.campaign_info().campaigndatas_size(), 80);
    EXPECT_EQ(record.campaign_info().campaigndatas(79).id(), 79);

    ASSERT_EQ(record.extend_info().formations_size(), 6);
    EXPECT_THAT(record.extend_info().formations(5).gear_ids(), ElementsAre(0, 0, 0, 0, 0));
    const auto& team = record.extend_info().formations(0).hero_ids();
    EXPECT_EQ(team[4], 0);
    std::vector<int32_t> elements;
    for (const Msg::Item& hero : ItemsOf(record, Msg::EHero)) {
        EXPECT_EQ(BuiltInTables().TryFind<Config::item>(hero.id()), nullptr);
        EXPECT_EQ(Contains(team, hero.id()), hero.static_id() != GameRules::KHeroStaticID_ForLevelup);
        if (Contains(team, hero.id()))
            elements.push_back(BuiltInTables().Find<Config::item>(hero.static_id())->element_type());
    }
    EXPECT_THAT(elements, testing::IsSupersetOf({Msg::ERed, Msg::EGreen, Msg::EBlue}));
    EXPECT_EQ(ItemsOf(record, Msg::EHero).size(), 5);
}

TEST_F(ServerLogin, EveryRefusalHasATextInBothLanguages) {
    for (int reason = 0; reason < static_cast<int>(TRefusal::ECount); ++reason) {
        const std::string_view key = Refusal{static_cast<TRefusal>(reason)}.TextKey();
        EXPECT_NE(TextIn(BuiltInTables(), "En", key), key);
        EXPECT_NE(TextIn(BuiltInTables(), "ZhCn", key), TextIn(BuiltInTables(), "En", key));
    }
}

TEST_F(ServerLogin, AnOldClientIsSentToTheUpdatePageAndCannotLogIn) {
    mSettings.mOldestClient = {0, 2, 0};
    mSettings.mUpdateUrl = "https://example.org/new";
    Restart();
    RawClient client(*mServer);
    EXPECT_EQ(client.Ask<Msg::VersionCheckA>(Text<Msg::VersionCheckR>("main: 1")).err(), 0);
    const auto refusal = client.Ask<Msg::VersionCheckA>(Text<Msg::VersionCheckR>("minor: 1 build: 86"));
    EXPECT_NE(refusal.err(), 0);
    EXPECT_EQ(refusal.url(), mSettings.mUpdateUrl);

    EXPECT_THAT(client.Ask<Msg::DeviceLoginA>(Support::DeviceLogin("a-OLD")).errstr(), testing::HasSubstr("too old"));
    EXPECT_FALSE(client.IsServed());
    EXPECT_FALSE(mServer->FindPlayer("a-OLD"));
}

TEST_F(ServerLogin, ABadPeerEndsOnlyItsOwnConnection) {
    Player& bystander = Connect("bystander");
    const std::string attempts[] = {
        "\xff\xff\xff\x7f",
        Messages::PackFrame(""),
        Messages::PackFrame("\x0b"),
        Messages::PackFrame(std::string("\x0b\x00\xff\xff", 4)),
        Messages::PackFrame(Messages::PackPayload(Msg::RoleInfoR())),
        Messages::PackFrame(Messages::PackPayload(Text<Msg::TableR>("tableName: 'item'"))),
        Messages::PackFrame(Messages::PackPayload(Support::DeviceLogin(""))),
        Messages::PackFrame(Messages::PackPayload(Support::DeviceLogin(std::string(5000, 'a')))),
    };
    for (const std::string& bytes : attempts) {
        RawClient client(*mServer);
        EXPECT_EQ(client.Ask<Msg::Pong>(Text<Msg::Ping>("sendTime: 77")).sendtime(), 77);
        client.SendBytes(bytes);
        EXPECT_FALSE(client.IsServed()) << testing::PrintToString(bytes.substr(0, 12));
    }

    bystander.SendBytes(Messages::PackFrame("\xff\x7f unknown"));
    bystander.Tell(Msg::GetRankingInfoR());
    EXPECT_THAT(bystander.TakePushes().Types(), testing::IsEmpty());
}

// Fills every field with values that are likely to mean something, or to be just outside what does.
void Scramble(google::protobuf::Message& message, const std::vector<int64_t>& numbers, std::mt19937& random) {
    using Field = google::protobuf::FieldDescriptor;
    const auto& reflection = *message.GetReflection();
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const Field* field = message.GetDescriptor()->field(i);
        const auto number = [&] { return static_cast<int32_t>(numbers[random() % numbers.size()]); };
        if (field->is_repeated()) {
            for (auto count = random() % 7; count > 0; --count) {
                if (field->cpp_type() == Field::CPPTYPE_INT32) reflection.AddInt32(&message, field, number());
                if (field->message_type()) Scramble(*reflection.AddMessage(&message, field), numbers, random);
            }
            continue;
        }
        switch (field->cpp_type()) {
            case Field::CPPTYPE_INT32: reflection.SetInt32(&message, field, number()); break;
            case Field::CPPTYPE_INT64: reflection.SetInt64(&message, field, number()); break;
            case Field::CPPTYPE_ENUM:
                reflection.SetEnumValue(&message, field, static_cast<int>(random() % 8) - 1);
                break;
            case Field::CPPTYPE_STRING: reflection.SetString(&message, field, std::string(random() % 6, '\'')); break;
            case Field::CPPTYPE_MESSAGE: Scramble(*reflection.MutableMessage(&message, field), numbers, random); break;
            default: break;
        }
    }
}

TEST_F(ServerLogin, EveryRequestIsAnsweredOnceWhateverItHolds) {
    const int awaited[] = {9,   14,  22,  28,  30,  32,  42,  45,  49,  53,  65,  68,  79,  81,  83,
                           88,  90,  93,  97,  99,  101, 105, 112, 114, 116, 118, 120, 122, 124, 126,
                           128, 132, 139, 141, 144, 149, 152, 154, 156, 161, 163, 167, 170};
    Player& player = Veteran();
    const std::vector<int64_t> numbers = {0,    1, 2,      3,      -1,       INT32_MIN, INT32_MAX,  101,
                                          1003, 8, 101001, 300070, 10000001, 10000030,  player.Id()};
    std::mt19937 random(1);
    for (int round = 0; round < 20; ++round) {
        for (const int type : awaited) {
            const auto* descriptor = Msg::Ping::descriptor()->file()->message_type(type);
            const std::unique_ptr<google::protobuf::Message> request(
                google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
            Scramble(*request, numbers, random);
            player.Tell(*request);
            const int answerType = type == Msg::TheFriendListR ? Msg::TheFriendListA : type + 1;
            EXPECT_THAT(player.TakePushes().Types(), testing::Contains(answerType).Times(1)) << request->DebugString();
        }
    }
}

TEST_F(ServerLogin, ASecondLoginOfADeviceEndsTheFirstConnection) {
    Player& first = Connect("phone");
    Player& second = Connect("phone");
    EXPECT_EQ(second.Id(), first.Id());
    EXPECT_FALSE(first.IsServed());
    EXPECT_TRUE(second.IsServed());
}

TEST_F(ServerLogin, NothingIsPushedBeforeTheRecord) {
    RawClient early(*mServer);
    early.Ask<Msg::DeviceLoginA>(Support::DeviceLogin("early"));
    Connect("other").Do<Msg::ReqAddFriendA>(Text<Msg::ReqAddFriendR>("destId: {}", mServer->FindPlayer("early")->id()));
    mNow += 3 * KDay;
    EXPECT_THAT(early.TakePushes().Types(), testing::IsEmpty());
}

TEST_F(ServerLogin, TablesComeInAtMostTenPiecesAndANewerOneRaisesTheVersion) {
    const TempFolder temporary;
    const std::filesystem::path& folder = temporary.Path();
    mSettings.mTablesFolder = folder;
    Config::nations nations = *BuiltInTables().Get<Config::nations>();
    nations.mutable_records(0)->set_lang_en(std::string(900000, 'x'));
    std::ofstream(folder / "nations", std::ios::binary) << nations.SerializeAsString();
    EXPECT_THROW(Restart(), ServerError);

    const int64_t oldVersion = nations.version();
    nations.set_version(oldVersion + 1);
    std::ofstream(folder / "nations", std::ios::binary) << nations.SerializeAsString();
    Restart();

    Player& player = Connect("phone");
    const auto ask = [&](std::string_view name, int64_t offset) {
        return player.Ask<Msg::TableA>(
            Text<Msg::TableR>("tableName: '{}' oldVersion: {} offset: {}", name, oldVersion, offset));
    };
    EXPECT_EQ(ask("version", 0).rlt(), Msg::TableA::NeedUpdate);
    EXPECT_EQ(ask("item", 0).rlt(), Msg::TableA::HasLatest);
    EXPECT_EQ(ask("../nations", 0).rlt(), Msg::TableA::NoTable);
    EXPECT_EQ(ask("nations", -1).rlt(), Msg::TableA::NoTable);
    EXPECT_EQ(ask("nations", 2000000).rlt(), Msg::TableA::NoTable);

    std::string bytes;
    for (int piece = 0; piece < 10; ++piece) bytes += ask("nations", std::ssize(bytes)).bytedata();
    EXPECT_TRUE(bytes == nations.SerializeAsString());
    EXPECT_EQ(ask("nations", 0).total(), std::ssize(bytes));
}

TEST_F(ServerLogin, TheProxyBringsEachFaultOnce) {
    Support::FaultProxy proxy(mServer->Port());
    RawClient client(proxy.Port(), [&] { proxy.Settle(*mServer); });
    client.LogIn("phone");
    const auto answersTo = [&](const google::protobuf::Message& request) {
        client.Tell(request);
        return client.TakePushes();
    };

    proxy.Lose(Msg::TheFriendListA);
    EXPECT_THAT(answersTo(Msg::FriendListR()).Types(), ElementsAre());
    proxy.Delay(Msg::TheFriendListA);
    EXPECT_THAT(answersTo(Msg::FriendListR()).Types(), ElementsAre());
    proxy.ReleaseDelayed();
    EXPECT_THAT(answersTo(Msg::MailListR()).Types(), ElementsAre(Msg::TheFriendListA, Msg::TheMailListA));
    proxy.Garble(Msg::TheFriendListA);
    EXPECT_THAT([&] { answersTo(Msg::FriendListR()).Last<Msg::FriendListA>(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("broken")));
    proxy.Rewrite<Msg::FriendListA>([](Msg::FriendListA& answer) { answer.set_err(9); });
    EXPECT_EQ(answersTo(Msg::FriendListR()).Last<Msg::FriendListA>().err(), 9);
    EXPECT_EQ(answersTo(Msg::FriendListR()).Last<Msg::FriendListA>().err(), 0);

    proxy.CutAt(Msg::ThePong);
    EXPECT_FALSE(client.IsServed());
    proxy.SetReachable(false);
    EXPECT_FALSE(RawClient(proxy.Port()).IsServed());
    proxy.SetReachable(true);
    EXPECT_TRUE(RawClient(proxy.Port(), [&] { proxy.Settle(*mServer); }).IsServed());
}

TEST(ServerThread, ServesByItselfAndRefusesAPortInUse) {
    const ServerThread server({});
    // The login comes before the server's tables are ready, and waits for them.
    EXPECT_EQ(RawClient(server.Port()).LogIn("phone").level(), 1);
    EXPECT_NO_THROW(server.ThrowIfFailed());
    EXPECT_THAT([&] { LocalServer({.mPort = server.Port()}); },
                testing::ThrowsMessage<ServerError>(testing::HasSubstr("cannot listen")));
    EXPECT_THROW(LocalServer({.mDataFolder = "/dev/null/data"}), ServerError);
}

TEST(ServerThread, TellsWhatKeptItFromStarting) {
    std::promise<void> failure;
    const ServerThread server({.mDataFolder = "/dev/null/data"}, [&failure] { failure.set_value(); });
    ASSERT_EQ(failure.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_THAT([&] { server.ThrowIfFailed(); },
                testing::ThrowsMessage<ServerError>(testing::HasSubstr("/dev/null/data")));
    EXPECT_FALSE(RawClient(server.Port()).IsServed());
}

}  // namespace
}  // namespace Server
