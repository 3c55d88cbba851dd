#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/key_track.h"

namespace Engine {

// One track of a clip of the nearest Animator above: <Keys clip="flip" property="rotation-y" values="180 0"/>.
class Keys final : public KeyTrack {
public:
    void ListFields(Fields& fields) override;

    const std::string& ClipName() const { return mClipName; }

private:
    std::string mClipName;
};

// Plays one clip at a time over the Keys below it, and changes clips by its parameters. Each time it is shown it
// begins again with its `start` clip and no parameter set.
//
//     <Animator start="idle" loops="idle" transitions="idle flip isStart; flip idle !isStart"/>
//
// A transition is "from to condition": a parameter that is not 0, "!" and one that is 0, or "end" of the clip.
class Animator final : public Component {
public:
    struct AnimationClip {
        struct Event {
            float time;
            std::function<void()> call;
        };

        std::string name;
        float length = 0;
        bool loops = false;
        std::vector<Ref<Keys>> tracks;
        std::vector<Event> events;
    };

    void ListFields(Fields& fields) override;

    const std::vector<AnimationClip>& Clips();
    // None for a name without keys.
    const AnimationClip* FindClip(std::string_view name);
    // Calls back whenever the clip passes this time.
    void AddEvent(std::string_view clipName, float time, std::function<void()> call);

    void Play(std::string_view clipName);
    const std::string& CurrentClip() const { return mCurrentClip; }

    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void SetInt(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
    // True until a transition has used it.
    void SetTrigger(std::string_view parameter);

private:
    struct Transition {
        std::string from;
        std::string to;
        std::string condition;
    };
    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };

    void OnShown() override;
    void OnTick() override;

    AnimationClip* MutableClip(std::string_view name);
    bool TakeCondition(std::string_view condition);
    void ApplyCurrentClip();

    std::string mStartClip;
    std::vector<std::string> mLoopingClips;
    std::vector<Transition> mTransitions;
    std::vector<AnimationClip> mClips;
    std::map<std::string, Parameter, std::less<>> mParameters;
    std::string mCurrentClip;
    float mTime = 0;
    bool mHasEnded = false;
};

}  // namespace Engine
