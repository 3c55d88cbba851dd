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

    std::future<Bitmap> Submit(std::packaged_task<Bitmap()> job, bool isAhead = false);
    // How many threads there are once the first job is in.
    static int ThreadCount();

private:
    void Work();

    std::mutex mMutex;
    std::condition_variable mWakeUp;
    std::deque<std::packaged_task<Bitmap()>> mJobs;
    size_t mJobsAhead = 0;  // At the back.
    bool mIsEnding = false;
    std::vector<std::jthread> mThreads;
};

}  // namespace Engine
