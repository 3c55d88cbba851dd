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
// art made ahead of need waits behind all others. Of jobs that are wanted equally soon the longest begins first, so
// that a window's art, which is ordered all at once, is all done soonest.
class RasterWorkers {
public:
    ~RasterWorkers();

    // How soon a job is wanted: one that a frame waits for goes before the others, and one for art made ahead of need
    // waits behind all others.
    enum class TUrgency { EAwaited, EUsual, EAhead };

    // How many threads there are once jobs have come.
    static int ThreadCount();

    // The cost is the job's length in any measure that is the same for all, such as the pixels that it makes.
    std::future<Bitmap> Submit(std::packaged_task<Bitmap()> job, TUrgency urgency = TUrgency::EUsual, int64_t cost = 0);

private:
    struct Job {
        std::packaged_task<Bitmap()> task;
        TUrgency urgency;
        int64_t cost;
    };

    void Work();

    std::mutex mMutex;
    std::condition_variable mWakeUp;
    std::deque<Job> mJobs;
    bool mIsEnding = false;
    std::vector<std::jthread> mThreads;
};

}  // namespace Engine
