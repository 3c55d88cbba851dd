#pragma once

#include "engine/animation/key_track.h"
#include "engine/time/tween.h"

namespace Engine {

// A tween authored in a layout. It plays each time its node is shown, unless `autoplay` is false.
//
//     <TweenAnimation property="y" values="0 20" seconds="0.6" ease="in-out-sine" loop="back-and-forth"/>
class TweenAnimation final : public KeyTrack {
public:
    void ListFields(Fields& fields) override;

    // Goes back to the first value at once, and plays from there after the `delay`.
    void Restart();

private:
    void OnShown() override;
    void OnHidden() override;

    float mDelay = 0;
    bool mPlaysWhenShown = true;
    std::optional<TLoop> mLoop;
    Tween mTween;
};

}  // namespace Engine
