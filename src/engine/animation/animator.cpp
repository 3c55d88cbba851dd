/*
 * Runs a small state machine over animation clips. Clips are gathered from the Keys nodes below on
 * first use, and callers steer by setting parameters. Each tick first takes at most one transition
 * out of the current clip, then advances the time, applies the tracks and last calls the events
 * that were passed. Being shown clears the parameters and plays the start clip, but keeps the
 * added events.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/templates/fields.h"
#include "engine/time/clock.h"

namespace Engine {

REGISTER_COMPONENT(Keys);
REGISTER_COMPONENT(Animator);

void Keys::ListFields(Fields& fields) {
    KeyTrack::ListFields(fields);
    fields.Required("clip", mClipName);
}

void Animator::ListFields(Fields& fields) {
    std::string transitions;
    fields.Optional("start, loops, transitions", mStartClip, mLoopingClips, transitions);
    // Semicolons are only for the reader: words are simply taken in threes, so "idle flip isStart;
    // flip idle !isStart" is six words and two transitions. Their order is kept and decides which
    // one wins in OnTick.
    std::replace(transitions.begin(), transitions.end(), ';', ' ');
    const auto words = SplitWords(transitions);
    if (words.size() % 3 != 0) throw EngineError("a transition is \"from to condition\"");
    for (size_t word = 0; word < words.size(); word += 3) {
        mTransitions.push_back({std::string(words[word]), std::string(words[word + 1]), std::string(words[word + 2])});
    }
}

const std::vector<Animator::AnimationClip>& Animator::Clips() {
    // Built once, so Keys added after that are not picked up. While no Keys are found the list
    // stays empty and the search is repeated on each call.
    if (!mClips.empty()) return mClips;
    std::map<std::string, AnimationClip> byName;
    for (const Ref<Keys>& keys : GetNode().GetAllInChildren<Keys>()) {
        // Keys below a nested Animator belong to that one.
        if (keys->GetNode().GetInParents<Animator>() != this) continue;
        AnimationClip& clip = byName[keys->ClipName()];
        clip.length = std::max(clip.length, keys->Length());
        clip.tracks.push_back(keys);
    }
    for (auto& [name, clip] : byName) {
        clip.name = name;
        clip.loops = std::find(mLoopingClips.begin(), mLoopingClips.end(), name) != mLoopingClips.end();
        mClips.push_back(std::move(clip));
    }
    return mClips;
}

Animator::AnimationClip* Animator::MutableClip(std::string_view name) {
    Clips();
    const auto found =
        std::find_if(mClips.begin(), mClips.end(), [name](const auto& clip) { return clip.name == name; });
    return found == mClips.end() ? nullptr : &*found;
}

const Animator::AnimationClip* Animator::FindClip(std::string_view name) {
    return MutableClip(name);
}

void Animator::AddEvent(std::string_view clipName, float time, std::function<void()> call) {
    // An event for an unknown clip is dropped without a word.
    if (AnimationClip* clip = MutableClip(clipName)) clip->events.push_back({time, std::move(call)});
}

void Animator::Play(std::string_view clipName) {
    mCurrentClip = clipName;
    mTime = 0;
    // An unknown clip counts as ended at once. OnTick relies on this: it returns before
    // dereferencing FindClip, and an "end" transition can still lead out.
    mHasEnded = !FindClip(clipName);
    ApplyCurrentClip();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    mParameters[std::string(parameter)] = {value, false};
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto found = mParameters.find(parameter);
    return found == mParameters.end() ? 0 : found->second.value;
}

void Animator::SetTrigger(std::string_view parameter) {
    mParameters[std::string(parameter)] = {1, true};
}

void Animator::OnShown() {
    mParameters.clear();
    Play(mStartClip);
}

bool Animator::TakeCondition(std::string_view condition) {
    if (condition == "end") return mHasEnded;
    if (condition.starts_with('!')) return !GetBool(condition.substr(1));
    if (!GetBool(condition)) return false;
    // GetBool was true, so the parameter exists and the iterator can be used without a check. A
    // "!" condition returns earlier and never uses up a trigger.
    if (const auto parameter = mParameters.find(condition); parameter->second.isTrigger) mParameters.erase(parameter);
    return true;
}

void Animator::OnTick() {
    for (const Transition& transition : mTransitions) {
        // The clip is compared first, so a trigger is not used up by a transition that starts from
        // another clip.
        if (transition.from != mCurrentClip || !TakeCondition(transition.condition)) continue;
        Play(transition.to);
        break;
    }
    if (mHasEnded) return;

    const AnimationClip& clip = *FindClip(mCurrentClip);
    const float before = mTime;
    const float after = mTime += Time::Delta();
    if (after > clip.length) {
        mHasEnded = !clip.loops || clip.length == 0;
        // A loop restarts at exactly 0 and drops the overshoot: with length 1, going from 0.95 to
        // 1.05 gives 0, not 0.05. A clip that ends stays on its last pose, applied once more
        // below.
        mTime = mHasEnded ? clip.length : 0;
    }
    ApplyCurrentClip();
    // Iterates over a copy, since a callback may call AddEvent and reallocate the clip's own list.
    for (const AnimationClip::Event& event : std::vector(clip.events)) {
        // The window includes its start but not its end, so an event on the border of two ticks
        // fires once, in the later one. It uses the time before wrapping, so events near the end
        // of a loop still fire.
        if (event.time >= before && event.time < after) Guarded(event.call);
    }
}

void Animator::ApplyCurrentClip() {
    const AnimationClip* clip = FindClip(mCurrentClip);
    if (!clip) return;
    for (const Ref<Keys>& keys : clip->tracks) {
        if (keys) keys->Apply(mTime);
    }
}

}  // namespace Engine
