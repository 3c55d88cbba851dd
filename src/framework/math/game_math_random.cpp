/*
 * Rolls numbers, chances and points from the engine's Random or from a seeded stream. RandomShare
 * makes that choice for most rolls, and the ranges scale its share. A seeded roll moves its stream
 * by one step and the new state is itself the roll, so repeating a sequence takes the same seed
 * and the same order of calls.
 */
#include "framework/math/game_math.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace GameMath {
namespace {

constexpr int32_t KModulus = std::numeric_limits<int32_t>::max();

// Multiplies unsigned, where overflow wraps by rule, and then reads the result as signed. The
// remainder keeps the sign: GetInt1(100) reaches 2269547701, which wraps to -2025419595.
int32_t CongruentialStep(int32_t seed, uint32_t multiplier, uint32_t increment) {
    return static_cast<int32_t>(multiplier * static_cast<uint32_t>(seed) + increment) % KModulus;
}

int32_t Advance(StreamSeed& seed, int32_t (*step)(int32_t)) {
    seed.Set(step(seed.Get()));
    // Read back rather than taken from the step, since Set replaces a 0.
    return seed.Get();
}

float RandomShare(RandType rt) {
    return rt == RandType::NoSeed ? Random::Range(0.0f, 1.0f) : SeededRandom::GetFloat(rt);
}

}  // namespace

int32_t StreamSeed::Get() {
    // A stream that was never seeded draws its first state here.
    if (mSeed == 0) Set(0);
    return mSeed;
}

void StreamSeed::Set(int32_t seed) {
    mSeed = seed != 0 ? seed : Random::Range(std::numeric_limits<int32_t>::min(), KModulus);
}

namespace SeededRandom {

int32_t GetInt(RandType rt) {
    switch (rt) {
        case RandType::Artifact: return Advance(*seedArtifact, GetInt0);
        case RandType::Lootpack: return Advance(*seedLootpack, GetInt1);
        case RandType::Trinket: return Advance(*seedTrinket, GetInt2);
        default: throw std::invalid_argument("this kind of roll has no seeded stream");
    }
}

float GetFloat(RandType rt) {
    // Widened before std::abs, because the lowest int32_t has no positive twin. The sign is
    // dropped, so a roll of -1073741824 gives 0.5, as its positive does.
    return static_cast<float>(std::abs(static_cast<double>(GetInt(rt))) / (KModulus + 1.0));
}

int32_t GetInt0(int32_t seed) {
    return CongruentialStep(seed, 1664525, 1013904223);
}

int32_t GetInt1(int32_t seed) {
    return CongruentialStep(seed, 22695477, 1);
}

int32_t GetInt2(int32_t seed) {
    return CongruentialStep(seed, 1103515245, 12345);
}

int32_t GetInt3(int32_t seed) {
    return CongruentialStep(seed, 134775813, 1);
}

int32_t GetInt4(int32_t seed) {
    return CongruentialStep(seed, 48271, 0);
}

}  // namespace SeededRandom

double GetRandomDouble(double min, double max, RandType rt) {
    return (max - min) * RandomShare(rt) + min;
}

float GetRandomFloat(float min, float max, RandType rt) {
    return (max - min) * RandomShare(rt) + min;
}

int GetRandomInt(int min, int exclusiveMax, RandType rt) {
    if (rt == RandType::NoSeed) return Random::Range(min, exclusiveMax);
    // Floors so that ranges below 0 stay even: a cast would turn both -0.5 and 0.5 into 0.
    return FloorToInt(GetRandomFloat(static_cast<float>(min), static_cast<float>(exclusiveMax), rt));
}

bool GetProbabilityOutcome(float probability, RandType rt) {
    return RandomShare(rt) < probability;
}

Vec2 GetRandomPointInUnitCircle() {
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // Area grows with the square of the radius, so without the root the points would crowd the
    // centre. A draw of 0.25 gives radius 0.5, the circle that holds a quarter of the area.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Random::Range(0.0f, 1.0f));
}

}  // namespace GameMath
