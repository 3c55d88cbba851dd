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
    // Rasters are mostly made ahead of need, so from the first such job on a thread gives way to the frame: to the main
    // thread, and to a graphics driver that draws on the processor. Only a process with privileges could take that
    // back, so the jobs that a frame waits for, which come first, are done before.
    constexpr int KNiceness = 10;
    bool givesWay = false;
    while (true) {
        std::unique_lock lock(mMutex);
        mWakeUp.wait(lock, [this] { return mIsEnding || !mJobs.empty(); });
        if (mIsEnding) return;
        Job job = std::move(mJobs.front());
        mJobs.pop_front();
        lock.unlock();
        if (!job.isAwaited && !std::exchange(givesWay, true))
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), KNiceness);
        job.task();
    }
}

}  // namespace Engine
