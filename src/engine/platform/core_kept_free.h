#pragma once

#include <pthread.h>

#include <optional>

namespace Engine {

// A GL driver that draws on the processor shares out each frame among threads of its own, one for every core. While
// the main thread waits for the frame, one of them takes its core too, and pushes the game's own data out of that
// core's caches: the next frame then takes about twice as long to gather. So the threads that start while one of these
// lives, such as those of a driver that a renderer starts, keep off the core that the main thread is on; threads that
// start later may run on any. The main thread stays free to move, and mostly stays where it finds its core idle. On a
// machine of few cores every thread keeps them all.
class CoreKeptFree {
public:
    CoreKeptFree();
    ~CoreKeptFree();
    CoreKeptFree(const CoreKeptFree&) = delete;
    CoreKeptFree& operator=(const CoreKeptFree&) = delete;

    // None where every core is left to all.
    std::optional<int> Core() const { return mCore; }

private:
    std::optional<int> mCore;
    // The attributes of new threads as they were before.
    pthread_attr_t mFormer{};
};

}  // namespace Engine
