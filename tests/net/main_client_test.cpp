/*
 * Plays a player's requests through a proxy that can delay, garble, lose or cut off messages
 * between the game and the server. A waiting request locks the screen, and its reply reports how
 * it ended: success, lost or not sent, which mSpy records. Wait() passes game time, so time limits
 * are tried just before and just after they fall due. Further tests watch the pings, the watchdog
 * that logs in again, and how the game copes with random bytes and a flood of pushes.
 */
#include <chrono>
#include <random>

#include "framework/scenes/scene_hub.h"
#include "player/player_test.h"
#include "ui/widgets/rotating.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ExchangeTest : public PlayerTest {
protected:
    void SetUp() override { StartVeteran(); }

    // Looked up afresh at each call, because a scene change replaces the nodes that an earlier
    // result points to.
    static Ref<Rotating> Spinner() { return Node::FindInScene("Canvas")->Find("Rotating")->Get<Rotating>(); }
};

TEST_F(ExchangeTest, ASlowAnswerBlocksTapsAtOnceAndShowsTheSpinnerAfterHalfASecond) {
    int taps = 0;
    const Ref<Node> button = Engine::Instantiate("Shared/Button", Node::FindInScene("Canvas"));
    button->Get<Button>()->mOnClick.Add(this, [&] { ++taps; });
    const Vec2 middle = Screen::Size() / 2.0f;

    Proxy().Delay(Msg::TheMailListA);
    Role().ReqMailList(mSpy);
    Tap(middle);
    Wait(0.4f);
    EXPECT_FALSE(Spinner()->GetRotateIconShow());
    // Together 0.55 seconds, just past the half second.
    Wait(0.15f);
    EXPECT_TRUE(Spinner()->GetRotateIconShow());
    Tap(middle);
    EXPECT_EQ(taps, 0);

    Proxy().ReleaseDelayed();
    EXPECT_EQ(End(), "success");
    Tap(middle);
    EXPECT_EQ(taps, 1);
}

TEST_F(ExchangeTest, EveryEndWithoutAnAnswerIsReportedAndGivesItsLockBack) {
    Proxy().Garble(Msg::TheMailListA);
    Role().ReqMailList(mSpy);
    EXPECT_EQ(End(), "lost");

    Proxy().Lose(Msg::TheMailListR);
    ReplySpy superseded;
    Role().ReqMailList(superseded);
    // The same request again while the first still waits: the first is given up as lost, and the
    // second succeeds on the same connection.
    Role().ReqMailList(mSpy);
    EXPECT_EQ(End(), "success");
    EXPECT_EQ(superseded.Take(), "lost");
    EXPECT_THAT(mLog.Take(), Contains(HasSubstr("Repeat Request")));
    EXPECT_EQ(Proxy().ConnectionCount(), 1);

    Proxy().CutAt(Msg::TheMailListA);
    Role().ReqMailList(mSpy);
    EXPECT_EQ(End(), "lost");
    EXPECT_EQ(Proxy().ConnectionCount(), 2);

    MainClient::instance()->Disconnect();
    Role().ReqMailList(mSpy);
    // No frame passes before this, so the refusal is reported within the call itself.
    EXPECT_EQ(mSpy.Take(), "not sent");
    EXPECT_THAT(mLog.Take(), ElementsAre("Try DoRequest when disconnected"));
}

// An answer that is long in coming keeps the server within reach for as long as its bytes keep coming.
TEST_F(ExchangeTest, TheServerIsOutOfReachWhenAnAnswerOrTheRestOfAFrameKeepsAwayForFourSeconds) {
    const MainClient& client = *MainClient::instance();
    // Also the pongs wait, which would otherwise come between the bytes below.
    Proxy().SetStalled(true);
    Role().ReqMailList(mSpy);
    Wait(3.9f);
    EXPECT_FALSE(client.IsOutOfReach());
    Wait(0.2f);
    EXPECT_TRUE(client.IsOutOfReach());

    Msg::Pong pong;
    // This value takes six varint bytes, so the frame has at least 13 bytes: four of length, two
    // of id, one of tag and these six. Sent one a second, they take far longer than the four
    // seconds allowed for silence.
    pong.set_sendtime(int64_t{1} << 40);
    const std::string frame = Messages::PackFrame(Packer::PackMsg(pong));
    for (size_t sent = 0; sent + 1 < frame.size(); ++sent) {
        Proxy().SendBytesToClients(frame.substr(sent, 1));
        Wait(1);
        EXPECT_FALSE(client.IsOutOfReach()) << sent;
    }
    // The loop ended with a second of silence, so this makes 4.1.
    Wait(3.1f);
    EXPECT_TRUE(client.IsOutOfReach());

    // The frame has to be completed, or the first bytes of the waiting answer would be taken for
    // its rest.
    Proxy().SendBytesToClients(frame.substr(frame.size() - 1));
    Proxy().SetStalled(false);
    EXPECT_EQ(End(), "success");
    EXPECT_FALSE(client.IsOutOfReach());
}

