/*
 * Turns measured figures into printed lines, checks them against limits and runs probes in child
 * processes. The Report overloads end in PrintLine, which lowers one shared flag on a value above
 * its limit, and those that take a headline also store the figure for PrintHeadlines. Probes
 * register under their names before main begins. RunInFreshProcess then starts this same program
 * again with a probe's name, and Probe::Run answers there with two numbers on standard output,
 * which RunAnswering reads. The shared state has no lock.
 */
#include "measure.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/graphics/renderer/renderer.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace Bench {
namespace {

struct Headline {
    std::string_view name;
    double limit;
};

// Finite values pass this limit, so such a headline is still printed with a verdict and never
// fails the run.
constexpr double KNoLimit = std::numeric_limits<double>::infinity();

// Each THeadline needs an entry here, because reporting and printing look it up with at(), which
// throws for a missing key.
const std::map<THeadline, Headline> KHeadlines{
    {THeadline::EFrameRatioBattle, {"frame_ratio_battle", 1.25}},
    {THeadline::EFrameRatioMain, {"frame_ratio_main", 1.25}},
    {THeadline::EDrawCalls, {"draw_calls", 40}},
    {THeadline::EListRatio, {"list_ratio", 1.2}},
    {THeadline::EStartRatio, {"start_ratio", 1.5}},
    {THeadline::EMemoryRatio, {"memory_ratio", 2}},
    {THeadline::EGrowthRatio, {"growth_ratio", 1.05}},
    {THeadline::EIdleRatio, {"idle_ratio", 2}},
    // More writes are better, and the one-commit figures are only the comparison: these have no limit.
    {THeadline::EServerWritesPerSecond, {"server_writes_per_s", KNoLimit}},
    {THeadline::EServerLoginP99, {"server_login_p99_ms", 1000}},
    {THeadline::EServerWritesPerSecondOneCommit, {"server_writes_per_s_one_commit", KNoLimit}},
    {THeadline::EServerLoginP99OneCommit, {"server_login_p99_ms_one_commit", KNoLimit}},
    {THeadline::EOpenRatio, {"open_ratio", 1}},
    {THeadline::EStartToSharpRatio, {"start_to_sharp_ratio", 1.5}},
    {THeadline::EStartOverhead, {"start_overhead_s", 0.3}},
    {THeadline::ESteadyRasters, {"steady_rasters", 0}},
    {THeadline::EFrameRatioSmallBattle, {"frame_ratio_small_battle", 1.5}},
    {THeadline::EFrameRatioSmallMain, {"frame_ratio_small_main", 1.5}},
    {THeadline::EFillLayersBattle, {"fill_layers_battle", 2.5}},
    {THeadline::EFillLayersMain, {"fill_layers_main", 2}},
};

// Only ever goes from true to false, so one figure above its limit decides the exit code whatever
// follows.
bool sIsAllWithinLimits = true;
// Set in the probe's own process and printed when it reaches its goal. It stays 0 for a body that
// tells nothing.
double sProbeFigure = 0;
// Ordered by the enum, so the closing list keeps the order of THeadline and not that in which the
// benchmarks ran.
std::map<THeadline, double> sHeadlineValues;

// A local static, because probes in other source files register while statics are initialized, in
// no fixed order between files. A plain global map might not be constructed yet.
std::map<std::string, Probe::Body>& Probes() {
    static std::map<std::string, Probe::Body> sProbes;
    return sProbes;
}

// Takes a copy to sort. Needs at least one sample. Of 101 samples it gives index 50, the exact
// middle; of 4 it gives index 2, the upper of the two middle ones.
double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void PrintLine(std::string_view what, double value, std::optional<double> limit, std::string_view detail) {
    // The limit itself still passes: 40 draw calls against 40 are ok, 41 are too high. Without a
    // limit the value passes and the verdict stays empty. A NaN, as from 0 / 0, fails any limit
    // because the comparison is false.
    const bool isWithin = !limit || value <= *limit;
    sIsAllWithinLimits &= isWithin;
    const std::string verdict = limit ? fmt::format("{} (at most {})", isWithin ? "ok" : "TOO HIGH", *limit) : "";
    fmt::print("{:<70} {:>6.3g}  {:<24} {}\n", what, value, verdict, detail);
}

void Remember(THeadline headline, double value) {
    // A new entry starts at 0, and the largest value reported for the headline stays.
    double& worst = sHeadlineValues[headline];
    worst = std::max(worst, value);
}

// Not getrusage, whose peak starts at that of the parent process.
long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    long kilobytes = 0;
    // The number follows its label, in kB. If the label was not found the stream has already
    // failed, and the result stays 0.
    status >> kilobytes;
    return kilobytes;
}

}  // namespace

