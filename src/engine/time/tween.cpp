/*
 * Plays tweens and sequences, both held as TweenState. The Tween methods mostly change fields
 * through a weak handle; Advance adds the frame's time to each running top-level state and calls
 * Seek, which works out loop and direction, and Show, which applies the eased value or passes the
 * time on to the members. A tween put into a sequence leaves the list and is from then on driven
 * and owned by the sequence. Callbacks may kill, restart or add tweens at any step, so killing
 * only sets a flag and CanGoOn is asked again after them.
 */
#include "engine/time/tween.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/per_run.h"

namespace Engine {

// A tween, a sequence, or a callback inside a sequence (a tween of no length).
struct Detail::TweenState {
    struct Member {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool HasLostTarget() const {
        return !target || std::any_of(members.begin(), members.end(),
                                      [](const Member& member) { return member.tween->HasLostTarget(); });
    }
    float Length() const {
        // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
        return loops == Tween::KForever ? std::numeric_limits<float>::infinity() : delay + duration * loops;
    }
    bool CanGoOn() const { return !isKilled && target; }

    void Seek(float time);
    void Show(float time);
    void Rewind();

    Ref<const Object> target;
    Tweens::Starter start;
    // Made by `start` at the first Show and then kept, which is why a restart begins from the
    // value first read.
    std::function<void(float)> apply;
    std::vector<Member> members;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    float duration = 0;
    float delay = 0;
    // Where Join puts the next tween.
    float lastAppendedAt = 0;
    TEase ease = TEase::EOutQuad;
    int loops = 1;
    TLoop loopKind = TLoop::ERestart;

