#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace Utility {

template <class T>
void Swap(T& first, T& second) {
    std::swap(first, second);
}

}  // namespace Utility

// A queue from one producer thread to one consumer thread. The consumer takes the lock once for a whole batch: it
// switches, and then pops until the queue is empty.
template <class T>
class SwitchQueue {
public:
    static constexpr size_t KDefaultCapacity = 16;

    explicit SwitchQueue(size_t capacity = KDefaultCapacity) {
        mProduced.mItems.reserve(capacity);
        mConsumed.mItems.reserve(capacity);
    }

    void Push(T item) {
        const std::scoped_lock lock(mMutex);
        mProduced.mItems.push_back(std::move(item));
    }

    // Makes what has been pushed readable. What was left unread comes back at the next switch.
    void Switch() {
        const std::scoped_lock lock(mMutex);
        if (Empty()) mConsumed.Clear();
        Utility::Swap(mProduced, mConsumed);
    }

    bool Empty() const { return mConsumed.mNext == mConsumed.mItems.size(); }
    T Pop() { return std::move(mConsumed.mItems.at(mConsumed.mNext++)); }

    // Not while the consumer is reading.
    void Clear() {
        const std::scoped_lock lock(mMutex);
        mProduced.Clear();
        mConsumed.Clear();
    }

private:
    struct Batch {
        std::vector<T> mItems;
        size_t mNext = 0;

        void Clear() {
            mItems.clear();
            mNext = 0;
        }
    };

    std::mutex mMutex;
    Batch mProduced;
    Batch mConsumed;
};