void Report(std::string_view what, const Comparison& comparison, std::optional<double> ratioLimit) {
    PrintLine(what, comparison.Ratio(), ratioLimit,
              fmt::format("{:.2f} against {:.2f} {}", comparison.ours, comparison.yardstick, comparison.unit));
}

void Report(std::string_view what, double value, double limit) {
    PrintLine(what, value, limit, "");
}

void Report(std::string_view what, double value) {
    PrintLine(what, value, std::nullopt, "");
}

bool IsAllWithinLimits() {
    return sIsAllWithinLimits;
}

void Report(THeadline headline, std::string_view what, const Comparison& comparison) {
    Report(what, comparison, KHeadlines.at(headline).limit);
    Remember(headline, comparison.Ratio());
}

void Report(THeadline headline, std::string_view what, double value) {
    Report(what, value, KHeadlines.at(headline).limit);
    Remember(headline, value);
}

void PrintHeadlines() {
    fmt::print("\n");
    // Holds just the headlines reported in this run, so a filtered run prints a shorter list.
    for (const auto& [headline, value] : sHeadlineValues)
        fmt::print("{} {:.4g}\n", KHeadlines.at(headline).name, value);
}

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    // Counts processor time, not time spent asleep, and means something only as a difference
    // between two calls on one thread. 2 s and 500,000 ns give 2000.5.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Comparison Compare(const std::function<void()>& ours, const std::function<void()>& yardstick, int rounds,
                   const std::function<void()>& changeSides) {
    std::vector<double> ourTimes;
    std::vector<double> yardstickTimes;
    // Taking turns lets a slow drift of the machine touch both sides alike, and the medians drop
    // single outliers. `changeSides` runs twice a round, so one that toggles is back at our side
    // when the next round begins. `rounds` must be at least 1.
    for (int round = 0; round < rounds; ++round) {
        ourTimes.push_back(Milliseconds(ours));
        changeSides();
        yardstickTimes.push_back(Milliseconds(yardstick));
        changeSides();
    }
    return {Median(ourTimes), Median(yardstickTimes), "ms"};
}

Comparison CompareTimed(const std::function<double()>& ours, const std::function<double()>& yardstick, int rounds) {
    std::vector<double> ourTimes;
    std::vector<double> yardstickTimes;
    for (int round = 0; round < rounds; ++round) {
        ourTimes.push_back(ours());
        yardstickTimes.push_back(yardstick());
    }
    return {Median(ourTimes), Median(yardstickTimes), "ms"};
}

Probe::Probe(std::string name, Body body) : mName(std::move(name)) {
    // Uses mName because `name` has been moved from. emplace keeps the first entry, so a second
    // probe of the same name would never run.
    Probes().emplace(mName, body);
}

void Probe::Run(const std::string& name) {
    // An unknown name throws from at(). The lambda captures nothing, which lets it convert to the
    // plain function pointer that a body takes.
    Probes().at(name)([] {
        fmt::print("{} {}\n", PeakKilobytes(), sProbeFigure);
        // _exit runs no destructors and flushes no streams, so without this the answer would be
        // lost in the buffer of the pipe.
        std::fflush(stdout);
        _exit(EXIT_SUCCESS);
    });
    // Reached only when the body returns without reaching its goal. The parent then finds no
    // answer and a failed exit, and throws.
    _exit(EXIT_FAILURE);
}