    // Moved on by Advance for top-level tweens; members get their time from the sequence.
    float elapsed = 0;
    int loop = 0;
    bool isDone = false;
    bool isKilled = false;
    bool isPaused = false;
    bool isKept = false;
    bool isMember = false;
};

namespace {

using Detail::TweenState;

// Frame times are summed in single precision; without this a tween could end one frame late.
constexpr float KTimeSlack = 1e-5f;

// Holds the top-level tweens alive; handles are weak and go dead once Advance drops the entry.
PerRun<std::vector<std::shared_ptr<TweenState>>> sTweens;

std::shared_ptr<TweenState> AddTween(const Object& target) {
    auto tween = sTweens->emplace_back(std::make_shared<TweenState>());
    tween->target = &target;
    return tween;
}

template <class Change>
void Modify(const std::weak_ptr<TweenState>& handle, Change change) {
    if (const auto state = handle.lock()) change(*state);
}

// Takes a copy because the callback may replace itself through OnComplete or OnUpdate while it
// runs.
void CallCopy(std::function<void()> callback) {
    if (callback) Guarded(callback);
}

}  // namespace

// Shows the state at a time counted from before the delay.
void TweenState::Seek(float time) {
    if (isDone || !CanGoOn() || time + KTimeSlack < delay) return;
    const bool isEnd = time + KTimeSlack >= Length();
    const float played = std::max(0.0f, time - delay);
    // Without a duration only an endless tween gets past isEnd, and it stays in loop 0 instead of
    // dividing by zero.
    const int currentLoop = isEnd ? loops - 1 : duration > 0 ? static_cast<int>(played / duration) : 0;
    if (currentLoop > loop && loopKind == TLoop::ERestart) {
        // Finishes the old pass first, so that members near its end still reach it before they are
        // rewound.
        Show(duration);
        for (const Member& member : members) member.tween->Rewind();
    }
    loop = currentLoop;

    const float inLoop = isEnd ? duration : played - duration * loop;
    const bool isBackwards = loopKind == TLoop::EBackAndForth && loop % 2 == 1;
    // Set before any callback, so a Restart from inside one clears it for good, and the test below
    // then skips onComplete.
    isDone = isEnd;
    // With duration 2 and 2.5 played, loop 1 is 0.5 in and shows 1.5 when it runs backwards. An
    // even number of such loops ends at the start value.
    Show(isBackwards ? duration - inLoop : inLoop);
    if (CanGoOn()) CallCopy(onUpdate);
    if (isDone && CanGoOn()) CallCopy(onComplete);
}

void TweenState::Show(float time) {
    if (start) {
        if (!apply) apply = start();
        apply(Ease(ease, duration > 0 ? time / duration : 1));
    }
    // By index, since a callback may add members.
    for (size_t index = 0; index < members.size() && CanGoOn(); ++index) {
        // A copy, as a callback may insert members and move the list's storage.
        const Member member = members[index];
        if (loopKind == TLoop::EBackAndForth && member.tween->apply) {
            // Seek ignores a finished tween, so a member that has begun is shown directly to be
            // able to run back.
            member.tween->Show(std::clamp(time - member.start - member.tween->delay, 0.0f, member.tween->duration));
        } else {
            // Before the member's start this time is negative and Seek returns, leaving its start
            // value unread.
            member.tween->Seek(time - member.start);
        }
    }
}

void TweenState::Rewind() {
    elapsed = 0;
    loop = 0;
    isDone = false;
    for (const Member& member : members) member.tween->Rewind();
}

Tween Tween::SetEase(TEase ease) const {
    Modify(mState, [&](TweenState& state) { state.ease = ease; });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Modify(mState, [&](TweenState& state) { state.delay = seconds; });
    return *this;
}

Tween Tween::SetLoops(int count, TLoop kind) const {
    Modify(mState, [&](TweenState& state) {
        // Negative counts mean endless, and 0 plays once.
        state.loops = count < 0 ? KForever : std::max(count, 1);
        state.loopKind = kind;
    });
    return *this;
}

Tween Tween::KeepWhenDone() const {
    Modify(mState, [](TweenState& state) { state.isKept = true; });
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    Modify(mState, [&](TweenState& state) { state.onComplete = std::move(callback); });
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    Modify(mState, [&](TweenState& state) { state.onUpdate = std::move(callback); });
    return *this;
}

bool Tween::IsActive() const {
    const auto state = mState.lock();
    return state && !state->isDone && !state->isKilled && !state->HasLostTarget();
}

void Tween::Kill() const {
    Modify(mState, [](TweenState& state) { state.isKilled = true; });
}

void Tween::Complete() const {
    Modify(mState, [](TweenState& state) {
        // An endless tween has no end to jump to and is left alone.
        if (state.loops != KForever) state.Seek(state.Length());
    });
}

Tween Tween::Pause() const {
    Modify(mState, [](TweenState& state) { state.isPaused = true; });
    return *this;
}

Tween Tween::Play() const {
    Modify(mState, [](TweenState& state) { state.isPaused = false; });
    return *this;
}

void Tween::Restart() const {
    Modify(mState, [](TweenState& state) {
        state.Rewind();
        state.isPaused = false;
        // Shows the start value at once, even if a delay has to pass again. A tween that has not
        // begun has nothing to show.
        if (state.apply && state.CanGoOn()) state.apply(0);
    });
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    const auto self = mState.lock();
    const auto member = tween.mState.lock();
    if (!self || !member) return *this;
    if (member->loops == KForever) throw EngineError("An endless tween cannot be part of a sequence");
    member->isMember = true;
    // Inserted after members with the same start, so callbacks at one time run in the order added.
    const auto later =
        std::find_if(self->members.begin(), self->members.end(), [&](const auto& other) { return other.start > time; });
    self->members.insert(later, {time, member});
    // The length is read here; a delay or loops set on the member later do not lengthen the
    // sequence.
    self->duration = std::max(self->duration, time + member->Length());
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    // After a 1 second tween joined by one of 2 seconds, the next one appended starts at 2.
    Modify(mState, [](TweenState& state) { state.lastAppendedAt = state.duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    Modify(mState, [&](TweenState& state) { Insert(state.lastAppendedAt, tween); });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    Modify(mState,
           [&](TweenState& state) { state.lastAppendedAt = std::exchange(state.duration, state.duration + seconds); });
    return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    Modify(mState, [&](TweenState& state) {
        // A tween of no length is at its end as soon as its time comes, so its onComplete is the
        // callback.
        if (state.target) Insert(time, Tween(AddTween(*state.target)).OnComplete(std::move(callback)));
    });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // Leaves lastAppendedAt as it was, so a later Join still goes with the last tween or interval.
    Modify(mState, [&](TweenState& state) { InsertCallback(state.duration, std::move(callback)); });
    return *this;
}

Tween Tweens::Custom(const Object& target, float seconds, Starter start) {
    const auto tween = AddTween(target);
    tween->duration = std::max(0.0f, seconds);
    tween->start = std::move(start);
    return Tween(tween);
}

Sequence Tweens::MakeSequence(const Object& owner) {
    return Sequence(AddTween(owner));
}

void Tweens::KillAllOf(const Object& target) {
    for (const auto& tween : *sTweens) {
        // Members are passed over; killing their sequence is what stops them.
        if (tween->target == &target && !tween->isMember) tween->isKilled = true;
    }
}

void Tweens::Advance(float seconds) {
    // A copy, so tweens made by callbacks wait for the next pass.
    for (const auto& tween : std::vector(*sTweens)) {
        if (tween->isMember || tween->isPaused || tween->isDone) continue;
        // One lost target among the members ends the whole sequence; Seek then returns at once.
        if (tween->HasLostTarget()) tween->isKilled = true;
        tween->elapsed += seconds;
        try {
            tween->Seek(tween->elapsed);
        } catch (const std::exception& error) {
            // An error from a getter or setter ends this tween, and the others go on.
            tween->isKilled = true;
            ReportError(error.what());
        }
    }
    std::erase_if(*sTweens, [](const auto& tween) {
        // Members are dropped here too, but live on in their sequence.
        return tween->isMember || !tween->CanGoOn() || (tween->isDone && !tween->isKept);
    });
}

}  // namespace Engine
