/*
 * Keeps delayed calls sorted by due time and runs those that are due. Each call gets a rising
 * serial, which serves DelayedCall as its name and tells RunDueCalls which calls were made during
 * the current pass.
 */
#include "engine/time/timer.h"

#include <algorithm>
#include <map>

#include "engine/core/error.h"
#include "engine/core/per_run.h"
#include "engine/time/clock.h"

namespace Engine {
namespace {

struct PendingCall {
    uint64_t serial;
    bool isLasting;
    std::function<void()> call;
};

// By due time; a multimap keeps equal times in the order made.
PerRun<std::multimap<double, PendingCall>> sPendingCalls;
// The first serial given is 1, so the 0 of a default DelayedCall matches nothing.
uint64_t sLastSerial = 0;

DelayedCall Schedule(float seconds, bool isLasting, std::function<void()> call) {
    // A negative delay counts as 0, so a call made during a pass sorts behind the older ones that
    // are due.
    sPendingCalls->emplace(Time::Now() + std::max(0.0f, seconds),
                           PendingCall{++sLastSerial, isLasting, std::move(call)});
    return DelayedCall(sLastSerial);
}

// A linear search, as the map is sorted by time and not by serial.
auto FindCall(uint64_t serial) {
    return std::find_if(sPendingCalls->begin(), sPendingCalls->end(),
                        [serial](const auto& entry) { return entry.second.serial == serial; });
}

}  // namespace

bool DelayedCall::IsPending() const {
    return FindCall(mSerial) != sPendingCalls->end();
}

void DelayedCall::Cancel() const {
    if (const auto found = FindCall(mSerial); found != sPendingCalls->end()) sPendingCalls->erase(found);
}

DelayedCall Timer::After(float seconds, std::function<void()> call) {
    return Schedule(seconds, false, std::move(call));
}

DelayedCall Timer::After(float seconds, const Object* owner, std::function<void()> call) {
    return Schedule(seconds, false, WhileAlive(owner, std::move(call)));
}

DelayedCall Timer::AfterLasting(float seconds, const Object* owner, std::function<void()> call) {
    return Schedule(seconds, true, WhileAlive(owner, std::move(call)));
}

void Timer::CancelAll() {
    std::erase_if(*sPendingCalls, [](const auto& entry) { return !entry.second.isLasting; });
}

void Timer::RunDueCalls() {
    const uint64_t lastOfEarlierPasses = sLastSerial;
    while (!sPendingCalls->empty()) {
        const auto first = sPendingCalls->begin();
        // Stopping at the first new call misses no older one: it is due at Now() or later and
        // sorts after those already due.
        if (first->first > Time::Now() || first->second.serial > lastOfEarlierPasses) return;
        // Taken out before it runs, so the call may cancel itself or everything else; its own
        // handle is no longer pending by then.
        Guarded(sPendingCalls->extract(first).mapped().call);
    }
}

}  // namespace Engine
