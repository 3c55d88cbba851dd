/*
 * Tests the datagram conversation on its own, then KCPClient against a real UDP socket on the
 * loopback address, and last two queue classes. BadRelay spoils the traffic in each direction, and
 * the conversation has to mend it. EchoPeer returns the pieces it receives, so a message from the
 * client comes back and tries both directions. The peer does nothing by itself: AwaitCount() polls
 * it, steps the world and updates the client until the awaited list is long enough.
 */
#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <random>

#include "engine/world_fixture.h"
#include "net/datagram/kcp_client.h"
#include "support/real_time.h"

namespace {

using Datagram::Conversation;
using testing::ElementsAre;
using namespace std::string_literals;

// One direction of a bad network: it loses a fifth of the datagrams, doubles a fifth, and shuffles them.
class BadRelay {
public:
    void Take(const std::string& datagram) {
        // Fate 0 loses the datagram, 1 doubles it, and 2 to 4 pass it once.
        const auto fate = mRandom() % 5;
        if (fate != 0) mUnderWay.push_back(datagram);
        if (fate == 1) mUnderWay.push_back(datagram);
    }
    // Half of what is under way.
    std::vector<std::string> Release() {
        std::ranges::shuffle(mUnderWay, mRandom);
        // The larger half leaves: of three datagrams one stays and two go, and a single one goes
        // at once. So the relay empties when nothing new comes in.
        const auto half = mUnderWay.begin() + std::ssize(mUnderWay) / 2;
        std::vector<std::string> released(half, mUnderWay.end());
        mUnderWay.erase(half, mUnderWay.end());
        return released;
    }

private:
    std::mt19937 mRandom{7};
    std::vector<std::string> mUnderWay;
};

std::string DistinctBytes(size_t size) {
    // Each step appends the current length times the size, which makes the digits vary along the
    // text. Size 7 gives 0, 7, 14, 28 and 42, joined and cut to 0714284.
    std::string bytes;
    while (bytes.size() < size) bytes += std::to_string(bytes.size() * size);
    return bytes.substr(0, size);
}

TEST(DatagramConversation, KeepsOrderWithSmallWindowsASlowReaderAndAWrappingClock) {
    BadRelay there;
    BadRelay back;
    Conversation sender(9, [&](std::string datagram) {
        EXPECT_LE(datagram.size(), 100u);
        there.Take(datagram);
    });
    Conversation receiver(9, [&](std::string datagram) { back.Take(datagram); });
    for (Conversation* end : {&sender, &receiver}) {
        ASSERT_TRUE(end->SetMtu(100));
        end->SetWindowSizes(16, 8);
    }
    // 1000 bytes need at least ten datagrams of 100, and Send refuses them here; the messages
    // below end at 497 bytes.
    EXPECT_FALSE(sender.Send(std::string(1000, 'x')));

    std::vector<std::string> sent;
    for (size_t size = 0; size < 500; size += 7) ASSERT_TRUE(sender.Send(sent.emplace_back(DistinctBytes(size))));
    std::vector<std::string> received;
    // After 151 steps of 20 the clock passes the top of its 32 bits and goes on at 19, where a
    // plain comparison of two times would give the wrong order.
    uint32_t now = UINT32_MAX - 3000;
    for (int step = 0; step < 50'000; ++step, now += 20) {
        sender.Update(now);
        receiver.Update(now);
        for (const std::string& datagram : there.Release()) EXPECT_TRUE(receiver.Input(datagram));
        for (const std::string& datagram : back.Release()) EXPECT_TRUE(sender.Input(datagram));
        // At most one message is taken every 100 steps, so the 72 messages need over 7000 of the
        // 50,000 steps. The first has size 0, so PeekSize() must report an empty message as
        // present, or it would hold up the rest.
        if (step % 100 == 0 && receiver.PeekSize()) received.push_back(*receiver.Receive());
    }
    EXPECT_EQ(received, sent);
}

TEST(DatagramConversation, ResendsASkippedSegmentBeforeItsTimeAndRefusesWhatIsMalformed) {
    std::vector<std::string> out;
    std::vector<std::string> answers;
    Conversation sender(9, [&](std::string datagram) { out.push_back(datagram); });
    Conversation receiver(9, [&](std::string datagram) { answers.push_back(datagram); });
    Datagram::UdpSocket::Configure(sender);
    for (const char letter : {'a', 'b', 'c'}) ASSERT_TRUE(sender.Send(std::string(1000, letter)));
    sender.Update(0);
    ASSERT_EQ(out.size(), 3u);

    EXPECT_FALSE(receiver.Input(out[0].substr(0, 500)));
    EXPECT_FALSE(Conversation(8, {}).Input(out[0]));
    // The datagram with a is held back, and nothing can be read until it comes, though b and c are
    // there.
    receiver.Input(out[1]);
    receiver.Input(out[2]);
    EXPECT_FALSE(receiver.PeekSize());
    // This update sends the receiver's acknowledgements. They show the sender that a was passed
    // over, so it sends a again as early as time 10; four datagrams in all mean that b and c are
    // not repeated.
    receiver.Update(0);
    sender.Input(answers.at(0));
    sender.Update(10);
    ASSERT_EQ(out.size(), 4u);
    receiver.Input(out[3]);
    EXPECT_EQ(receiver.Receive(), std::string(1000, 'a'));
}

// A server on the loopback address, behind a bad relay each way, that sends every piece back.
class EchoPeer {
public:
    uint16_t Port() const { return mSocket.local_endpoint().port(); }

