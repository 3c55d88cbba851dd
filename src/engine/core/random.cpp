/*
 * Draws from two separate generators, one for the game and one for looks; seeding restarts both.
 */
#include "engine/core/random.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937_64 sGameStream{std::random_device()()};
std::minstd_rand sCosmeticStream;

template <class Generator>
float Between(Generator& generator, float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(generator);
}

}  // namespace

void Seed(uint64_t seed) {
    sGameStream.seed(seed);
    // Back to the default seed, so a replayed run repeats its cosmetic draws too.
    sCosmeticStream.seed();
}

int Range(int min, int max) {
    // The distribution includes both its ends, hence max - 1: Range(0, 3) gives 0, 1 or 2. It must
    // not be given an empty range.
    return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(sGameStream);
}

float Range(float min, float max) {
    return Between(sGameStream, min, max);
}

float Cosmetic(float min, float max) {
    return Between(sCosmeticStream, min, max);
}

}  // namespace Engine::Random
