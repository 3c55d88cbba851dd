#pragma once

#include <atomic>
#include <mutex>

#include "engine/scene/component.h"

namespace Obrim {

// A counter for any thread.
class ConcurrentInteger final : public Engine::Component {
public:
    explicit ConcurrentInteger(int first = 0) : value(first) {}

    // Both give the value after the change.
    int GetAndAdd() { return Change(1); }
    int GetAndReduce() { return Change(-1); }

    void reset() {
        const std::scoped_lock lock(tex);
        value = 0;
    }
    int get() const { return value; }

private:
    int Change(int step) {
        const std::scoped_lock lock(tex);
        return value += step;
    }

    std::mutex tex;
    std::atomic<int> value;  // Atomic, since reading takes no lock.
};

}  // namespace Obrim
