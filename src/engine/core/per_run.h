#pragma once

#include <functional>
#include <utility>

namespace Engine {

// The part of PerRun that does not depend on the value's type.
class PerRunBase {
public:
    PerRunBase(const PerRunBase&) = delete;
    PerRunBase& operator=(const PerRunBase&) = delete;

    // Gives every PerRun its first value again. The World does this when it ends.
    static void ResetAll();

protected:
    PerRunBase() : mNext(std::exchange(sFirst, this)) {}
    ~PerRunBase() = default;

private:
    virtual void Reset() = 0;

    static inline PerRunBase* sFirst = nullptr;
    PerRunBase* mNext;
};

// A static variable that lasts for one run of the game. Tests restart the game inside one process, and must not meet
// what the last run left. Only for variables of static storage; a static Ref needs none, since it empties by itself.
//
//     static inline PerRun<bool> sIsFirst{true};
//     static inline PerRun<std::map<int, std::string>> sTips;
template <class T>
class PerRun final : PerRunBase {
public:
    PerRun() : mValue(), mRestore([](T& value) { value = T(); }) {}
    explicit PerRun(const T& first) : mValue(first), mRestore([first](T& value) { value = first; }) {}

    PerRun& operator=(T value) {
        mValue = std::move(value);
        return *this;
    }
    operator T&() { return mValue; }
    T& operator*() { return mValue; }
    T* operator->() { return &mValue; }

private:
    void Reset() override { mRestore(mValue); }

    T mValue;
    std::function<void(T&)> mRestore;
};

}  // namespace Engine
