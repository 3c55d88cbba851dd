/*
 * Checks what the login screen says while the server cannot be used, and that the game recovers
 * without help from the player. Each Outage pairs a way to break the proxy with the way to mend
 * it, and the parameterised test runs once for each pair. The last test is the counterpart, in
 * which nothing is broken and the line must stay away.
 */
#include "framework/scenes/director.h"
#include "support/game_test.h"
#include "support/server/veteran.h"

namespace {

using Obrim::SceneType;

constexpr char KOutOfReach[] = "Cannot reach the server. Trying again…";

// How the server fails the first login, and how it comes back.
struct Outage {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* mName;
    std::function<void(Support::FaultProxy&)> mBreak;
    std::function<void(Support::FaultProxy&)> mMend;
};

class LoginScreenTest : public Testing::GameTest, public testing::WithParamInterface<Outage> {};
using LoginScreen = Testing::GameTest;

bool IsLoggingInOnTheLoginScreen() {
    // There may be no role yet early in the start, so the pointer is tested before it is used.
    const Ref<XRole> role = XRole::Existing();
    return role && role->IsLoggingIn() && Obrim::Director::Instance().IsRunning(SceneType::EScene_Login);
}

// The line stays through the retries, which go on as before, and goes with the login that succeeds.
TEST_P(LoginScreenTest, TellsThePlayerWithinFiveSecondsThatTheServerIsOutOfReach) {
    // With a veteran's record the login ends in the main scene, as checked last; a new player
    // would land in a battle.
    GameServer().InstallPlayer(DeviceId(), Support::VeteranRecord());
    AcceptPrivacyStatement();
    GetParam().mBreak(Proxy());
    Until(IsLoggingInOnTheLoginScreen);
    // The clock starts once the login is under way, so the time spent on starting up does not
    // count towards the five seconds.
    const double start = Time::Now();
    Until(KOutOfReach);
    EXPECT_LE(Time::Now() - start, 5);

    // Looks once a second, so a line that vanished between retries could be noticed; the second is
    // printed on failure.
    for (int second = 0; second < 10; ++second) {
        Wait(1);
        EXPECT_TRUE(Sees(KOutOfReach)) << second;
    }
    EXPECT_TRUE(Obrim::Director::Instance().IsRunning(SceneType::EScene_Login));

    GetParam().mMend(Proxy());
    Until([] { return Role().mIsLoginSuccess; });
    // Success is a flag on the role; one more frame lets the screen follow it.
    Frame();
    EXPECT_TRUE(Sees("Version:*"));
    EXPECT_FALSE(Sees(KOutOfReach));
    UntilInGame();
    EXPECT_TRUE(Obrim::Director::Instance().IsRunning(SceneType::EScene_Main));
}

INSTANTIATE_TEST_SUITE_P(, LoginScreenTest,
                         testing::Values(Outage{"Unreachable", [](auto& proxy) { proxy.SetReachable(false); },
                                                [](auto& proxy) { proxy.SetReachable(true); }},
                                         Outage{"Silent", [](auto& proxy) { proxy.SetStalled(true); },
                                                [](auto& proxy) { proxy.SetStalled(false); }},
                                         Outage{"StalledInAFrame",
                                                [](auto& proxy) { proxy.StallInside(Msg::TheVersionCheckA); },
                                                [](auto& proxy) { proxy.SetStalled(false); }}),
                         [](const testing::TestParamInfo<Outage>& info) { return std::string(info.param.mName); });

TEST_F(LoginScreen, AHealthyLoginNeverShowsTheOutOfReachLine) {
    AcceptPrivacyStatement();
    Until(IsLoggingInOnTheLoginScreen);
    Until([&] {
        // Checked inside the condition, so each poll looks for the line, not just the last one.
        EXPECT_FALSE(Sees(KOutOfReach));
        return Role().mIsLoginSuccess;
    });
}

}  // namespace
