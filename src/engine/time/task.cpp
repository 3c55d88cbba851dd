/*
 * Steps coroutines from frame to frame. Start runs a task up to its first wait;
 * Wait::await_suspend then notes in the current task what it waits for and which coroutine to
 * resume, and the two resume passes read that note. Stopping only sets hasEnded, so it can happen
 * in the middle of a pass, and FreeEnded later destroys the frames.
 */
#include "engine/time/task.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/node.h"
#include "engine/time/clock.h"

namespace Engine {

struct Detail::RunningTask {
    // Reads mFrame from the member, so task must stay declared before nextStep.
    RunningTask(Component& taskHost, Task root) : host(&taskHost), task(std::move(root)), nextStep(task.mFrame) {}

    void Resume();
    bool IsDue() const {
        // The frame test keeps a wait of no length from being over in the frame that began it.
        return Time::FrameCount() > waitingSince && Time::Now() >= wait.untilTime &&
               (!wait.untilDone || wait.untilDone->IsDone());
    }

    Ref<Component> host;
    Task task;
    std::coroutine_handle<> nextStep;  // In the innermost of the nested tasks.
    Wait wait;
    int64_t waitingSince = 0;
    bool hasEnded = false;
};

namespace {

using Detail::RunningTask;
using TaskList = std::vector<std::shared_ptr<RunningTask>>;

PerRun<TaskList> sTasks;
RunningTask* sCurrentTask = nullptr;

template <class Condition>
void ResumeEach(Condition isDue) {
    // Goes over a copy, since a resumed task may start others and so grow the list. hasEnded is
    // read at each turn, which skips tasks stopped earlier in the pass.
    for (const auto& task : TaskList(*sTasks)) {
        if (!task->hasEnded && isDue(*task)) task->Resume();
    }
}

}  // namespace

void RunningTask::Resume() {
    // Resumes nest when a task starts another, so the outer one is put back for its own next wait.
    RunningTask* outer = std::exchange(sCurrentTask, this);
    nextStep.resume();
    sCurrentTask = outer;

    if (task.mFrame.done()) {
        hasEnded = true;
        // Rethrows what escaped from the root task, if anything.
        Guarded([this] { task.await_resume(); });
    }
    // Checked after the step, so a task started on an inactive host still runs up to its first
    // wait.
    if (!host || !host->GetNode().IsActiveInHierarchy()) hasEnded = true;
}

void Wait::await_suspend(std::coroutine_handle<> step) const {
    sCurrentTask->nextStep = step;
    sCurrentTask->wait = *this;
    sCurrentTask->waitingSince = Time::FrameCount();
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.untilEndOfFrame = true};
}

Wait Seconds(float seconds) {
    // Counted from this call, not from the co_await.
    return {.untilTime = Time::Now() + seconds};
}

Wait WaitFor(std::shared_ptr<const WaitObject> object) {
    return {.untilDone = std::move(object)};
}

bool TaskHandle::IsRunning() const {
    const auto task = mTask.lock();
    return task && !task->hasEnded;
}

void TaskHandle::Stop() const {
    if (const auto task = mTask.lock()) task->hasEnded = true;
}

TaskHandle Tasks::Start(Component& host, Task task) {
    const auto running = std::make_shared<RunningTask>(host, std::move(task));
    sTasks->push_back(running);
    running->Resume();
    return TaskHandle(running);
}

void Tasks::StopAllOf(const Component& host) {
    for (const auto& task : *sTasks) {
        if (task->host == &host) task->hasEnded = true;
    }
}

void Tasks::ResumeDue() {
    ResumeEach([](const RunningTask& task) { return !task.wait.untilEndOfFrame && task.IsDue(); });
}

void Tasks::ResumeAtEndOfFrame() {
    ResumeEach([](const RunningTask& task) { return task.wait.untilEndOfFrame; });
}

void Tasks::FreeEnded() {
    // Taken out of the list first, since the destructors of their locals may start or stop tasks.
    const auto ended =
        std::stable_partition(sTasks->begin(), sTasks->end(), [](const auto& task) { return !task->hasEnded; });
    const TaskList freed(std::make_move_iterator(ended), std::make_move_iterator(sTasks->end()));
    // The list is whole again before `freed` goes out of scope and destroys the frames.
    sTasks->erase(ended, sTasks->end());
}

}  // namespace Engine
