/*
 * Tests TCPClientEx against a listener on the loopback address, within a single thread. The
 * fixture records results, losses and payloads from the client's callbacks, and PumpUntil() calls
 * Update(0) until a condition holds, so network work goes on while the client's own clock stands
 * still. Time limits are reached by passing seconds to Update() directly. Connect() gives the test
 * the server's end of the connection, through which it sends whole frames or loose bytes. A last
 * test covers the reading of server addresses.
 */
#include "net/tcp_client_ex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <thread>

#include "framework/util/server_address.h"
#include "net/packer.h"
#include "support/error_log.h"
#include "support/server/frame_socket.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class TcpClientTest : public testing::Test {
protected:
    TcpClientTest() {
        mClient->OnResult = [this](bool isConnected) { mResults.push_back(isConnected); };
        mClient->OnDisconnected = [this] { ++mLosses; };
        mClient->OnMsgReceived = [this](const std::string& payload) { mPayloads.push_back(payload); };
    }

    // Pumps, without any game time passing.
    void PumpUntil(const std::function<bool()>& condition) {
        // Real time limits the wait. A failed ASSERT leaves just this function, and the test goes
        // on to its own checks.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!condition()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            mClient->Update(0);
            std::this_thread::yield();
        }
    }

    // mResults must be empty beforehand, or the wait would end before this attempt has an outcome.
    void Attempt() {
        mClient->BeginConnect("127.0.0.1", mListener.Port());
        PumpUntil([&] { return !mResults.empty(); });
    }

    Support::FrameSocket Connect() {
        Attempt();
        return mListener.AwaitClient();
    }

    ErrorLog mLog;
    Support::FrameListener mListener;
    std::shared_ptr<TCPClientEx> mClient = std::make_shared<TCPClientEx>();
    std::vector<bool> mResults;
    std::vector<std::string> mPayloads;
    int mLosses = 0;
};

TEST_F(TcpClientTest, CutsFramesHoweverTheStreamIsSplit) {
    Support::FrameSocket peer = Connect();
    const std::string stream = Messages::PackFrame("first") + Messages::PackFrame("x") + Messages::PackFrame("");
    // One connection serves all the splits, so after each round the client must stand exactly at a
    // frame border. The first and the last split send everything in one part.
    for (size_t split = 0; split <= stream.size(); ++split) {
        mPayloads.clear();
        peer.SendBytes(stream.substr(0, split));
        // Lets the client take in the first part before the second is sent.
        mClient->Update(0);
        peer.SendBytes(stream.substr(split));
        PumpUntil([&] { return mPayloads.size() >= 3; });
        EXPECT_THAT(mPayloads, ElementsAre("first", "x", "")) << "split at " << split;
    }
    EXPECT_THAT(mResults, ElementsAre(true));
}

TEST_F(TcpClientTest, FramesLargerThanTheSocketsBuffersPassWholeInBothDirections) {
    Support::FrameSocket peer = Connect();
    // 3 MiB, and both ends share this thread: if either waited for the other inside a send, the
    // test would hang. The loop serves them in turn instead.
    const std::string large(3 << 20, 'q');
    mClient->Send(large);
    mClient->Send("after");
    peer.SendPayload(large);

    std::vector<std::string> received;
    PumpUntil([&] {
        if (auto payload = peer.Receive()) received.push_back(*payload);
        return received.size() == 2 && mPayloads.size() == 1;
    });
    EXPECT_TRUE(received == std::vector<std::string>({large, "after"}));
    EXPECT_TRUE(mPayloads.at(0) == large);
}

TEST_F(TcpClientTest, AHugeAnnouncedLengthEndsTheConnection) {
    Support::FrameSocket peer = Connect();
    // Read low byte first, the length is 16,777,217, one more than 16 MiB. The explicit size of 4
    // keeps the zero bytes, at which a plain literal would end. The frame before it must still be
    // delivered.
    peer.SendBytes(Messages::PackFrame("last") + std::string("\x01\x00\x00\x01", 4));
    PumpUntil([&] { return mLosses > 0; });
    EXPECT_THAT(mPayloads, ElementsAre("last"));
    EXPECT_FALSE(mClient->Connected());
    EXPECT_EQ(mLog.Take().size(), 1u);
}

TEST_F(TcpClientTest, AnUnreadablePayloadDoesNotStopThoseBehindIt) {
    Support::FrameSocket peer = Connect();
    std::vector<Msg::MsgType> types;
    // A payload of one byte is too short for a type id, so UnpackMsgType throws before anything is
    // added to the list. The client must catch that, log it once and go on to the next frame.
    mClient->OnMsgReceived = [&](const std::string& payload) { types.push_back(Packer::UnpackMsgType(payload)); };
    peer.SendBytes(Messages::PackFrame("!") + Messages::PackFrame(Packer::PackMsg(Msg::Pong())));
    PumpUntil([&] { return !types.empty(); });
    EXPECT_THAT(types, ElementsAre(Msg::ThePong));
    EXPECT_EQ(mLog.Take().size(), 1u);
}