    void Poll() {
        std::array<char, 2048> buffer;
        // receive_from would block on an empty socket, so it is called just while something waits.
        while (mSocket.available() > 0) {
            const std::string datagram(buffer.data(), mSocket.receive_from(asio::buffer(buffer), mClient));
            // The peer has no id of its own: the first datagram settles it for the peer's whole
            // life.
            if (!mConversation) Join(Conversation::IdOf(datagram));
            mInward.Take(datagram);
        }
        if (!mConversation) return;
        for (const std::string& datagram : mInward.Release()) mConversation->Input(datagram);
        while (const auto piece = mConversation->Receive()) {
            mPieceSizes.push_back(piece->size());
            Send(*piece);
        }
        // Comes after the echoes are queued, so that they can leave in the same round.
        mConversation->Update(Datagram::UdpSocket::Clock());
        for (const std::string& datagram : mOutward.Release()) mSocket.send_to(asio::buffer(datagram), mClient);
    }
    // Needs a conversation, so a datagram must have arrived first.
    void Send(const std::string& piece) { ASSERT_TRUE(mConversation->Send(piece)); }

    std::vector<size_t> mPieceSizes;

private:
    void Join(uint32_t id) {
        mConversation.emplace(id, [this](std::string datagram) { mOutward.Take(datagram); });
        Datagram::UdpSocket::Configure(*mConversation);
    }

    asio::io_context mContext;
    // Port 0 lets the system choose a free port.
    asio::ip::udp::socket mSocket{mContext, {asio::ip::address_v4::loopback(), 0}};
    asio::ip::udp::endpoint mClient;
    BadRelay mInward;
    BadRelay mOutward;
    std::optional<Conversation> mConversation;
};

class DatagramClient : public Engine::WorldTest {
protected:
    DatagramClient() {
        mClient.OnResult = [this](bool isConnected) { mEvents.push_back(isConnected ? "connected" : "failed"); };
        mClient.OnDisconnected = [this] { mEvents.push_back("disconnected"); };
        mClient.OnMsgReceived = [this](const std::string& message) { mMessages.push_back(message); };
    }

    // No idle time passes here.
    void AwaitCount(const std::vector<std::string>& list, size_t count) {
        const auto step = [this] {
            mPeer.Poll();
            Step();
            mClient.Update(0);
        };
        ASSERT_TRUE(Testing::StepUntil([&] { return list.size() >= count; }, step));
    }
    void Connect() {
        mClient.BeginConnect("127.0.0.1", mPeer.Port());
        // Any outcome ends the wait, a failure as much as a success.
        AwaitCount(mEvents, mEvents.size() + 1);
    }

