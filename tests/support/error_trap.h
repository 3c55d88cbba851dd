#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace Testing {

// Collects the errors that the engine reports, from any thread, for as long as it lives.
class ErrorTrap {
public:
    ErrorTrap() {
        Engine::SetErrorObserver([this](std::string_view error) {
            const std::lock_guard lock(mMutex);
            mErrors.emplace_back(error);
        });
    }
    ~ErrorTrap() { Engine::SetErrorObserver({}); }

    std::vector<std::string> Take() {
        const std::lock_guard lock(mMutex);
        return std::exchange(mErrors, {});
    }

private:
    std::mutex mMutex;
    std::vector<std::string> mErrors;
};

}  // namespace Testing