TEST_F(TcpClientTest, SilenceEndsTheConnectionAfterTwoMinutes) {
    // Time before the connection must not count towards its silence.
    mClient->Update(500);
    Support::FrameSocket peer = Connect();
    mClient->Update(119);
    peer.SendPayload("alive");
    PumpUntil([&] { return !mPayloads.empty(); });
    // 119 and 119 are more than 120, so the payload in between must have started the count again.
    mClient->Update(119);
    EXPECT_EQ(mLosses, 0);

    mClient->Update(1);
    // A connection that is already lost must not be reported a second time.
    mClient->Update(500);
    EXPECT_EQ(mLosses, 1);
    EXPECT_THAT(mLog.Take(), ElementsAre("Disconnect cause timeout120"));
}

// Silence between frames is no stall, and every byte of a frame under way starts the count afresh.
TEST_F(TcpClientTest, AFrameUnderWayCountsTheTimeThatBringsNothingNew) {
    Support::FrameSocket peer = Connect();
    const std::string frame = Messages::PackFrame("a slow answer");
    mClient->Update(3);
    EXPECT_FALSE(mClient->IsInsideFrame());
    EXPECT_EQ(mClient->StalledFor(), 0);

    // Three bytes are not even a whole length, yet they count as being inside a frame.
    peer.SendBytes(frame.substr(0, 3));
    PumpUntil([&] { return mClient->IsInsideFrame(); });
    mClient->Update(2);
    mClient->Update(2);
    EXPECT_EQ(mClient->StalledFor(), 4);

    // These five bytes complete the length and bring four of the 13 bytes of text; no payload
    // comes out, but the count goes back to zero.
    peer.SendBytes(frame.substr(3, 5));
    PumpUntil([&] { return mClient->StalledFor() == 0; });
    mClient->Update(1);
    EXPECT_EQ(mClient->StalledFor(), 1);

    peer.SendBytes(frame.substr(8));
    PumpUntil([&] { return !mPayloads.empty(); });
    EXPECT_FALSE(mClient->IsInsideFrame());
    EXPECT_EQ(mClient->StalledFor(), 0);
    EXPECT_EQ(mLosses, 0);
}

TEST_F(TcpClientTest, AClosedPeerComesToLightByAWriteAndTheOwnerMayDropTheObjectThen) {
    Connect().Close();
    mClient->OnDisconnected = [this] {
        // This callback is stored in the very object it lets go of, and it still has to count the
        // loss. So the client must keep itself alive until the callback returns.
        mClient = nullptr;
        ++mLosses;
    };
    // A write to a closed peer can succeed at first, until the peer's refusal comes back, hence
    // the repeated tries. Update() is not called, so the loss has to come out of Send() itself.
    for (int writes = 0; mClient && writes < 1000; ++writes) {
        mClient->Send("anybody there?");
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(mLosses, 1);
}

TEST_F(TcpClientTest, AFailedAttemptIsReportedOnceAndWritesAreDropped) {
    // With nobody listening the attempt is refused. It yields one false result and no loss, as
    // there was no connection to lose.
    mListener.SetListening(false);
    Attempt();
    mClient->Send("lost");
    mClient->Update(500);
    EXPECT_THAT(mResults, ElementsAre(false));
    EXPECT_EQ(mLosses, 0);
    EXPECT_THAT(mLog.Take(), IsEmpty());
}

// Parallel runs take free ports all the time, and one of them must not take this one while it is down.
TEST_F(TcpClientTest, AListenerThatStopsKeepsItsPortForItsReturn) {
    mListener.SetListening(false);
    asio::io_context context;
    asio::ip::tcp::acceptor other(context, asio::ip::tcp::v4());
    asio::error_code error;
    // Taking the same port must fail even though the listener accepts no one at this moment.
    other.bind({asio::ip::address_v4::loopback(), mListener.Port()}, error);
    EXPECT_EQ(error, asio::error::address_in_use);

    mListener.SetListening(true);
    Attempt();
    EXPECT_THAT(mResults, ElementsAre(true));
}

TEST_F(TcpClientTest, ASecondAttemptOnAnOpenConnectionFailsAndLeavesItOpen) {
    Support::FrameSocket peer = Connect();
    mClient->BeginConnect("127.0.0.1", mListener.Port());
    // The failure is reported by an update, not within BeginConnect, and the second update would
    // bring out a duplicate.
    mClient->Update(0);
    mClient->Update(0);
    EXPECT_THAT(mResults, ElementsAre(true, false));

    peer.SendPayload("still here");
    PumpUntil([&] { return !mPayloads.empty(); });
    EXPECT_TRUE(mClient->Connected());
    EXPECT_EQ(mLosses, 0);
}

TEST(ServerAddressTest, ReadsHostsAndPorts) {
    // Without a port 25120 is used. A bare "::1" is a host as a whole, so a port behind such an
    // address needs the brackets. Ports run from 1 to 65535, and a missing host, a missing port or
    // trailing characters refuse the whole text.
    const std::pair<const char*, std::optional<ServerAddress>> cases[] = {
        {"play.example", ServerAddress{"play.example", 25120}},
        {"10.0.0.2:65535", ServerAddress{"10.0.0.2", 65535}},
        {"::1", ServerAddress{"::1", 25120}},
        {"[::1]:40000", ServerAddress{"::1", 40000}},
        {"", std::nullopt},
        {":80", std::nullopt},
        {"host:", std::nullopt},
        {"host:0", std::nullopt},
        {"host:65536", std::nullopt},
        {"host:80x", std::nullopt},
    };
    for (const auto& [text, address] : cases) EXPECT_EQ(ServerAddress::Parse(text), address) << text;
}

}  // namespace
