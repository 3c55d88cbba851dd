#include <SDL.h>

#include <ctime>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/graphics/renderer/renderer.h"
#include "engine/platform/window.h"
#include "measure.h"

namespace Bench {
namespace {

using Engine::Application;

// 35 balls, 300 particles, 40 labels and 2,000 inactive nodes, once its particles fly and its art is rasterised.
void OpenBusyScene(Application& application) {
    application.GetWorld().LoadScene("Busy");
    for (int frame = 0; frame < 2 * Time::KFramesPerSecond; ++frame) application.GetWorld().Step(Time::KFrameTime);
    application.Capture();
}

// All of a frame but the work of SDL, which would drown out the rest.
void RunFrameWithoutSubmitting(Application& application) {
    application.Step();
    application.GetWindow().GetRenderer().Gather();
}

const Probe KGameStart("game-start", [](void (*reachGoal)()) {
    Application application({});
    const Game game(application.GetWorld(), {});
    RunFrame(application);
    reachGoal();
});

const Probe KBareStart("bare-start", [](void (*reachGoal)()) {
    const glm::ivec2 size = Screen::KDefaultSize;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, size.x, size.y, 0), -1, 0);
    if (!renderer) return;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    ReadOnePixel(renderer);
    reachGoal();
});

MEASURE(Start) {
    const ProcessComparison start = CompareProcesses(KGameStart, KBareStart);
    Report("start to first frame, against a bare SDL window", start.time, 1.5);
    Report("peak memory by then, against a bare SDL window", start.peakMemory, std::nullopt);
}

MEASURE(BusyFrame) {
    Application application({});
    OpenBusyScene(application);
    Report("busy frame, against bare SDL replaying its draw calls", CompareWithReplay(application), 1.25);
    Report("draw calls of that frame", DrawCallCount(application), 40);
}

// Inactive nodes cost nothing: with their holder switched off the frame cannot even reach them.
MEASURE(IdleWork) {
    Application application({.isHeadless = true});
    OpenBusyScene(application);
    constexpr int KManyRounds = 501;
    const auto frame = [&] { RunFrameWithoutSubmitting(application); };

    const Ref<Node> holder = Node::FindInScene("Canvas/Inactive");
    const auto switchHolder = [&] { holder->SetActive(!holder->IsActive()); };
    Report("engine's own work with 2,000 inactive nodes, against none",
           Compare(frame, frame, KManyRounds, switchHolder), 1.1);

    const auto labels = application.GetWorld().FindAll<Text>();
    const auto frameWithNewTexts = [&] {
        for (const Ref<Text>& label : labels) label->SetText(std::to_string(Time::FrameCount() * 1000));
        frame();
    };
    Report("the same with texts unchanged, against all changed", Compare(frame, frameWithNewTexts, KManyRounds), 1);
}

MEASURE(Sleep) {
    constexpr float KSeconds = 2;
    Application application({});
    application.GetWorld().LoadScene("Still");
    application.Capture();
    Timer::After(KSeconds, Device::Quit);

    const auto cpuMilliseconds = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double before = cpuMilliseconds();
    application.Run();
    Report("main thread at work on a still screen, against the clock",
           {cpuMilliseconds() - before, KSeconds * 1e3, "ms"}, 0.25);
}

}  // namespace
}  // namespace Bench
