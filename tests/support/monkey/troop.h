#pragma once

#include <cstdint>

namespace Testing {

struct TroopOptions {
    int64_t actions = 1'000'000;
    int actionsPerSeed = 5'000;
    uint64_t firstSeed = 1;
    int jobs = 1;
    bool isServerHostile = false;
};

// Shares the actions out among monkeys of successive seeds. Each has a process of its own, so a crash or a hang ends
// only that one. Prints each failure with its seed and last actions, and then the windows that were opened. Returns
// whether every monkey came through.
bool RunTroop(const TroopOptions& options);

}  // namespace Testing
