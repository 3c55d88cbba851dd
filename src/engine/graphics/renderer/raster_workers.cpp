#include "engine/graphics/renderer/raster_workers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace Engine {

RasterWorkers::~RasterWorkers() {
    const std::scoped_lock lock(mMutex);
    mIsEnding = true;
    mWakeUp.notify_all();
}

unsigned RasterWorkers::ThreadCount() {
    constexpr unsigned KMostThreads = 4;
    return std::clamp(std::thread::hardware_concurrency() / 2, 1u, KMostThreads);
}

std::future<Bitmap> RasterWorkers::Submit(std::packaged_task<Bitmap()> job, bool isAwaited) {
    if (mThreads.size() < ThreadCount()) mThreads.emplace_back([this] { Work(); });

    const std::scoped_lock lock(mMutex);
    mWakeUp.notify_one();
    std::future<Bitmap> bitmap = job.get_future();
    Job queued{std::move(job), isAwaited};
    if (isAwaited) {
        const auto firstNotAwaited = std::ranges::find(mJobs, false, &Job::isAwaited);
        mJobs.insert(firstNotAwaited, std::move(queued));
    } else {
        mJobs.push_back(std::move(queued));
    }
    return bitmap;
}

void RasterWorkers::Work() {
    // Rasters are made ahead of need, so they give way to the frame: to the main thread, and to a graphics driver that
    // draws on the processor. Even a frame that waits for them gains nothing from workers that hold up the main thread
    // while it starts the graphics driver.
    constexpr int KNiceness = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), KNiceness);
    while (true) {
        std::unique_lock lock(mMutex);
        mWakeUp.wait(lock, [this] { return mIsEnding || !mJobs.empty(); });
        if (mIsEnding) return;
        Job job = std::move(mJobs.front());
        mJobs.pop_front();
        lock.unlock();
        job.task();
    }
}

}  // namespace Engine
