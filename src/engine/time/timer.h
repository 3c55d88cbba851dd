#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"

namespace Engine {

// Names one delayed call. A default one names none.
class DelayedCall {
public:
    DelayedCall() = default;
    explicit DelayedCall(uint64_t serial) : mSerial(serial) {}

    bool IsPending() const;
    void Cancel() const;

private:
    uint64_t mSerial = 0;
};

// Delayed calls run by due time, then in the order made, and never in the pass in which they were made.
namespace Timer {

DelayedCall After(float seconds, std::function<void()> call);

// The same, but skipped once the owner is destroyed (a hidden owner is still called), so `this` may be captured.
DelayedCall After(float seconds, const Object* owner, std::function<void()> call);

// Cancels every delayed call of the program, also from inside one. Tweens, tasks and components' timed calls go on.
void CancelAll();

// A call that CancelAll leaves alone; see Component::CallAfter.
DelayedCall AfterLasting(float seconds, const Object* owner, std::function<void()> call);

// Called by the World once a frame.
void RunDueCalls();

}  // namespace Timer
}  // namespace Engine
