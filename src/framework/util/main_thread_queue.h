#pragma once

#include <atomic>
#include <functional>

#include "engine/engine.h"

namespace Obrim {

// Lets other threads hand work to the main thread, and the main thread to them. It lives for the run from its first
// use on the main thread.
class MainThreadQueue final : public Component {
public:
    using Action = std::function<void()>;

    static constexpr int maxThreads = 8;

    static Ref<MainThreadQueue> Current();
    static void Initialize();

    // From any thread: the action runs in the next frame. Only the main thread may ask for a delay in game seconds.
    static void QueueOnMainThread(Action action, float time = 0);
    // Runs the action on a worker, waiting for one while all are busy. What it throws is dropped.
    static void RunAsync(Action action);

private:
    void OnCreated() override;
    void OnTick() override;
    void OnHidden() override;

    static inline std::atomic<int> numThreads = 0;
    static inline PerRun<bool> initialized{false};
    static inline Ref<MainThreadQueue> _current;
};

}  // namespace Obrim
