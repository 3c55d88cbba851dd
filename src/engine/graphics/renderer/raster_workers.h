#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/art/sprite.h"

namespace Engine {

// A few threads that rasterise, started by the first job. Jobs that have not begun are dropped at the end.
class RasterWorkers {
public:
    ~RasterWorkers();

    // How many threads there are once jobs have come.
    static unsigned ThreadCount();

    // A job that a frame waits for goes before the others.
    std::future<Bitmap> Submit(std::packaged_task<Bitmap()> job, bool isAwaited = false);

private:
    struct Job {
        std::packaged_task<Bitmap()> task;
        bool isAwaited;
    };

    void Work();

    std::mutex mMutex;
    std::condition_variable mWakeUp;
    std::deque<Job> mJobs;
    bool mIsEnding = false;
    std::vector<std::jthread> mThreads;
};

}  // namespace Engine
