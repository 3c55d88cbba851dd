/*
 * Checks that what the server has answered is on disk, and that a change is saved whole or not at
 * all. Two tests run the real server program on the data folder and end it with SIGKILL; the
 * others keep the server in this process, and some plant SQLite triggers that make its saves fail.
 * Purchases of one pack serve as the probe, because each must move the gems, the heroes and the
 * purchase count together. A server in this process is closed before a server program opens the
 * same folder.
 */
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "server/server_fixture.h"
#include "server/store/database.h"
#include "support/child_process.h"
#include "support/long_run.h"
#include "support/server/crowd.h"
#include "support/temp_folder.h"

namespace Server {
namespace {

class ServerStore : public ServerTest {
protected:
    // The folder member is built before this body runs, and SetUp creates the server after it, so
    // the first server already stores its data here.
    ServerStore() { mSettings.mDataFolder = mFolder.Path() / "data"; }

    TempFolder mFolder;
};

TEST_F(ServerStore, AKillLosesNothingAnsweredAndLeavesNothingHalfDone) {
    constexpr int KHeroPackGems = 150;
    constexpr int KHeroesPerPack = 2;
    Msg::RoleInfo start;
    start.set_gem(1000000);
    mServer->InstallPlayer("phone", start);
    // Closes the data folder, which the server program opens next.
    mServer.reset();

    int answered = 0;
    for (int round = 0; round < 8; ++round) {
        ChildProcess process("quellstar-server",
                             fmt::format("--port 0 --data-dir '{}'", mSettings.mDataFolder.string()));
        uint16_t port = 0;
        // Port 0 lets the system choose a free port, so the real one has to be read from the
        // program's first line. That line also tells that the server is ready for clients.
        ASSERT_EQ(std::sscanf(process.ReadLine().value().c_str(), "Listening on 127.0.0.1:%hu", &port), 1);
        RawClient client(port);
        const Msg::RoleInfo record = client.LogIn("phone");
        const Msg::ChestItem* offer = FindBy(record.extend_info().chestitems(), &Msg::ChestItem::groupid, 1);
        // A record without this offer counts as no pack opened.
        const int opened = offer ? offer->buynums() : 0;
        // More than the answered ones may be there, since the server can save a purchase and be
        // killed before its answer is read.
        EXPECT_GE(opened, answered);
        // With 3 packs opened, 450 gems must be gone and 6 heroes present; any other mix would be
        // a purchase saved in part.
        EXPECT_EQ(record.gem(), start.gem() - opened * KHeroPackGems);
        EXPECT_EQ(ItemsOf(record, Msg::EHero).size(), opened * KHeroesPerPack);

        // The kill comes while the server is working through the rest.
        for (int i = 0; i < 100; ++i) client.Tell(Text<Msg::OpenChestR>("id: 101"));
        // Each round awaits one answer more than the last, so the kill falls at a different depth.
        // It comes from the destructor of process when the round's scope ends.
        for (int i = 0; i <= round; ++i) client.Await(Msg::TheOpenChestA);
        answered = opened + round + 1;
    }
}

// Many players' changes share commits, and a kill may come in the middle of one.
TEST_F(ServerStore, KillsUnderLoadLoseNothingAnsweredAndLeaveNothingHalfDone) {
    constexpr int KHeroPackGems = 150;
    constexpr int KHeroesPerPack = 2;
    constexpr int KEndless = 1000000;
    const int players = IsLongRun() ? 200 : 20;
    const int kills = IsLongRun() ? 20 : 3;
    const auto device = [](int index) { return fmt::format("phone {}", index); };
    Msg::RoleInfo start;
    start.set_gem(1000000);
    for (int index = 0; index < players; ++index) mServer->InstallPlayer(device(index), start);
    mServer.reset();

    // The seed differs from run to run, and so do the moments of the kills.
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMs(0, 500);
    // By player, the packs that are known to be open.
    std::vector<int> opened(players);
    int64_t answeredCount = 0;
    for (int kill = 0; kill < kills; ++kill) {
        std::vector<int> answered;
        {
            // This block must end before the folder is read again: the destructor of process waits
            // in pclose until the killed server is gone.
            ChildProcess process("quellstar-server",
                                 fmt::format("--port 0 --data-dir '{}'", mSettings.mDataFolder.string()));
            uint16_t port = 0;
            ASSERT_EQ(std::sscanf(process.ReadLine().value().c_str(), "Listening on 127.0.0.1:%hu", &port), 1);
            Support::Crowd crowd(port, players, "phone",
                                 {Support::Exchange::Of<Msg::OpenChestA>(Text<Msg::OpenChestR>("id: 101"))}, KEndless);
            // The short sleep keeps the polling from taking a whole core. The result tells the
            // loops below whether the crowd can go on.
            const auto step = [&crowd] {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                return crowd.Step();
            };
            while (crowd.AnsweredCount() == 0 && step()) continue;
            // The random delay starts only after the first answer, so even a delay of 0 kills a
            // server that is already saving changes.
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(random));
            while (std::chrono::steady_clock::now() < end && step()) continue;
            // The kill is explicit here, not left to the destructor, because the crowd must still
            // read the answers that were already on their way.
            process.Kill();
            // What arrived before the end counts too.
            while (step()) continue;
            answered = crowd.Answered();
            answeredCount += crowd.AnsweredCount();
        }

        {
            // Looks at the raw database before a server opens it; SQLite returns the single row
            // "ok" when it finds no damage. The block closes it again.
            Database database(mSettings.mDataFolder);
            Statement check = database.Query("PRAGMA integrity_check");
            ASSERT_TRUE(check.Next());
            EXPECT_EQ(check.Bytes(0), "ok");
        }
        // Lives for this pass of the loop only, so the next server program finds the folder free.
        LocalServer server(mSettings);
        for (int index = 0; index < players; ++index) {
            SCOPED_TRACE(fmt::format("after kill {}, player {}", kill, index));
            const Msg::RoleInfo record = server.FindPlayer(device(index)).value();
            const Msg::ChestItem* offer = FindBy(record.extend_info().chestitems(), &Msg::ChestItem::groupid, 1);
            const int nowOpened = offer ? offer->buynums() : 0;
            // With 12 packs known from earlier and 5 answered before this kill, at least 17 must
            // be open; 18 is fine if one was saved but its answer was lost.
            EXPECT_GE(nowOpened, opened[index] + answered[index]);
            EXPECT_EQ(record.gem(), start.gem() - nowOpened * KHeroPackGems);
            EXPECT_EQ(ItemsOf(record, Msg::EHero).size(), nowOpened * KHeroesPerPack);
            // The stored count becomes the new base, so purchases that were saved without an
            // answer may not vanish later either.
            opened[index] = nowOpened;
        }
    }
    // Without a single answer the checks above would pass and prove nothing.
    EXPECT_GT(answeredCount, 0);
    std::cout << fmt::format("{} changes answered in {} kills, none lost\n", answeredCount, kills);
}

TEST_F(ServerStore, EverythingOutlivesARestartButTheDeviceIdIsNowhere) {
    const std::string device = "a-SECRETDEVICE01";
    mServer->InstallPlayer(device, Support::VeteranRecord());
    Player& player = Connect(device);
    player.Do<Msg::ClanJoinA>(Text<Msg::ClanJoinR>("clanID: 3"));
    // The battle is left open across the restart, and ending it at the close of the test works
    // only if its start was saved.
    player.Do<Msg::StartBattleA>(Text<Msg::StartBattleR>("battleId: 101001"));
    const Msg::RoleInfo before = player.Record();

    // Reads every file in the folder as raw bytes while the server still runs, so files that the
    // database keeps beside its main one are searched too.
    for (const auto& file : std::filesystem::directory_iterator(mSettings.mDataFolder)) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        EXPECT_EQ(bytes.str().find("SECRETDEVICE"), std::string::npos) << file.path();
    }

