#include <cstdio>
#include <fstream>
#include <sstream>

#include "server/server_fixture.h"
#include "server/store/database.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace Server {
namespace {

class ServerStore : public ServerTest {
protected:
    ServerStore() { mSettings.mDataFolder = mFolder.Path() / "data"; }

    TempFolder mFolder;
};

TEST_F(ServerStore, AKillLosesNothingAnsweredAndLeavesNothingHalfDone) {
    constexpr int KHeroPackGems = 150;
    constexpr int KHeroesPerPack = 2;
    Msg::RoleInfo start;
    start.set_gem(1000000);
    mServer->InstallPlayer("phone", start);
    mServer.reset();

    int answered = 0;
    for (int round = 0; round < 8; ++round) {
        ChildProcess process("quellstar-server",
                             fmt::format("--port 0 --data-dir '{}'", mSettings.mDataFolder.string()));
        uint16_t port = 0;
        ASSERT_EQ(std::sscanf(process.ReadLine().value().c_str(), "Listening on 127.0.0.1:%hu", &port), 1);
        RawClient client(port);
        const Msg::RoleInfo record = client.LogIn("phone");
        const Msg::ChestItem* offer = FindBy(record.extend_info().chestitems(), &Msg::ChestItem::groupid, 1);
        const int opened = offer ? offer->buynums() : 0;
        EXPECT_GE(opened, answered);
        EXPECT_EQ(record.gem(), start.gem() - opened * KHeroPackGems);
        EXPECT_EQ(ItemsOf(record, Msg::EHero).size(), opened * KHeroesPerPack);

        // The kill comes while the server is working through the rest.
        for (int i = 0; i < 100; ++i) client.Tell(Text<Msg::OpenChestR>("id: 101"));
        for (int i = 0; i <= round; ++i) client.Await(Msg::TheOpenChestA);
        answered = opened + round + 1;
    }
}

TEST_F(ServerStore, EverythingOutlivesARestartButTheDeviceIdIsNowhere) {
    const std::string device = "a-SECRETDEVICE01";
    mServer->InstallPlayer(device, Support::VeteranRecord());
    Player& player = Connect(device);
    player.Do<Msg::ClanJoinA>(Text<Msg::ClanJoinR>("clanID: 3"));
    player.Do<Msg::StartBattleA>(Text<Msg::StartBattleR>("battleId: 101001"));
    const Msg::RoleInfo before = player.Record();

    for (const auto& file : std::filesystem::directory_iterator(mSettings.mDataFolder)) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        EXPECT_EQ(bytes.str().find("SECRETDEVICE"), std::string::npos) << file.path();
    }

    Restart();
    Player& returned = Connect(device);
    EXPECT_THAT(returned.Record(), IsMessage(before));
    returned.Do<Msg::EndBattleA>(Text<Msg::EndBattleR>("battleId: 101001 win: 1"));
}

TEST_F(ServerStore, ARequestThatCannotBeSavedIsNotAnswered) {
    Player& player = Connect("phone");
    const int32_t gems = player.Record().gem();
    Database(mSettings.mDataFolder)
        .Run("CREATE TRIGGER full BEFORE UPDATE ON players BEGIN SELECT raise(FAIL, 'full'); END");
    EXPECT_THROW(player.Ask<Msg::OpenChestA>(Text<Msg::OpenChestR>("id: 101")), std::runtime_error);
    EXPECT_EQ(player.Record().gem(), gems);
}

}  // namespace
}  // namespace Server
