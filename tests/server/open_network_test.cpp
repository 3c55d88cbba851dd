// The server as anyone on a network may reach it, from one machine or many.

#include <sys/resource.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <fstream>
#include <thread>

#include "server/link/connection.h"
#include "server/server_fixture.h"
#include "support/child_process.h"
#include "support/long_run.h"
#include "support/server/crowd.h"
#include "support/temp_folder.h"

namespace Server {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::steady_clock;

// The sanitizers make the server several times slower, and keep freed memory aside, so there the figures are looser and
// the memory is not judged.
#ifdef QUELLSTAR_SANITIZED
constexpr double KLoginLimitMs = 5000;
constexpr bool KIsMemoryJudged = false;
#else
constexpr double KLoginLimitMs = 1000;
constexpr bool KIsMemoryJudged = true;
#endif
constexpr const char* KOtherMachine = "127.0.0.2";

// Each connection is a file, of the test's own as well as of the server's.
void RaiseFileLimit(rlim_t needed) {
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    if (limit.rlim_max < needed) GTEST_SKIP() << "the system allows only " << limit.rlim_max << " open files";
    limit.rlim_cur = std::max(limit.rlim_cur, needed);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
}

// The server's own peak of resident memory.
double PeakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// quellstar-server on a folder of the test's own.
class ServedProcess {
public:
    explicit ServedProcess(const std::string& options = {})
        : mProcess("quellstar-server", fmt::format("--port 0 --data-dir '{}' {}", mFolder.Path().string(), options)) {
        const int matched = std::sscanf(mProcess.ReadLine().value().c_str(), "Listening on 127.0.0.1:%hu", &mPort);
        if (matched != 1) throw std::runtime_error("the server did not start");
    }