TEST_F(ExchangeTest, ARequestMayBeMadeAgainFromItsOwnReply) {
    // The first request must be over before its reply runs; otherwise the second would count as a
    // repeat and leave a line in the log.
    Role().ReqSupporterList([&] { Role().ReqSupporterList(mSpy); });
    EXPECT_EQ(End(), "success");
    EXPECT_THAT(mLog.Take(), testing::IsEmpty());
}

TEST_F(ExchangeTest, AnAnswerThatComesTwiceIsAppliedOnce) {
    // The handler sends one copy itself, and the proxy then passes on the original.
    Proxy().Rewrite<Msg::OpenChestA>([&](Msg::OpenChestA& answer) { Proxy().SendToClients(answer); });
    Role().ReqOpenChest(301, mSpy);
    EXPECT_EQ(End(), "success");
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(ExchangeTest, TheWatchdogLogsInAgainThirtySecondsAfterTheLatestLock) {
    Proxy().Lose(Msg::TheMailListA);
    Role().ReqMailList(mSpy);
    Wait(20);
    Role().ReqSupporterList();
    // Now 49.8 seconds have passed since the first lock but 29.8 since the latest, and nothing has
    // happened yet.
    Wait(29.8f);
    EXPECT_EQ(Proxy().ConnectionCount(), 1);

    Wait(0.4f);
    EXPECT_EQ(End(), "lost");
    EXPECT_EQ(Proxy().ConnectionCount(), 2);
    EXPECT_TRUE(Role().mIsLoginSuccess && MainClient::instance()->Connected());
}

TEST_F(ExchangeTest, ALockFromBeforeASceneChangeNeitherBlocksNorReleasesAnything) {
    Proxy().Delay(Msg::TheMailListA);
    Role().ReqMailList(mSpy);
    Obrim::SceneHub::Instance().GotoMain(Obrim::TransitionType::Null);
    Wait(1);
    EXPECT_FALSE(Spinner()->GetNode().IsActive());

    // The late answer belongs to a lock of the scene that is gone, so the depth must stay at 1 for
    // this one.
    const ScreenLock newer(1);
    Proxy().ReleaseDelayed();
    Wait(0.2f);
    EXPECT_EQ(mSpy.Take(), "success");
    EXPECT_EQ(LockDepth(), 1);
}

TEST_F(ExchangeTest, PingsEveryTwoSecondsAndMeasuresTheRoundTrip) {
    Proxy().Seen().Clear();
    Proxy().Delay(Msg::ThePong);
    Until([&] { return !Proxy().Seen().All<Msg::Ping>().empty(); });
    Wait(1);
    Proxy().ReleaseDelayed();
    Frame();
    // The second for which the pong was held back, plus a few frames around it.
    EXPECT_NEAR(MainClient::instance()->Ping, 1067, 40);

    // About 2.5 seconds after the first ping: time for the second, too early for a third.
    Wait(1.5f);
    const std::vector<Msg::Ping> pings = Proxy().Seen().All<Msg::Ping>();
    ASSERT_EQ(pings.size(), 2u);
    EXPECT_NEAR(pings[1].sendtime() - pings[0].sendtime(), 2000, 40);
}

TEST_F(ExchangeTest, RandomFramesAndBytesDoNoHarm) {
    std::mt19937 random(7);
    for (int frame = 0; frame < 100; ++frame) {
        for (int message = 0; message < 50; ++message) {
            // Ids run from 0 to 179, past the last known one, 171. The cut further down to 0 to 15
            // bytes also leaves payloads too short for an id.
            std::string payload = {static_cast<char>(random() % 180), '\0'};
            // Small bytes are often valid tags and lengths.
            for (int left = random() % 12; left > 0; --left) payload += static_cast<char>(random() % 27);
            Proxy().SendBytesToClients(Messages::PackFrame(payload.substr(0, random() % 16)));
        }
        Frame();
    }
    // Four ff bytes announce a length of over four billion, which breaks the stream, so the game
    // has to get back in before the last request.
    Proxy().SendBytesToClients("\xff\xff\xff\xff and so on");
    Frame();
    UntilInGame();
    Role().ReqMailList(mSpy);
    EXPECT_EQ(End(), "success");
}

// Each new friend is compared with all those held, so a flood of them takes long to handle.
TEST_F(ExchangeTest, AFloodOfPushesDoesNotHoldTheFramesUp) {
    for (int id = 1000; id < 11'000; ++id) {
        Msg::NewFriendNotify push;
        push.mutable_newfriend()->set_id(id);
        Proxy().SendToClients(push);
    }
    std::chrono::duration<double> longest{};
    for (int frame = 0; frame < 30; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        Frame();
        longest = std::max<std::chrono::duration<double>>(longest, std::chrono::steady_clock::now() - start);
    }
    // Measured in real time, not game time. The count after it makes sure that the frames were not
    // quick merely because the pushes were left lying.
    EXPECT_LT(longest.count(), 0.5);
    EXPECT_GT(Role().RoleBriefInfoArry().size(), 30u);
}

TEST_F(ExchangeTest, ClosingDuringARequestEndsItWithoutAWord) {
    Proxy().Lose(Msg::TheMailListA);
    Role().ReqMailList(mSpy);
    Frame();
    Close();
    EXPECT_EQ(mSpy.Take(), "");
}

}  // namespace
