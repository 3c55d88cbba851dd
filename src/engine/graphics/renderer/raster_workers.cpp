#include "engine/graphics/renderer/raster_workers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace Engine {

RasterWorkers::~RasterWorkers() {
    const std::scoped_lock lock(mMutex);
    mIsEnding = true;
    mWakeUp.notify_all();
}

int RasterWorkers::ThreadCount() {
    // A window that opens waits for all its art at once, so every core but the main thread's may work on it.
    constexpr unsigned KMostThreads = 8;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() - 1, 1u, KMostThreads));
}

std::future<Bitmap> RasterWorkers::Submit(std::packaged_task<Bitmap()> job, bool isAhead) {
    if (std::cmp_less(mThreads.size(), ThreadCount())) mThreads.emplace_back([this] { Work(); });

    const std::scoped_lock lock(mMutex);
    mWakeUp.notify_one();
    mJobsAhead += isAhead ? 1 : 0;
    const auto place = isAhead ? mJobs.end() : mJobs.end() - static_cast<std::ptrdiff_t>(mJobsAhead);
    return mJobs.insert(place, std::move(job))->get_future();
}

void RasterWorkers::Work() {
    // Rasters are made ahead of need, so they give way to the frame: to the main thread, and to a graphics driver that
    // draws on the processor.
    constexpr int KNiceness = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), KNiceness);
    while (true) {
        std::unique_lock lock(mMutex);
        mWakeUp.wait(lock, [this] { return mIsEnding || !mJobs.empty(); });
        if (mIsEnding) return;
        if (mJobs.size() == mJobsAhead) --mJobsAhead;
        std::packaged_task<Bitmap()> job = std::move(mJobs.front());
        mJobs.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace Engine