    uint16_t Port() const { return mPort; }
    pid_t Id() const { return mProcess.Id(); }

private:
    TempFolder mFolder;
    ChildProcess mProcess;
    uint16_t mPort = 0;
};

TEST(ServerOnAnOpenNetwork, OneAddressLocksNobodyElseOut) {
    constexpr int KAttackers = 1000;
    RaiseFileLimit(KAttackers + 256);
    const milliseconds loginTime = IsLongRun() ? seconds(10) : seconds(1);
    const milliseconds attack = IsLongRun() ? seconds(15) : milliseconds(2500);
    const Settings settings{.mLoginTime = loginTime};
    ServerThread server(settings);

    std::vector<Support::FrameSocket> attackers;
    for (int index = 0; index < KAttackers; ++index) attackers.push_back(Support::FrameSocket::Connect(server.Port()));
    std::vector<bool> isAnswered(KAttackers);
    const auto start = steady_clock::now();
    auto nextLogin = start;
    int logins = 0;
    double slowest = 0;
    while (steady_clock::now() - start < attack) {
        for (int index = 0; index < KAttackers; ++index) {
            attackers[index].SendPayload(Messages::PackPayload(Msg::Ping()));
            while (attackers[index].Receive()) isAnswered[index] = true;
        }
        if (steady_clock::now() >= nextLogin) {
            const std::string device = fmt::format("neighbour {}", logins++);
            slowest = std::max(slowest, Support::TimeLogin(server.Port(), device, KOtherMachine));
            nextLogin += milliseconds(500);
        }
        std::this_thread::sleep_for(milliseconds(100));
    }

    EXPECT_LT(slowest, KLoginLimitMs);
    std::cout << fmt::format("{} logins from elsewhere, the slowest in {:.0f} ms\n", logins, slowest);
    // The few that were let in were given up at their time, pings or not.
    EXPECT_GT(std::ranges::count(isAnswered, true), 0);
    EXPECT_LE(std::ranges::count(isAnswered, true), settings.mConnectionsPerAddress);
    EXPECT_TRUE(std::ranges::none_of(attackers, &Support::FrameSocket::IsOpen));
    EXPECT_GE(logins, 4);
    // And the address is welcome again.
    EXPECT_LT(Support::TimeLogin(server.Port(), "returning", "127.0.0.1"), KLoginLimitMs);
}

TEST(ServerOnAnOpenNetwork, ClientsThatNeverReadKeepTheServerSmallAndQuick) {
    const int attackers = IsLongRun() ? 500 : 50;
    constexpr int KRequestsEach = 2000;
    constexpr double KMaxMegabytes = 300;
    RaiseFileLimit(attackers + 256);
    ServedProcess server;

    Msg::TableR table;
    table.set_tablename("string_resource");
    table.set_oldversion(-1);
    std::string requests;
    for (int count = 0; count < KRequestsEach; ++count) requests += Messages::PackFrame(Messages::PackPayload(table));

    // Each logs in as someone new, then asks for a large table again and again, and takes nothing in.
    asio::io_context io;
    std::vector<asio::ip::tcp::socket> sockets;
    for (int index = 0; index < attackers; ++index) {
        asio::ip::tcp::socket& socket = sockets.emplace_back(io, asio::ip::tcp::v4());

        const uint32_t address = asio::ip::make_address_v4("127.1.0.0").to_uint() + static_cast<uint32_t>(index) + 1;
        socket.bind({asio::ip::address_v4(address), 0});
        socket.connect({asio::ip::address_v4::loopback(), server.Port()});
        const std::string login = fmt::format("lurker {}", index);
        std::string opening = Messages::PackFrame(Messages::PackPayload(Support::DeviceLogin(login)));
        opening += Messages::PackFrame(Messages::PackPayload(Msg::RoleInfoR()));
        asio::write(socket, asio::buffer(opening));
        socket.non_blocking(true);
    }
    std::vector<size_t> sent(attackers);
    const auto start = steady_clock::now();
    int logins = 0;
    double slowest = 0;
    while (steady_clock::now() - start < (IsLongRun() ? seconds(20) : seconds(3))) {
        for (int index = 0; index < attackers; ++index) {
            asio::error_code ignored;
            sent[index] += sockets[index].write_some(
                asio::buffer(requests.data() + sent[index], requests.size() - sent[index]), ignored);
        }
        const double took = Support::TimeLogin(server.Port(), fmt::format("newcomer {}", logins++), KOtherMachine);
        slowest = std::max(slowest, took);
        std::this_thread::sleep_for(milliseconds(200));
    }
    EXPECT_LT(slowest, KLoginLimitMs);
    if (KIsMemoryJudged) {
        EXPECT_LT(PeakMegabytes(server.Id()), KMaxMegabytes);
    }
    std::cout << fmt::format("{} logins, the slowest in {:.0f} ms; the server's peak {:.0f} MB\n", logins, slowest,
                             PeakMegabytes(server.Id()));
    EXPECT_LT(Support::TimeLogin(server.Port(), "last", KOtherMachine), KLoginLimitMs);
}

TEST(ServerOnAnOpenNetwork, NewPlayersAreAnsweredQuicklyWhileOthersPlay) {
    const int players = IsLongRun() ? 200 : 40;
    const int changes = IsLongRun() ? 50 : 10;
    RaiseFileLimit(players + 256);
    ServedProcess server;
    const Support::LoadRun run = Support::RunUnderLoad(server.Port(), players, changes);
    EXPECT_EQ(run.mAnswered, players * changes);
    EXPECT_EQ(run.mCut, 0);
    ASSERT_FALSE(run.mLoginMilliseconds.empty());
    EXPECT_LT(std::ranges::max(run.mLoginMilliseconds), KLoginLimitMs);
    std::cout << fmt::format("{} changes a second, {} logins, the slowest in {:.0f} ms\n", run.mChangesPerSecond,
                             run.mLoginMilliseconds.size(), std::ranges::max(run.mLoginMilliseconds));
}

// A connection on the other end of which nobody reads.
class DeafPeer : public testing::Test {
protected:
    DeafPeer() {
        asio::ip::tcp::acceptor acceptor(mIo, {asio::ip::address_v4::loopback(), 0});
        mPeer.set_option(asio::socket_base::receive_buffer_size(16 * 1024));
        mPeer.connect(acceptor.local_endpoint());
        mConnection = std::make_shared<Connection>(acceptor.accept(), mTraffic, steady_clock::now() + seconds(10));
    }

    Traffic mTraffic;
    asio::io_context mIo;
    asio::ip::tcp::socket mPeer{mIo, asio::ip::tcp::v4()};
    std::shared_ptr<Connection> mConnection;
};

TEST_F(DeafPeer, IsCutOffOnceItsAnswersPassAMebibyte) {
    constexpr size_t KMebibyte = 1024 * 1024;
    const std::string answer(32 * 1024, 'a');
    size_t held = 0;
    while (!mConnection->CheckEnded() && held <= 2 * KMebibyte) {
        mConnection->Send(answer);
        held += answer.size();
    }
    EXPECT_GE(held, KMebibyte - answer.size());
    EXPECT_LE(held, KMebibyte + answer.size());
}

TEST_F(DeafPeer, TakesOneAnswerLargerThanTheBound) {
    mConnection->Send(std::string(3 * 1024 * 1024, 'a'));
    EXPECT_FALSE(mConnection->CheckEnded());
}

}  // namespace
}  // namespace Server
