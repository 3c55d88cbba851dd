/*
 * Keeps a component's notices in step with its node and its own switch. Node calls CreateIfDue and
 * ShowOrHide after a change of activity, and End before removal. Flags change before the notice
 * they belong to, so a notice may call back into these methods.
 */
#include "engine/scene/component.h"

#include "engine/core/error.h"
#include "engine/core/type_name.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace Engine {

std::string Component::ClassName() const {
    return TypeName(typeid(*this));
}

void Component::SetEnabled(bool isEnabled) {
    mIsEnabled = isEnabled;
    ShowOrHide();
}

void Component::SetActive(bool isActive) {
    mNode->SetActive(isActive);
}

void Component::DestroyComponent(float delay) {
    World::Current().DestroyLater(*this, delay, [this] { mNode->Remove(*this); });
}

TaskHandle Component::StartTask(Task task) {
    // Set first, because the task runs to its first wait inside Start and may itself call
    // StopAllTasks, which does nothing while this is false.
    mHasTasks = true;
    return Tasks::Start(*this, std::move(task));
}

void Component::StopAllTasks() {
    if (std::exchange(mHasTasks, false)) Tasks::StopAllOf(*this);
}

DelayedCall Component::CallAfter(float seconds, std::function<void()> call) {
    return Timer::AfterLasting(seconds, this, std::move(call));
}

bool Component::ShouldBeShown() const {
    return mIsCreated && mIsEnabled && !mIsEnding && mNode->IsActiveInHierarchy();
}

void Component::CreateIfDue() {
    if (mIsCreated || mIsEnding || !mNode->IsActiveInHierarchy()) return;
    mIsCreated = true;
    Guarded([this] { OnCreated(); });
}

// Compares with the last notice sent instead of trusting the caller, so shown and hidden alternate however they nest.
void Component::ShowOrHide() {
    if (mIsShown == ShouldBeShown()) return;
    // If OnShown disables the component, the nested call sends OnHidden, and the outer one has
    // nothing left to send.
    mIsShown = !mIsShown;
    TreeChanges::NoteStructure();
    if (mIsShown) World::Current().Subscribe(*this);
    Guarded([this] { mIsShown ? OnShown() : OnHidden(); });
}

void Component::End() {
    // The flag makes ShouldBeShown false, so ShowOrHide sends the last OnHidden before
    // OnDestroyed. Tasks stop last, which catches those that either notice started.
    if (std::exchange(mIsEnding, true)) return;
    ShowOrHide();
    if (mIsCreated) Guarded([this] { OnDestroyed(); });
    StopAllTasks();
}

}  // namespace Engine
