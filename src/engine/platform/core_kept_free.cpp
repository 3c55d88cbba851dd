#include "engine/platform/core_kept_free.h"

#include <sched.h>

namespace Engine {
namespace {

// With fewer, a driver that loses one of them loses too great a share of its threads.
constexpr int KFewestCores = 4;

}  // namespace

CoreKeptFree::CoreKeptFree() {
    cpu_set_t others;
    const int core = sched_getcpu();
    if (sched_getaffinity(0, sizeof others, &others) != 0 || CPU_COUNT(&others) < KFewestCores || core < 0 ||
        core >= CPU_SETSIZE || !CPU_ISSET(core, &others))
        return;
    CPU_CLR(core, &others);
    // Threads started without attributes of their own take the default ones, which name no cores at first: each thread
    // then takes those of the thread that starts it.
    if (pthread_getattr_default_np(&mFormer) != 0) return;
    pthread_attr_t attributes;
    const bool isRead = pthread_getattr_default_np(&attributes) == 0;
    if (isRead && pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0 &&
        pthread_setattr_default_np(&attributes) == 0) {
        mCore = core;
    }
    if (isRead) pthread_attr_destroy(&attributes);
    if (!mCore) pthread_attr_destroy(&mFormer);
}

CoreKeptFree::~CoreKeptFree() {
    if (!mCore) return;
    pthread_setattr_default_np(&mFormer);
    pthread_attr_destroy(&mFormer);
}

}  // namespace Engine
