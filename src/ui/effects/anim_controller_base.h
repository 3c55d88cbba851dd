#pragma once

#include <functional>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/engine.h"

// Drives the animator on its node or below it. Without one, every call only warns.
class AnimController_Base : public Component {
public:
    // The parameter that a clip's speed goes by.
    static constexpr std::string_view CLIP_Speed_f = "Speed_f";

    // In seconds; 0 for a clip that the animator lacks.
    float RunClipTime(std::string_view clipName) const;
    const Engine::Animator::AnimationClip* GetRunClip(std::string_view clipName) const;
    // Calls back, with the clip's length, whenever this share of the clip has played.
    void AddEvents(std::string_view clipName, std::function<void(float)> function, float fraction);

    bool GetAnimBool(std::string_view name) const;
    float GetAnimFloat(std::string_view name) const;
    void PlayAnimBool(std::string_view name, bool value);
    void PlayAnimFloat(std::string_view name, float value);
    void PlayAnimInt(std::string_view name, int value);
    void PlayAnimTrigger(std::string_view name);

    // A target for a clip's event that is to have no effect.
    void Fire_HeroFamaleMilitary_Main() {}

    Ref<Engine::Animator> mAnimator;

protected:
    // An override calls this.
    void OnCreated() override;

private:
    bool CheckAnimator() const;
};
