// The start as a player times it: until the art is sharp, and until a returning player's main screen takes taps.

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "app/game.h"
#include "framework/scenes/director.h"
#include "measure.h"
#include "support/driver/game_driver.h"

namespace Bench {
namespace {

using Engine::Application;
using Clock = std::chrono::steady_clock;

// Where the returning player's saves are, for the probe.
constexpr const char* KPlayerFolderVariable = "QUELLSTAR_BENCH_PLAYER";

// The waits and animations that the road from launch to the main screen is made of: the start scene's pause, and for
// the login scene and then the main scene a fade out and in, the pause after the load, and a frame at the end of each
// of the three phases; last the full login bar.
constexpr double KStartScenePause = 0.5;
constexpr double KFadeDuration = 0.4;
constexpr double KPauseAfterLoad = 0.1;
constexpr double KFramesOfAChange = 3;
constexpr double KFullBarTime = 0.2;
constexpr double KPrescribedSeconds =
    KStartScenePause + 2 * (2 * KFadeDuration + KPauseAfterLoad + KFramesOfAChange / Time::KFramesPerSecond) +
    KFullBarTime;

// The game's own frame loop, until the frame just presented fulfils the goal.
void PlayUntil(Application& application, const std::function<bool()>& goal) {
    const auto frameTime =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / Time::KFramesPerSecond));
    Clock::time_point lastStart = Clock::now();
    Clock::time_point due = lastStart;
    for (bool isFirst = true;; isFirst = false) {
        const Clock::time_point start = Clock::now();
        application.Step(isFirst ? Time::KFrameTime : std::chrono::duration<float>(start - lastStart).count());
        ReadOnePixel(application.GetWindow().GetRenderer().Target());
        if (goal()) return;
        lastStart = start;
        due = std::max(due + frameTime, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

bool IsAllSharp(Application& application) {
    Engine::RenderResources& resources = application.GetWindow().GetRenderer().Resources();
    return !resources.drawList.Calls().empty() && resources.sprites.StandInsOfFrame() == 0;
}

const Probe KSharpStart("game-sharp-start", [](void (*reachGoal)()) {
    Application application({});
    HearAsAPlayer();
    const Game game(application.GetWorld(), {});
    PlayUntil(application, [&] { return IsAllSharp(application); });
    reachGoal();
});

const Probe KReturningStart("returning-start", [](void (*reachGoal)()) {
    Engine::SetPrivateFolder(std::getenv(KPlayerFolderVariable));
    Application application({});
    HearAsAPlayer();
    const Game game(application.GetWorld(), {});
    PlayUntil(application, [] {
        const Obrim::Director& director = Obrim::Director::Instance();
        // The login screen stays over the main screen until the main scene has entered.
        return director.IsRunning(Obrim::SceneType::EScene_Main) && !director.IsLoading() &&
               !Node::FindInScene("LoginSceneUI");
    });
    reachGoal();
});

MEASURE(StartToSharp) {
    constexpr int KRounds = 15;
    Report(THeadline::EStartToSharpRatio, "start to the first frame with all art sharp, against a bare SDL window",
           CompareStartWithBareWindow(KSharpStart, KRounds));
}

MEASURE(ReturningStart) {
    constexpr int KRounds = 5;
    const TempFolder folder;
    {
        Testing::GameDriver player(Testing::DriverOptions{.dataDir = folder.Path()});
        player.StartVeteran();
    }
    setenv(KPlayerFolderVariable, folder.Path().c_str(), 1);
    std::vector<double> seconds;
    for (int round = 0; round < KRounds; ++round)
        seconds.push_back(RunInFreshProcess(KReturningStart).milliseconds / 1e3);
    std::ranges::sort(seconds);
    const double median = seconds[seconds.size() / 2];
    Report("a returning player's launch to the main screen taking taps, in s", median);
    Report("of which waits and animations that the road is made of, in s", KPrescribedSeconds);
    Report(THeadline::EStartOverhead, "the rest, in s", median - KPrescribedSeconds);
}

}  // namespace
}  // namespace Bench