    EchoPeer mPeer;
    KCPClient mClient;
    std::vector<std::string> mEvents;
    std::vector<std::string> mMessages;
};

TEST_F(DatagramClient, MessagesOfEverySizeArriveOnceAndInOrderOverABadNetwork) {
    mClient.Send("dropped");
    Connect();
    std::vector<std::string> sent;
    // Two length bytes go before the text, and the whole is cut into pieces of 1024: 1022 just
    // fills one, 1023 leaves one byte for a second, 2046 fills two. 65535 is the most that two
    // length bytes can hold.
    for (const size_t size : {0, 1022, 1023, 2046, 65535, 1, 0, 65534, 40000, 65535, 3}) {
        mClient.Send(sent.emplace_back(DistinctBytes(size)));
    }
    EXPECT_THROW(mClient.Send(std::string(65536, 'x')), EngineError);
    AwaitCount(mMessages, sent.size());
    // A message delivered twice would stand before this one and upset the comparison.
    mClient.Send(sent.emplace_back("the last"));
    AwaitCount(mMessages, sent.size());

    EXPECT_TRUE(mMessages == sent);
    mPeer.mPieceSizes.resize(6);
    EXPECT_THAT(mPeer.mPieceSizes, ElementsAre(2, 1024, 1024, 1, 1024, 1024));
    EXPECT_THAT(mEvents, ElementsAre("connected"));
}

TEST_F(DatagramClient, APieceThatDoesNotFitItsLengthIsDropped) {
    Connect();
    mClient.Send("hello");
    AwaitCount(mMessages, 1);
    // dc 05 is 1500, low byte first. With 1022 bytes here, 478 are missing, so the next piece of
    // 479 is one too long. The s suffix keeps the zero bytes, at which a plain literal would end.
    const std::string startOf1500 = "\xdc\x05"s + std::string(1022, 'x');
    for (const std::string& piece : {"\x01"s, "\x09\x00xyz"s, startOf1500, std::string(479, 'x'), "\x02\x00ok"s}) {
        mPeer.Send(piece);
    }
    AwaitCount(mMessages, 2);
    EXPECT_THAT(mMessages, ElementsAre("hello", "ok"));
}

TEST_F(DatagramClient, EachAttemptIsReportedOnceAndSilenceEndsTheConnection) {
    mClient.BeginConnect("no address", 1);
    AwaitCount(mEvents, 1);
    mClient.BeginConnect("127.0.0.1", mPeer.Port());
    mClient.Disconnect();
    AwaitCount(mEvents, 2);
    Connect();
    // An attempt on an open connection fails and leaves it open, as the echoes below show.
    Connect();
    EXPECT_THAT(std::exchange(mEvents, {}), ElementsAre("failed", "disconnected", "connected", "failed"));

    for (const char* message : {"still there", "and again"}) {
        // Twice 19.5 is more than the limit of 20, so each echo must have set the idle time back.
        mClient.Update(19.5f);
        mClient.Send(message);
        AwaitCount(mMessages, mMessages.size() + 1);
    }
    EXPECT_THAT(mEvents, testing::IsEmpty());
    mClient.Update(19.5f);
    mClient.Update(0.5f);
    AwaitCount(mEvents, 1);
    Step(5);
    EXPECT_THAT(mEvents, ElementsAre("disconnected"));
    EXPECT_FALSE(mClient.Connected());
}

TEST_F(DatagramClient, TheEndOfTheProgramStopsTheWorkerAndTheSocketsThread) {
    // Linux lists one entry here for each thread of the process.
    const auto threadCount = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    Connect();
    const auto whileConnected = threadCount();
    mWorld.reset();
    // The worker ends the socket's thread as its last step.
    EXPECT_TRUE(Testing::StepUntil([&] { return threadCount() < whileConnected; }, [] {}));
}

TEST(DatagramQueues, KeepTheirOrder) {
    auto queue = Obrim::ConcurrentQueue<int>::InitFromArray(std::array{1, 2});
    EXPECT_EQ(queue.Dequeue(), 1);
    queue.Enqueue(3);
    EXPECT_THAT(queue.CopyToArray(), ElementsAre(2, 3));
    queue.Clear();
    EXPECT_THROW(queue.Peek(), EngineError);

    SwitchQueue<int> batches;
    batches.Push(1);
    // Push() fills one side and Pop() empties the other; Switch() exchanges them. So 2, pushed
    // after the first switch, has to wait for the second.
    EXPECT_TRUE(batches.Empty());
    batches.Switch();
    batches.Push(2);
    EXPECT_EQ(batches.Pop(), 1);
    EXPECT_TRUE(batches.Empty());
    batches.Switch();
    EXPECT_EQ(batches.Pop(), 2);
}

}  // namespace
