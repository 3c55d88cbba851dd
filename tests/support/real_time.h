#pragma once

#include <chrono>
#include <thread>

namespace Testing {

// For what runs on other threads: takes steps, a real millisecond apart, until the condition holds. False when it
// never does.
template <class Condition, class Step>
[[nodiscard]] bool StepUntil(Condition condition, Step step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    return true;
}

}  // namespace Testing
