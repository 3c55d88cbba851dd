/*
 * Keeps the run's time, which moves only in BeginFrame, and a wall clock that follows it once
 * SetWallClock has been called.
 */
#include "engine/time/clock.h"

#include <algorithm>
#include <optional>

#include "engine/core/per_run.h"

namespace Engine::Time {
namespace {

struct Clocks {
    double now = 0;
    float delta = 0;
    int64_t frames = 0;
    std::optional<WallTime> wallAtStart;
};

PerRun<Clocks> sClocks;

WallTime::duration SinceStart() {
    return std::chrono::round<WallTime::duration>(std::chrono::duration<double>(sClocks->now));
}

}  // namespace

double Now() {
    return sClocks->now;
}

float Delta() {
    return sClocks->delta;
}

int64_t FrameCount() {
    return sClocks->frames;
}

WallTime WallClock() {
    return sClocks->wallAtStart ? *sClocks->wallAtStart + SinceStart() : std::chrono::system_clock::now();
}

void SetWallClock(WallTime time) {
    // Stored as the wall time at Now() = 0: setting 12:00:00 at 10 seconds stores 11:59:50, so at
    // 15 the clock reads 12:00:05.
    sClocks->wallAtStart = time - SinceStart();
}

void BeginFrame(float seconds) {
    sClocks->delta = std::clamp(seconds, 0.0f, KLongestFrame);
    // Adds the clamped step, so Now falls behind real time after a long stall.
    sClocks->now += sClocks->delta;
    ++sClocks->frames;
}

}  // namespace Engine::Time