    // This destroys the players as well, so `player` must not be used from here on; `before` is a
    // copy.
    Restart();
    Player& returned = Connect(device);
    EXPECT_THAT(returned.Record(), IsMessage(before));
    returned.Do<Msg::EndBattleA>(Text<Msg::EndBattleR>("battleId: 101001 win: 1"));
}

TEST_F(ServerStore, ARequestThatCannotBeSavedIsNotAnswered) {
    Player& player = Connect("phone");
    const int32_t gems = player.Record().gem();
    // A second connection adds the trigger to the same database, and from then on each update of a
    // player fails inside SQLite.
    Database(mSettings.mDataFolder)
        .Run("CREATE TRIGGER full BEFORE UPDATE ON players BEGIN SELECT raise(FAIL, 'full'); END");
    EXPECT_THROW(player.Ask<Msg::OpenChestA>(Text<Msg::OpenChestR>("id: 101")), std::runtime_error);
    EXPECT_EQ(player.Record().gem(), gems);
}

TEST_F(ServerStore, ARefusalInASharedCommitUndoesOnlyItsOwnRequest) {
    constexpr int KHeroPackGems = 150;
    // The player who cannot pay stands between two who can, so an undo that reached too far in
    // either direction would show.
    Player& before = Connect("tablet");
    Player& poor = Install(Text<Msg::RoleInfo>("gem: 10"));
    Player& after = Connect("phone");
    const int32_t gems = before.Record().gem();
    const Msg::RoleInfo poorRecord = poor.Record();

    // All three come in one round.
    for (Player* player : {&before, &poor, &after}) player->Tell(Text<Msg::OpenChestR>("id: 101"));
    const auto answer = [](Player& player) {
        return Support::Unpack<Msg::OpenChestA>(player.Await(Msg::TheOpenChestA));
    };
    EXPECT_EQ(answer(before).err(), 0);
    EXPECT_NE(answer(poor).err(), 0);
    EXPECT_EQ(answer(after).err(), 0);
    EXPECT_EQ(before.Record().gem(), gems - KHeroPackGems);
    EXPECT_EQ(after.Record().gem(), gems - KHeroPackGems);
    EXPECT_THAT(poor.Record(), IsMessage(poorRecord));
}

TEST_F(ServerStore, AFailureThatEndsTheSharedCommitLeavesItsWholeRoundUnanswered) {
    Player& first = Connect("tablet");
    Player& second = Connect("phone");
    const int32_t gems = first.Record().gem();
    // ROLLBACK ends the whole transaction, where FAIL would end only the statement. The condition
    // on the id lets the first player's update pass, so there is finished work to lose.
    const std::string trigger = fmt::format(
        "CREATE TRIGGER lost BEFORE UPDATE ON players WHEN old.id = {} BEGIN SELECT raise(ROLLBACK, 'lost'); END",
        second.Id());
    Database(mSettings.mDataFolder).Run(trigger.c_str());

    // Both come in one round, and the first is done when the second takes its commit down.
    first.Tell(Text<Msg::OpenChestR>("id: 101"));
    second.Tell(Text<Msg::OpenChestR>("id: 101"));
    EXPECT_THROW(first.Await(Msg::TheOpenChestA), std::runtime_error);
    EXPECT_THROW(second.Await(Msg::TheOpenChestA), std::runtime_error);
    EXPECT_EQ(first.Record().gem(), gems);
    // The failure costs that round only; the server still takes a login.
    EXPECT_TRUE(Connect("tablet").IsServed());
}

}  // namespace
}  // namespace Server
