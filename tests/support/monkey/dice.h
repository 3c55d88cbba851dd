#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace Testing {

// Chance of the monkey's own, so that it leaves the game's random numbers alone.
class Dice {
public:
    explicit Dice(uint64_t seed) : mRandom(seed) {}

    uint64_t Seed() { return mRandom(); }
    int Below(size_t limit) { return static_cast<int>(mRandom() % limit); }
    bool OneIn(size_t count) { return Below(count) == 0; }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(mRandom); }

    template <class Choices>
    const auto& Pick(const Choices& choices) {
        return choices[Below(std::size(choices))];
    }

    // An index, each as likely as its weight.
    template <class Weights>
    size_t Weighted(const Weights& weights) {
        return std::discrete_distribution<size_t>(std::begin(weights), std::end(weights))(mRandom);
    }

private:
    std::mt19937_64 mRandom;
};

}  // namespace Testing
