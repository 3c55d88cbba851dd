#pragma once

#include <chrono>
#include <cstdint>

// The two clocks of the game. Code never asks the system for the time, so that a test can set both.
namespace Engine::Time {

inline constexpr int KFramesPerSecond = 30;
inline constexpr float KFrameTime = 1.0f / KFramesPerSecond;
// After a longer stall the game goes on where it was instead of jumping.
inline constexpr float KLongestFrame = 1.0f / 3;

// Game seconds since the run began; the same throughout a frame.
double Now();
// Game seconds that this frame covers.
float Delta();
int64_t FrameCount();

using WallTime = std::chrono::system_clock::time_point;

// The system's time, unless it was set.
WallTime WallClock();
// From now on the wall clock starts at this time and moves with the game clock.
void SetWallClock(WallTime time);

// Called by the World at the start of each frame.
void BeginFrame(float seconds);

}  // namespace Engine::Time
