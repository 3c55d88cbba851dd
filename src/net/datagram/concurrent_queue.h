/*
 * Guards a deque with one mutex that each public operation holds from start to end, so single
 * calls never see a half-made change. Two calls in a row are not one step: another thread may take
 * the last item between Count and Dequeue, which then throws.
 */
#pragma once

#include <deque>
#include <mutex>
#include <span>
#include <vector>

#include "engine/core/error.h"

namespace Obrim {

// A first-in first-out queue for any number of threads.
template <class T>
class ConcurrentQueue {
public:
    ConcurrentQueue() = default;
    // The mutex makes the queue neither copyable nor movable; the returned object is built
    // directly in the caller's place.
    static ConcurrentQueue InitFromArray(std::span<const T> items) { return ConcurrentQueue(items); }

    size_t Count() const {
        const std::scoped_lock lock(mMutex);
        return mItems.size();
    }

    void Enqueue(T item) {
        const std::scoped_lock lock(mMutex);
        mItems.push_back(std::move(item));
    }

    // Peek and Dequeue throw EngineError on an empty queue.
    T Peek() const {
        const std::scoped_lock lock(mMutex);
        RequireItem();
        return mItems.front();
    }

    T Dequeue() {
        const std::scoped_lock lock(mMutex);
        RequireItem();
        T item = std::move(mItems.front());
        mItems.pop_front();
        return item;
    }

    void Clear() {
        const std::scoped_lock lock(mMutex);
        mItems.clear();
    }

    std::vector<T> CopyToArray() const {
        const std::scoped_lock lock(mMutex);
        return {mItems.begin(), mItems.end()};
    }

private:
    explicit ConcurrentQueue(std::span<const T> items) : mItems(items.begin(), items.end()) {}

    // Expects the caller to hold mMutex, and must not lock it again, since a std::mutex is not
    // recursive.
    void RequireItem() const {
        if (mItems.empty()) throw Engine::EngineError("the queue is empty");
    }

    mutable std::mutex mMutex;
    std::deque<T> mItems;
};

}  // namespace Obrim
