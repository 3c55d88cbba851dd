#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

class Component;

// Something that a task can wait for, such as a scene load: `co_await WaitFor(object)`.
class WaitObject {
public:
    bool IsDone() const { return mIsDone; }
    void Finish() { mIsDone = true; }

private:
    bool mIsDone = false;
};

// What NextFrame, EndOfFrame, Seconds and WaitFor give. Every wait lasts until at least the next pass over the tasks.
struct Wait {
    bool untilEndOfFrame = false;
    double untilTime = 0;
    std::shared_ptr<const WaitObject> untilDone;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> step) const;
    void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(float seconds);
// Without an object it waits one frame.
Wait WaitFor(std::shared_ptr<const WaitObject> object);

namespace Detail {

struct PromiseBase {
    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
            return self.promise().caller;
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class Result>
struct ResultSlot {
    void return_value(Result value) { result = std::move(value); }
    Result Take() { return std::move(*result); }

    std::optional<Result> result;
};

template <>
struct ResultSlot<void> {
    void return_void() const {}
    void Take() const {}
};

struct RunningTask;

}  // namespace Detail

// A frame-stepped coroutine. It does nothing until Component::StartTask runs it or another task awaits it. Take its
// arguments by value. When a task is stopped, the destructors of its locals run.
//
// g++ 12 miscompiles some co_await expressions: name a capturing lambda, a {...} aggregate or a ?: temporary on the
// line before, and never put co_await into the condition of an if or a while.
template <class Result>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : Detail::PromiseBase, Detail::ResultSlot<Result> {
        TaskOf get_return_object() { return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    TaskOf(TaskOf&& other) noexcept : mFrame(std::exchange(other.mFrame, nullptr)) {}
    ~TaskOf() {
        if (mFrame) mFrame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        mFrame.promise().caller = caller;
        return mFrame;
    }
    Result await_resume() {
        if (mFrame.promise().error) std::rethrow_exception(mFrame.promise().error);
        return mFrame.promise().Take();
    }

private:
    friend struct Detail::RunningTask;

    explicit TaskOf(std::coroutine_handle<promise_type> frame) : mFrame(frame) {}

    std::coroutine_handle<promise_type> mFrame;
};

using Task = TaskOf<void>;

// Names a started task. A default one names none.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Detail::RunningTask> task) : mTask(std::move(task)) {}

    bool IsRunning() const;
    // The task ends at its next wait; it may stop itself.
    void Stop() const;

private:
    std::weak_ptr<Detail::RunningTask> mTask;
};

// The scheduler, for Component and World.
namespace Tasks {

TaskHandle Start(Component& host, Task task);
void StopAllOf(const Component& host);
void ResumeDue();
void ResumeAtEndOfFrame();
// Frees the tasks that have ended. Must run while their hosts' memory is still there.
void FreeEnded();

}  // namespace Tasks
}  // namespace Engine
