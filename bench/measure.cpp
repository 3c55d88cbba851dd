#include "measure.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "engine/graphics/renderer/renderer.h"
#include "engine/platform/window.h"

namespace Bench {
namespace {

bool sIsAllWithinLimits = true;

std::map<std::string, Probe::Body>& Probes() {
    static std::map<std::string, Probe::Body> sProbes;
    return sProbes;
}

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
    const bool isWithin = !limit || value <= *limit;
    sIsAllWithinLimits &= isWithin;
    const std::string verdict = limit ? fmt::format("{} (at most {})", isWithin ? "ok" : "TOO HIGH", *limit) : "";
    fmt::print("{:<62} {:>6.3g}  {:<24} {}\n", what, value, verdict, detail);
}

// Gives the process's peak memory in megabytes.
double RunInFreshProcess(const Probe& probe) {
    std::string program = "/proc/self/exe";
    std::string option(KProbeOption);
    std::string name = probe.Name();
    char* const arguments[] = {program.data(), option.data(), name.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    const bool hasRun = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
                        wait4(child, &status, 0, &usage) == child;
    if (!hasRun || status != 0) throw Engine::EngineError("the probe " + name + " failed");
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void Report(std::string_view what, const Comparison& comparison, std::optional<double> ratioLimit) {
    PrintLine(what, comparison.ours / comparison.yardstick, ratioLimit,
              fmt::format("{:.2f} against {:.2f} {}", comparison.ours, comparison.yardstick, comparison.unit));
}

void Report(std::string_view what, double value, double limit) {
    PrintLine(what, value, limit, "");
}

bool IsAllWithinLimits() {
    return sIsAllWithinLimits;
}

Comparison Compare(const std::function<void()>& ours, const std::function<void()>& yardstick, int rounds,
                   const std::function<void()>& changeSides) {
    std::vector<double> ourTimes;
    std::vector<double> yardstickTimes;
    for (int round = 0; round < rounds; ++round) {
        ourTimes.push_back(Milliseconds(ours));
        changeSides();
        yardstickTimes.push_back(Milliseconds(yardstick));
        changeSides();
    }
    return {Median(ourTimes), Median(yardstickTimes), "ms"};
}

Probe::Probe(std::string name, Body body) : mName(std::move(name)) {
    Probes().emplace(mName, body);
}

void Probe::Run(const std::string& name) {
    Probes().at(name)([] { _exit(EXIT_SUCCESS); });
    _exit(EXIT_FAILURE);
}

ProcessComparison CompareProcesses(const Probe& ours, const Probe& yardstick, int rounds) {
    std::vector<double> ourPeaks;
    std::vector<double> yardstickPeaks;
    const Comparison time = Compare([&] { ourPeaks.push_back(RunInFreshProcess(ours)); },
                                    [&] { yardstickPeaks.push_back(RunInFreshProcess(yardstick)); }, rounds);
    return {time, {Median(ourPeaks), Median(yardstickPeaks), "MB"}};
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

}  // namespace Bench
