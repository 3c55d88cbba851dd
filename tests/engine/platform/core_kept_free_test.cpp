/*
 * Compares Linux affinity masks to check that threads started while a CoreKeptFree lives miss
 * exactly its core, and that threads started after it have all cores again.
 */
#include "engine/platform/core_kept_free.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

namespace {

cpu_set_t CoresOfThisThread() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(0, sizeof cores, &cores);
    return cores;
}

cpu_set_t CoresOfANewThread() {
    cpu_set_t cores;
    // The join comes before the return, so the reference to cores stays valid and the mask is
    // complete.
    std::thread([&cores] { cores = CoresOfThisThread(); }).join();
    return cores;
}

TEST(CoreKeptFree, ThreadsStartedMeanwhileKeepOffTheCoreOfTheThreadThatKeepsItAndLaterOnesAreAsBefore) {
    const cpu_set_t all = CoresOfThisThread();
    if (CPU_COUNT(&all) < 4) GTEST_SKIP() << "every thread keeps all of so few cores";
    {
        const Engine::CoreKeptFree kept;
        ASSERT_TRUE(kept.Core());
        const cpu_set_t meanwhile = CoresOfANewThread();
        EXPECT_FALSE(CPU_ISSET(*kept.Core(), &meanwhile));
        EXPECT_EQ(CPU_COUNT(&meanwhile), CPU_COUNT(&all) - 1);
        // The thread that keeps it stays free to move.
        const cpu_set_t own = CoresOfThisThread();
        EXPECT_TRUE(CPU_EQUAL(&own, &all));
    }
    const cpu_set_t after = CoresOfANewThread();
    EXPECT_TRUE(CPU_EQUAL(&after, &all));

    // A new thread takes the cores of the thread that starts it again.
    cpu_set_t two;
    CPU_ZERO(&two);
    // Allowed cores need not start at 0 or be adjacent: from {2, 5, 7, 9} this takes {2, 5}.
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++core) {
        if (CPU_ISSET(core, &all)) CPU_SET(core, &two);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    const cpu_set_t narrowed = CoresOfANewThread();
    // Put back before the check, so that later tests in this process have all cores whatever it
    // finds.
    sched_setaffinity(0, sizeof all, &all);
    EXPECT_TRUE(CPU_EQUAL(&narrowed, &two));
}

}  // namespace
