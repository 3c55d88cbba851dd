/*
 * Draws characters or list parts by index through DrawBetween, which works with any generator.
 * GenerateCheckCode feeds it from the system's random device; the other methods use a generator
 * seeded from the clock at each call, so their results follow from the time of the call.
 */
#include "framework/util/random_operate.h"

#include <random>
#include <stdexcept>

#include "engine/engine.h"
#include "framework/text/format.h"

namespace Obrim {
namespace {

std::mt19937_64 GeneratorFromClock(int offset = 0) {
    return std::mt19937_64(Time::WallClock().time_since_epoch().count() + offset);
}

template <class Generator>
int DrawBetween(Generator& generator, int min, int max) {
    // The distribution includes both its ends, hence max - 1. An empty range gives min, so
    // GetRandomInt(5, 5) is 5.
    return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(generator);
}

template <class Generator>
std::string DrawCode(Generator& generator, std::string_view alphabet, int length) {
    std::string code;
    while (std::ssize(code) < length) code += alphabet[DrawBetween(generator, 0, static_cast<int>(alphabet.size()))];
    return code;
}

}  // namespace

std::string RandomOperate::GenerateCheckCode(int codeCount) {
    ++rep;
    std::random_device system("/dev/urandom");
    return DrawCode(system, "02468BDFHJLNPRTVXZ", codeCount);
}

std::string RandomOperate::GenerateCheckCodeNum(int codeCount) {
    auto generator = GeneratorFromClock(rep++);
    return DrawCode(generator, "0123456789", codeCount);
}

std::string RandomOperate::GetRandomCode(std::string_view allChar, int CodeCount) {
    const std::vector<std::string> parts = Split(allChar, ',');
    const int choices = static_cast<int>(parts.size()) - 1;
    // With a single choice each draw after the first would equal the one before, and the loop
    // below would never end.
    if (CodeCount > 1 && choices < 2) throw std::invalid_argument("too few parts to pick from");

    auto generator = GeneratorFromClock();
    std::string code;
    // A repeated index is drawn again without being counted, and -1 matches no index at the start.
    // From "a,b,c" only "a" and "b" take part, so three picks give "aba" or "bab".
    for (int picked = 0, previous = -1; picked < CodeCount;) {
        const int index = DrawBetween(generator, 0, choices);
        if (std::exchange(previous, index) == index) continue;
        code += parts[index];
        ++picked;
    }
    return code;
}

int RandomOperate::GetRandomInt(int minNum, int maxNum) {
    if (minNum > maxNum) throw std::invalid_argument("minNum is greater than maxNum");
    auto generator = GeneratorFromClock();
    return DrawBetween(generator, minNum, maxNum);
}

}  // namespace Obrim
