/*
 * Passes work between threads through two locked lists: callers append to _actions or _delayed
 * from their own thread, and OnTick takes out what is due and runs it. RunAsync goes the other
 * way, to a fixed pool of workers, with numThreads counting the actions handed over and not yet
 * finished. The component that ticks is made on demand by Initialize, which does nothing off the
 * main thread or without a world.
 */
#include "framework/util/main_thread_queue.h"

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace Obrim {
namespace {

struct DelayedQueueItem {
    double time;
    MainThreadQueue::Action action;
};

template <class Item>
class LockedList {
public:
    void Add(Item item) {
        const std::scoped_lock lock(mMutex);
        mItems.push_back(std::move(item));
    }

    // Unwanted items move to the front and stay, wanted ones leave from the back, and both keep
    // the order in which they were posted.
    template <class Predicate>
    std::vector<Item> TakeIf(Predicate isWanted) {
        const std::scoped_lock lock(mMutex);
        const auto wanted = std::stable_partition(mItems.begin(), mItems.end(), std::not_fn(isWanted));
        std::vector<Item> taken(std::make_move_iterator(wanted), std::make_move_iterator(mItems.end()));
        mItems.erase(wanted, mItems.end());
        return taken;
    }

    std::vector<Item> TakeAll() {
        return TakeIf([](const Item&) { return true; });
    }

private:
    std::mutex mMutex;
    std::vector<Item> mItems;
};

// The lists lie outside the component, since a worker may still post while the main thread destroys it.
LockedList<MainThreadQueue::Action> _actions;
LockedList<DelayedQueueItem> _delayed;

const std::thread::id KMainThread = std::this_thread::get_id();

}  // namespace

Ref<MainThreadQueue> MainThreadQueue::Current() {
    Initialize();
    return _current;
}

void MainThreadQueue::Initialize() {
    if (std::this_thread::get_id() != KMainThread || initialized || !Engine::World::Exists()) return;
    Node::Create("MainThreadQueue")->Add<MainThreadQueue>();
}

void MainThreadQueue::QueueOnMainThread(Action action, float time) {
    // OnCreated empties both lists, so the component has to exist before the action is added.
    Initialize();
    if (time == 0) return _actions.Add(std::move(action));
    _delayed.Add({Time::Now() + time, std::move(action)});
}

void MainThreadQueue::RunAsync(Action action) {
    static asio::thread_pool workers(maxThreads);
    Initialize();
    while (numThreads >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++numThreads;
    asio::post(workers, [action = std::move(action)] {
        try {
            action();
        } catch (...) {
            // Nobody waits for the outcome, and the worker must come back.
        }
        --numThreads;
    });
}

void MainThreadQueue::OnCreated() {
    _current = this;
    initialized = true;
    GetNode().KeepAcrossScenes();
    // What an earlier run left behind.
    _actions.TakeAll();
    _delayed.TakeAll();
}

void MainThreadQueue::OnTick() {
    // The list is taken out before anything runs, so an action may post again without blocking on
    // mMutex; what it adds to _actions waits for the next tick.
    for (const Action& action : _actions.TakeAll()) action();
    const auto isDue = [](const DelayedQueueItem& item) { return item.time <= Time::Now(); };
    for (const DelayedQueueItem& item : _delayed.TakeIf(isDue)) item.action();
}

void MainThreadQueue::OnHidden() {
    // initialized stays true, so Initialize makes no second component within the run.
    if (_current == this) _current = nullptr;
}

}  // namespace Obrim
