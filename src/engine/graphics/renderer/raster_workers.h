#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/art/sprite.h"

namespace Engine {

// A few threads that rasterise, started by the first job. Jobs that have not begun are dropped at the end. A job for
// art made ahead of need waits behind all others.
class RasterWorkers {
public:
    ~RasterWorkers();

    // How soon a job is wanted: one that a frame waits for goes before the others, and one for art made ahead of need
    // waits behind all others.
    enum class TUrgency { EAwaited, EUsual, EAhead };

    // How many threads there are once jobs have come.
    static int ThreadCount();

    std::future<Bitmap> Submit(std::packaged_task<Bitmap()> job, TUrgency urgency = TUrgency::EUsual);

private:
    struct Job {
        std::packaged_task<Bitmap()> task;
        TUrgency urgency;
    };

    void Work();

    std::mutex mMutex;
    std::condition_variable mWakeUp;
    std::deque<Job> mJobs;
    bool mIsEnding = false;
    std::vector<std::jthread> mThreads;
};

}  // namespace Engine
