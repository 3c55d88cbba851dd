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
    constexpr unsigned KMostThreads = 16;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() - 1, 1u, KMostThreads));
}

std::future<Bitmap> RasterWorkers::Submit(std::packaged_task<Bitmap()> job, TUrgency urgency, int64_t cost) {
    if (std::cmp_less(mThreads.size(), ThreadCount())) mThreads.emplace_back([this] { Work(); });

    const std::scoped_lock lock(mMutex);
    mWakeUp.notify_one();
    std::future<Bitmap> bitmap = job.get_future();
    const auto later = std::ranges::find_if(mJobs, [&](const Job& queued) {
        return queued.urgency > urgency || (queued.urgency == urgency && queued.cost < cost);
    });
    mJobs.insert(later, Job{std::move(job), urgency, cost});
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
