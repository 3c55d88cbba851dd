/*
 * Turns authored keys into the value of one node property at a given time. ListFields fills two
 * parallel lists, times and values, and refuses them unless they are equally long, not empty and
 * sorted, which ValueAt relies on without checking again. Apply asks ValueAt for the value and
 * writes it to the node, its group or its graphic.
 */
#include "engine/animation/key_track.h"

#include <algorithm>

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/graphic.h"
#include "engine/templates/fields.h"

namespace Engine {

void KeyTrack::ListFields(Fields& fields) {
    using enum TProperty;
    fields.Choice("property", mProperty,
                  {{"x", EX},
                   {"y", EY},
                   {"z", EZ},
                   {"scale", EScale},
                   {"scale-x", EScaleX},
                   {"scale-y", EScaleY},
                   {"rotation", ERotation},
                   {"rotation-y", ERotationY},
                   {"alpha", EAlpha},
                   {"active", EActive}});
    float seconds = 1;
    // The member starts with one time in it, so it is emptied here for the check below to tell
    // whether any times were given.
    mTimes.clear();
    fields.Required("values", mValues);
    fields.Optional("times, seconds, ease", mTimes, seconds, mEase);

    if (mTimes.empty()) {
        // Three values over 1 second get the times 0, 0.5 and 1. A single value counts as one
        // step, which avoids dividing by zero and puts it at time 0.
        const size_t steps = std::max<size_t>(mValues.size(), 2) - 1;
        for (size_t key = 0; key < mValues.size(); ++key) mTimes.push_back(seconds * key / steps);
    }
    if (mValues.empty() || mTimes.size() != mValues.size() || !std::is_sorted(mTimes.begin(), mTimes.end())) {
        throw EngineError("each value needs a time, in rising order");
    }
}

float KeyTrack::ValueAt(float time) const {
    // Finds the first key later than `time`. With times 0, 1, 1, 2 and time 1 that is the last
    // one, so equal times make a sudden change and the division below never meets a step of no
    // length.
    const size_t next = std::upper_bound(mTimes.begin(), mTimes.end(), time) - mTimes.begin();
    if (next == 0) return mValues.front();
    // Past the last key its value holds. "active" keeps the earlier key's value until the next is
    // reached, as a switch has nothing in between.
    if (next == mTimes.size() || mProperty == TProperty::EActive) return mValues[next - 1];
    const float share = (time - mTimes[next - 1]) / (mTimes[next] - mTimes[next - 1]);
    return glm::mix(mValues[next - 1], mValues[next], Ease(mEase, share));
}

void KeyTrack::Apply(float time) {
    Node& node = GetNode();
    const float value = ValueAt(time);
    const auto with = [value](Vec3 vector, int axis) {
        vector[axis] = value;
        return vector;
    };
    const auto shift = [&](Vec3 direction) {
        // Adds only the change since the last call: going from offset 5 to 8 moves the node by 3,
        // whatever else has moved it.
        node.SetLocalPosition(node.LocalPosition() + direction * (value - std::exchange(mAppliedOffset, value)));
    };
    switch (mProperty) {
        case TProperty::EX: return shift({1, 0, 0});
        case TProperty::EY: return shift({0, 1, 0});
        case TProperty::EZ: return shift({0, 0, 1});
        case TProperty::EScale: return node.SetLocalScale(value);
        case TProperty::EScaleX: return node.SetLocalScale(with(node.LocalScale(), 0));
        case TProperty::EScaleY: return node.SetLocalScale(with(node.LocalScale(), 1));
        case TProperty::ERotation: return node.SetLocalRotation(with(node.LocalRotation(), 2));
        case TProperty::ERotationY: return node.SetLocalRotation(with(node.LocalRotation(), 1));
        case TProperty::EAlpha: return SetAlpha(value);
        case TProperty::EActive: return node.SetActive(value != 0);
    }
}

void KeyTrack::SetAlpha(float alpha) const {
    if (auto* group = GetNode().FindComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else {
        GetNode().Get<Graphic>()->SetAlpha(alpha);
    }
}

}  // namespace Engine
