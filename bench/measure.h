#pragma once

#include <SDL_render.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/application.h"

// A benchmark prints lines through Report. Times depend on the machine, so each is given as a ratio to a yardstick
// that is measured in the same run. Any source file of this folder may add some:
//
//     MEASURE(LongList) {
//         Report("scrolling 1,000 rows against 10", Compare(ScrollLongList, ScrollShortList), 1.2);
//     }
#define MEASURE(Name)                         \
    void Measure##Name();                     \
    void Name(benchmark::State& state) {      \
        for (auto _ : state) Measure##Name(); \
    }                                         \
    BENCHMARK(Name)->Iterations(1);           \
    void Measure##Name()

namespace Bench {

// Two medians.
struct Comparison {
    double ours = 0;
    double yardstick = 0;
    std::string unit;

    double Ratio() const { return ours / yardstick; }
};

// Prints one line. A value above its limit makes the program's exit code 1.
void Report(std::string_view what, const Comparison& comparison, std::optional<double> ratioLimit);
void Report(std::string_view what, double value, double limit);
// A term that a figure is made of, with no limit of its own.
void Report(std::string_view what, double value);
bool IsAllWithinLimits();

// The figures of the real game that the output ends with, each as a name and a number.
enum class THeadline {
    EFrameRatioBattle,
    EFrameRatioMain,
    EDrawCalls,
    EListRatio,
    EStartRatio,
    EMemoryRatio,
    EGrowthRatio,
    EIdleRatio,
    EServerWritesPerSecond,
    EServerLoginP99,
    EServerWritesPerSecondOneCommit,
    EServerLoginP99OneCommit,
    EOpenRatio,
    EStartToSharpRatio,
    EStartOverhead,
    ESteadyRasters,
    EFrameRatioSmallBattle,
    EFrameRatioSmallMain,
    EFillLayersBattle,
    EFillLayersMain,
};
// Reports against the headline's limit. Of several values for one headline the worst counts.
void Report(THeadline headline, std::string_view what, const Comparison& comparison);
void Report(THeadline headline, std::string_view what, double value);
void PrintHeadlines();

// The calling thread's own time, which other programs on the machine hardly change.
double ThreadMilliseconds();

// Times the two in turns. `changeSides` runs after each, untimed.
Comparison Compare(
    const std::function<void()>& ours, const std::function<void()>& yardstick, int rounds = 101,
    const std::function<void()>& changeSides = [] {});
// The same for work that times itself, and gives its milliseconds.
Comparison CompareTimed(const std::function<double()>& ours, const std::function<double()>& yardstick, int rounds);

// Something that is measured in a fresh process. Its body calls `reachGoal`, which ends the process on the spot.
class Probe {
public:
    using Body = void (*)(void (*reachGoal)());

    // For variables of static storage.
    Probe(std::string name, Body body);

    const std::string& Name() const { return mName; }
    // In the fresh process.
    [[noreturn]] static void Run(const std::string& name);

private:
    std::string mName;
};

inline constexpr std::string_view KProbeOption = "--probe";

// What a probe that has run in a fresh process tells.
struct ProbeAnswer {
    double peakMegabytes;
    // From the start of the process until its body reached the goal. The time that the system then takes to tear the
    // process down is not counted.
    double milliseconds;
    // What its body told before reaching the goal.
    double figure;
};
// Gives the probe's parent a number along with the goal. In the fresh process.
void TellFromProbe(double figure);
ProbeAnswer RunInFreshProcess(const Probe& probe);
// Makes the game that is made next open the audio device, as the program does that a player starts. The benchmark's
// audio driver plays to nowhere, in real time.
void HearAsAPlayer();
// Bare SDL until its first frame, in a program that loads nothing else: the yardstick of a start and of memory.
ProbeAnswer RunBareWindow();
inline constexpr const char* KBareWindowProgram = "quellstar-bare-window";
// The probe's time to its goal against that of the bare window, each in fresh processes, in turns.
Comparison CompareStartWithBareWindow(const Probe& probe, int rounds);

// A whole frame of a windowed application. It ends by reading a pixel back, which waits for the drawing.
void RunFrame(Engine::Application& application);
void ReadOnePixel(SDL_Renderer* renderer);

// Bare SDL making the draw calls of the application's last frame, and whole frames against that.
void ReplayFrame(Engine::Application& application);
Comparison CompareWithReplay(Engine::Application& application);
int DrawCallCount(Engine::Application& application);
// The pixels that the application's last frame blended, over those of its screen.
double FillLayers(Engine::Application& application);

}  // namespace Bench