void TellFromProbe(double figure) {
    sProbeFigure = figure;
}

namespace {

// Runs a command that answers as a probe does, and times it from its start until it has answered.
ProbeAnswer RunAnswering(const std::string& command, const std::string& name) {
    // Taken before popen, so that creating the process and loading the program count as part of
    // the start.
    const auto start = std::chrono::steady_clock::now();
    std::FILE* output = popen(command.c_str(), "r");
    double kilobytes = 0;
    double figure = 0;
    // The probe answers at its goal, and only then ends.
    const bool hasAnswered = output && std::fscanf(output, "%lf %lf", &kilobytes, &figure) == 2;
    // Read before pclose, which waits for the process to end and would add its teardown to the
    // time.
    const std::chrono::duration<double, std::milli> untilAnswer = std::chrono::steady_clock::now() - start;
    // Closes the pipe even when no answer came, before the throw below. Only an exit code of 0
    // gives a status of 0.
    const bool hasEnded = output && pclose(output) == 0;
    if (!hasAnswered || !hasEnded) throw Engine::EngineError("the probe " + name + " failed");
    return {kilobytes / 1024, untilAnswer.count(), figure};
}

}  // namespace

ProbeAnswer RunInFreshProcess(const Probe& probe) {
    // The path names this process by number, since /proc/self would mean the shell that popen
    // starts. `exec` replaces that shell with the probe. The name is not quoted, so it has to be a
    // single plain word.
    return RunAnswering(fmt::format("exec /proc/{}/exe {} {}", getpid(), KProbeOption, probe.Name()), probe.Name());
}

ProbeAnswer RunBareWindow() {
    // Built beside this program.
    const std::filesystem::path bare =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / KBareWindowProgram;
    const glm::ivec2 size = Screen::KDefaultSize;
    // Quoted because the folder may contain spaces. The program has to answer as a probe does,
    // with two numbers and an exit code of 0.
    return RunAnswering(fmt::format("exec '{}' {} {}", bare.string(), size.x, size.y), KBareWindowProgram);
}

void HearAsAPlayer() {
    Engine::AudioPlayer::SetAudible(true);
}

Comparison CompareStartWithBareWindow(const Probe& probe, int rounds) {
    return CompareTimed([&] { return RunInFreshProcess(probe).milliseconds; },
                        [] { return RunBareWindow().milliseconds; }, rounds);
}

void ReadOnePixel(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void RunFrame(Engine::Application& application) {
    application.Step();
    ReadOnePixel(application.GetWindow().GetRenderer().Target());
}

void ReplayFrame(Engine::Application& application) {
    Engine::Renderer& renderer = application.GetWindow().GetRenderer();
    SDL_RenderClear(renderer.Target());
    // Draws the calls that the last frame recorded, so a frame must have run before.
    // CompareWithReplay sees to that by running our side first in each round. Ending with the same
    // pixel read makes both sides wait for their drawing.
    renderer.Resources().drawList.Submit(renderer.Target());
    SDL_RenderPresent(renderer.Target());
    ReadOnePixel(renderer.Target());
}

Comparison CompareWithReplay(Engine::Application& application) {
    return Compare([&] { RunFrame(application); }, [&] { ReplayFrame(application); });
}

int DrawCallCount(Engine::Application& application) {
    return static_cast<int>(application.GetWindow().GetRenderer().Resources().drawList.Calls().size());
}

double FillLayers(Engine::Application& application) {
    Engine::Renderer& renderer = application.GetWindow().GetRenderer();
    const Vec2 screen = renderer.CurrentViewport().rect.Size();
    // At 1080 x 1920 a screen has 2,073,600 pixels, so 4,147,200 blended ones give 2 layers.
    return renderer.Resources().drawList.BlendedPixels() / (double{screen.x} * screen.y);
}

}  // namespace Bench
