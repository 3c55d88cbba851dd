/*
 * Plays clips on numbered tracks and draws the pose that results. Play puts a clip on a track,
 * OnTick moves its time and weight on, and CurrentPose hands the states of all tracks to the
 * model, lowest track first. Drawing and BonePosition share that pose, which is worked out again
 * only when the states differ from those it was made of. BoneFollower places its node by
 * BonePosition in the late tick.
 */
#include "engine/animation/skeleton.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_transform_2d.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/graphics/painter.h"
#include "engine/templates/fields.h"
#include "engine/time/clock.h"

namespace Engine {
namespace {

constexpr float KCrossFadeTime = 0.12f;
// How far beyond its rest pose a clip may reach, as a share of the model's size.
constexpr float KClipReach = 0.5f;

}  // namespace

REGISTER_WIDGET(Skeleton);
REGISTER_COMPONENT(BoneFollower);

void Skeleton::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    std::string path;
    fields.Optional("model, clip, unit", path, mStartClip, mUnit);
    if (path.empty()) return;
    SetModel(LoadModel(path));
    if (!mModel) throw EngineError("\"" + path + "\" is not a model");
}

void Skeleton::SetModel(ModelPtr model) {
    mModel = std::move(model);
    // The kept pose is compared by track states alone, so the former model's would pass for this
    // one's. The tracks go too, as they point to clips found in the former model. Only then does
    // CurrentPose give the new rest pose to measure.
    mKeptPose.reset();
    ClearTracks();
    mRestBounds = CurrentPose().Bounds();
}

bool Skeleton::Play(int track, std::string_view clipName, bool loop) {
    const Clip* clip = mModel ? mModel->FindClip(clipName) : nullptr;
    if (!clip) return false;
    const TrackState last = mTracks[track].current;
    // A clip on an empty track shows at full weight at once; after another it starts at 0 and
    // fades in. Only the latest clip is kept for fading out, so one that was still fading is
    // dropped.
    mTracks[track] = {.current = {clip, 0, loop, last.clip ? 0.0f : 1.0f}, .fadingOut = last};
    return true;
}

std::string_view Skeleton::ClipName(int track) const {
    const auto found = mTracks.find(track);
    return found == mTracks.end() ? std::string_view() : found->second.current.clip->name;
}

void Skeleton::ClearTracks() {
    mTracks.clear();
}

void Skeleton::OnShown() {
    // Each starts somewhere else in its clip, so that a row of equal monsters does not breathe in step.
    if (!Play(0, mStartClip, true)) return;
    TrackState& state = mTracks[0].current;
    state.time = Random::Cosmetic(0, state.clip->length);
    // Skips the fade from whatever the track played before the node was hidden.
    state.weight = 1;
}

void Skeleton::OnTick() {
    // The handlers run after the loop, since they may play other clips.
    std::vector<ClipEvent> events;
    std::vector<int> completedTracks;
    for (auto& [index, track] : mTracks) {
        TrackState& state = track.current;
        // Only the current clip moves on; the one fading out stays at the moment it was left.
        const float before = state.time;
        state.time += Time::Delta();
        state.weight = std::min(1.0f, state.weight + Time::Delta() / KCrossFadeTime);

        // Asked before the time is wrapped, so that the span still runs on past the clip's end.
        const auto passed = state.clip->EventsBetween(before, state.time, state.loop);
        events.insert(events.end(), passed.begin(), passed.end());
        // In a looping clip of 1 second, going from 0.95 to 1.05 completes a round and the time
        // wraps to 0.05. Without a loop the time grows on past the length, so `before` is beyond
        // it next time and the end is reported once.
        if (before < state.clip->length && state.time >= state.clip->length) completedTracks.push_back(index);
        if (state.loop) state.time = std::fmod(state.time, state.clip->length);
    }
    for (const ClipEvent& event : events) mOnEvent(event);
    for (const int track : completedTracks) mOnComplete(track);
}

const Pose& Skeleton::CurrentPose() const {
    std::vector<TrackState> states;
    for (const auto& [index, track] : mTracks) {
        // The outgoing clip comes before the one that is blended over it, and is left out once the
        // new one has full weight. It has a clip whenever it is used, since a track that began
        // empty starts at weight 1.
        if (track.current.weight < 1) states.push_back(track.fadingOut);
        states.push_back(track.current);
    }
    if (!mKeptPose || mKeptPose->states != states) {
        // Must come before the states are moved into the kept pose.
        Pose pose = mModel ? mModel->PoseAt(states) : Pose();
        mKeptPose = KeptPose{std::move(states), std::move(pose)};
    }
    return mKeptPose->pose;
}

Vec2 Skeleton::BonePosition(std::string_view bone) const {
    const auto index = mModel ? mModel->FindBone(bone) : std::nullopt;
    // The last column of a bone's transform is its position, in model units.
    return index ? Vec2(CurrentPose().bones[*index][2]) * mUnit : Vec2(0);
}

Rect Skeleton::Bounds() const {
    // Measured from the rest pose, so the bounds stay put while clips play. A model 200 wide gets
    // 100 more on each side.
    const Vec2 reach = mRestBounds.Size() * KClipReach;
    return {(mRestBounds.min - reach) * mUnit, (mRestBounds.max + reach) * mUnit};
}

void Skeleton::Draw(Painter& painter) {
    for (const PosedPart& part : CurrentPose().parts) DrawPart(painter, part);
}

void Skeleton::DrawAllArt(Painter& painter) {
    if (!mModel) return;
    const Pose rest = mModel->PoseAt();
    for (const Slot& slot : mModel->slots) {
        // The bone's transform starts from its pivot, so the slot's corner is made relative to
        // that first.
        const Affine transform = glm::translate(rest.bones[slot.bone], slot.corner - mModel->bones[slot.bone].pivot);
        DrawPart(painter, {slot.sprite, transform, Colors::KWhite});
    }
}

void Skeleton::DrawPart(Painter& painter, const PosedPart& part) {
    const Vec2 size = part.sprite->Size();
    const auto corner = [&](Vec2 uv) {
        // Scales the unit square to the sprite's size, so the part's transform works in model
        // units; mUnit is applied last.
        const Vec2 point = part.transform * Vec3(uv * size, 1);
        return Vertex{{point * mUnit, 0}, uv, part.color * GetColor()};
    };
    const Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    painter.DrawQuads({.sprite = part.sprite.get(), .size = size * mUnit}, corners);
}

void BoneFollower::ListFields(Fields& fields) {
    fields.Required("bone", mBone);
}

void BoneFollower::OnLateTick() {
    const Ref<Skeleton> skeleton = GetNode().GetInParents<Skeleton>();
    // Goes through world space, so the node may be any number of levels below the skeleton.
    GetNode().SetPosition(skeleton->GetNode().ToWorld({skeleton->BonePosition(mBone), 0}));
}

}  // namespace Engine
