/*
 * Passes animation calls on to an animator that is looked up once, on creation, and kept in
 * mAnimator. Each call goes through CheckAnimator first, so a missing animator leads to a warning
 * and a neutral result: 0, false, null or no action. An override of OnCreated that leaves out this
 * one would leave mAnimator unset.
 */
#include "ui/effects/anim_controller_base.h"

#include "framework/debug/xdebug.h"

REGISTER_COMPONENT(AnimController_Base);

float AnimController_Base::RunClipTime(std::string_view clipName) const {
    const auto* clip = GetRunClip(clipName);
    // A null clip covers both a missing animator and an unknown name.
    return clip ? clip->length : 0;
}

const Engine::Animator::AnimationClip* AnimController_Base::GetRunClip(std::string_view clipName) const {
    return CheckAnimator() ? mAnimator->FindClip(clipName) : nullptr;
}

void AnimController_Base::AddEvents(std::string_view clipName, std::function<void(float)> function, float fraction) {
    const auto* clip = GetRunClip(clipName);
    // The share becomes seconds: 0.25 of a clip of 2 seconds fires at 0.5. The binding holds its
    // own copies of the callback and the length, so neither has to outlive this call.
    if (clip) mAnimator->AddEvent(clipName, clip->length * fraction, std::bind_front(function, clip->length));
}

bool AnimController_Base::GetAnimBool(std::string_view name) const {
    return CheckAnimator() && mAnimator->GetBool(name);
}

float AnimController_Base::GetAnimFloat(std::string_view name) const {
    return CheckAnimator() ? mAnimator->GetFloat(name) : 0;
}

void AnimController_Base::PlayAnimBool(std::string_view name, bool value) {
    // An unchanged value is not set again.
    if (CheckAnimator() && mAnimator->GetBool(name) != value) mAnimator->SetBool(name, value);
}

void AnimController_Base::PlayAnimFloat(std::string_view name, float value) {
    if (CheckAnimator()) mAnimator->SetFloat(name, value);
}

void AnimController_Base::PlayAnimInt(std::string_view name, int value) {
    if (CheckAnimator()) mAnimator->SetInt(name, value);
}

void AnimController_Base::PlayAnimTrigger(std::string_view name) {
    if (CheckAnimator()) mAnimator->SetTrigger(name);
}

void AnimController_Base::OnCreated() {
    mAnimator = GetNode().GetInChildren<Engine::Animator>();
    CheckAnimator();
}

bool AnimController_Base::CheckAnimator() const {
    if (!mAnimator) XDebug::LogWarning("Animator is null");
    return mAnimator;
}
