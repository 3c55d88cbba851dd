#pragma once

#include <array>
#include <vector>

#include "score.h"

namespace Synth {

constexpr int KSampleRate = 44100;

// Samples from -1 to 1.
using Channel = std::vector<float>;
// Left and right, equally long.
using Stereo = std::array<Channel, 2>;

// Plays a score. The same score always gives the same samples.
Stereo Render(const Score& score);

}  // namespace Synth
