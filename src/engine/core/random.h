#pragma once

#include <cstdint>

// The game's one random source. It starts from the system's entropy; a test seeds it to replay a run.
namespace Engine::Random {

void Seed(uint64_t seed);

// From `min` up to but without `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

// A separate stream for what is only seen (sparks, shakes), so that drawing more or less never changes the game.
float Cosmetic(float min, float max);

}  // namespace Engine::Random
