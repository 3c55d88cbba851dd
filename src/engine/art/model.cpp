/*
 * Turns animation tracks into a pose. Curves give a value for a bone's property, tracks blend
 * these in turn over the rest values, and the bones are chained from parent to child into
 * transforms that place the slots' sprites. Bones, their values and their transforms in the pose
 * share one index.
 */
#include "engine/art/model.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_transform_2d.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// The animated properties of one bone; they start at rest.
class BoneValues {
public:
    float& operator[](TBoneProperty property) { return mValues[static_cast<size_t>(property)]; }

private:
    // Follows the order of the enumerators: the first three properties rest at 0, the last three
    // at 1.
    std::array<float, static_cast<size_t>(TBoneProperty::ECount)> mValues{0, 0, 0, 1, 1, 1};
};

void ApplyTrack(const TrackState& track, std::vector<BoneValues>& bones) {
    const float time = track.loop ? std::fmod(track.time, track.clip->length) : track.time;
    for (const BoneCurve& curve : track.clip->curves) {
        float& value = bones.at(curve.bone)[curve.property];
        // Later tracks blend over earlier ones: from 0, a track at 10 with weight 1 gives 10, then
        // one at 20 with weight 0.25 gives 12.5.
        value = glm::mix(value, curve.ValueAt(time), track.weight);
    }
}

}  // namespace

float BoneCurve::ValueAt(float time) const {
    // Keys must be in order of time. This finds the first key after `time`, so the divisor below
    // is above zero even where keys share a time; before the first key and after the last, the
    // value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return glm::mix(last.value, next->value, Ease(last.ease, (time - last.time) / (next->time - last.time)));
}

// Takes in `from` but not `to`, so spans laid end to end do not fire an event twice where they
// meet. Looping with length 2, an event at 2 and a span from 4 to 5 start at round 1, and 1 * 2 +
// 2 = 4 fires.
std::vector<ClipEvent> Clip::EventsBetween(float from, float to, bool loop) const {
    std::vector<ClipEvent> fired;
    // An event at the very end of a round belongs to the round before the one that `from` lies in.
    const int firstRound = loop ? std::max(static_cast<int>(from / length) - 1, 0) : 0;
    const int lastRound = loop ? static_cast<int>(to / length) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const ClipEvent& event : events) {
            const float time = static_cast<float>(round) * length + event.time;
            if (time >= from && time < to) fired.push_back(event);
        }
    }
    return fired;
}

Rect Pose::Bounds() const {
    if (parts.empty()) return {};
    constexpr float KFar = std::numeric_limits<float>::max();
    // Inside out, so that the first point sets both corners.
    Rect bounds{Vec2(KFar), Vec2(-KFar)};
    for (const PosedPart& part : parts) {
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const Vec2 point(part.transform * Vec3(corner * part.sprite->Size(), 1));
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
    }
    return bounds;
}

const Clip* Model::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

std::optional<size_t> Model::FindBone(std::string_view boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    if (found == bones.end()) return std::nullopt;
    return found - bones.begin();
}

std::vector<std::string> Model::EventNames() const {
    std::vector<std::string> names;
    for (const Clip& clip : clips) {
        for (const ClipEvent& event : clip.events) {
            if (std::ranges::find(names, event.name) == names.end()) names.push_back(event.name);
        }
    }
    return names;
}

Pose Model::PoseAt(std::span<const TrackState> tracks) const {
    using enum TBoneProperty;
    std::vector<BoneValues> values(bones.size());
    // Set before the tracks, which blend from it.
    for (size_t index = 0; index < bones.size(); ++index) values[index][EAlpha] = bones[index].alpha;
    for (const TrackState& track : tracks) {
        if (track.clip) ApplyTrack(track, values);
    }

    Pose pose;
    for (size_t index = 0; index < bones.size(); ++index) {
        const Bone& bone = bones[index];
        BoneValues& own = values[index];
        Affine transform(1);
        if (bone.parent) {
            // Parents must come before their children, whose transform and alpha build on finished
            // ones. Pivots are in the model's space, so the parent's is taken off: pivots at 10
            // and 15 leave a step of 5.
            transform = glm::translate(pose.bones[*bone.parent], -bones[*bone.parent].pivot);
            own[EAlpha] *= values[*bone.parent][EAlpha];
        }
        transform = glm::translate(transform, bone.pivot + Vec2(own[EX], own[EY]));
        // Points are scaled first, then turned, then moved, so both act about the pivot.
        transform = glm::rotate(transform, glm::radians(own[EAngle]));
        pose.bones.push_back(glm::scale(transform, Vec2(own[EScaleX], own[EScaleY])));
    }

    for (const Slot& slot : slots) {
        const float alpha = values[slot.bone][EAlpha];
        // Hidden parts are left out, and so do not count in Bounds either.
        if (alpha <= 0) continue;
        const Affine transform = glm::translate(pose.bones[slot.bone], slot.corner - bones[slot.bone].pivot);
        pose.parts.push_back({slot.sprite, transform, Colors::KWhite.WithAlpha(alpha)});
    }
    return pose;
}

}  // namespace Engine
