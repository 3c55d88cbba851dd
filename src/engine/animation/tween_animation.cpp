/*
 * Plays a key track by a tween that runs through the track's own time.
 */
#include "engine/animation/tween_animation.h"

#include "engine/templates/fields.h"

namespace Engine {

REGISTER_COMPONENT(TweenAnimation);

void TweenAnimation::ListFields(Fields& fields) {
    KeyTrack::ListFields(fields);
    fields.Optional("delay, autoplay", mDelay, mPlaysWhenShown);
    fields.Choice("loop", mLoop, {{"restart", TLoop::ERestart}, {"back-and-forth", TLoop::EBackAndForth}});
}

void TweenAnimation::Restart() {
    mTween.Kill();
    mTween = Tweens::Between(*this, 0.0f, Length(), Length(), [this](float time) { Apply(time); });
    // Linear, because the value is a time in seconds: KeyTrack eases within each step, and a
    // second ease here would distort the authored times.
    mTween.SetEase(TEase::ELinear).SetDelay(mDelay);
    if (mLoop) mTween.SetLoops(Tween::KForever, *mLoop);
    Apply(0);
}

void TweenAnimation::OnShown() {
    if (mPlaysWhenShown) Restart();
}

void TweenAnimation::OnHidden() {
    mTween.Kill();
}

}  // namespace Engine
