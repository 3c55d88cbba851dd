#pragma once

#include <glm/mat3x3.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/time/ease.h"

// The data side of skeletal animation: what a model file holds and the pose that clips give it. Nothing here keeps
// time. Model space is in canvas units, y up, with a character's feet at the origin.
namespace Engine {

// A transform of the plane: `transform * Vec3(point, 1)`.
using Affine = glm::mat3;

// A joint. A bone's parent always comes before it.
struct Bone {
    std::string name;
    std::optional<size_t> parent;
    Vec2 pivot{0};    // In model space, at rest.
    float alpha = 1;  // At rest; 0 hides what it carries until a clip shows it.
};

// One picture of a model, carried by a bone.
struct Slot {
    std::string name;
    size_t bone = 0;
    SpritePtr sprite;
    Vec2 corner{0};  // Where the sprite's bottom left lies in model space, at rest.
};

// What a clip can do to a bone, relative to its rest. The angle is in degrees, anticlockwise.
enum class TBoneProperty { EX, EY, EAngle, EScaleX, EScaleY, EAlpha, ECount };

// The course of one property of one bone through a clip.
struct BoneCurve {
    struct Key {
        float time = 0;
        float value = 0;
        TEase ease = TEase::ELinear;  // On the way to the next key.
    };

    size_t bone = 0;
    TBoneProperty property = TBoneProperty::EX;
    std::vector<Key> keys;  // At least one, by rising time.

    float ValueAt(float time) const;
};

struct ClipEvent {
    std::string name;
    float time = 0;
    int value = 0;
};

// A named animation. Its times count seconds from its start, and run on past `length` while it loops.
struct Clip {
    std::string name;
    float length = 0;  // Above 0.
    std::vector<BoneCurve> curves;
    std::vector<ClipEvent> events;  // By rising time.

    // The events from the time `from` up to, but not at, the time `to`, in order.
    std::vector<ClipEvent> EventsBetween(float from, float to, bool loop) const;
};

// A clip at one moment. A clip that does not loop stays at its end.
struct TrackState {
    const Clip* clip = nullptr;
    float time = 0;
    bool loop = false;
    float weight = 1;  // Below 1 it mixes with the tracks before it, for a cross-fade.

    bool operator==(const TrackState&) const = default;
};

// A sprite to draw. The transform takes its rectangle, from (0, 0) to its size with y up, into model space.
struct PosedPart {
    SpritePtr sprite;
    Affine transform{1};
    Color color;
};

struct Pose {
    std::vector<PosedPart> parts;  // Back to front, without the wholly transparent ones.
    std::vector<Affine> bones;     // By bone index; each takes (0, 0) to where the bone's pivot now is.

    Rect Bounds() const;
};

// A cut-out figure: a rig, the parts that hang on it, and its clips. Models are immutable and shared.
struct Model {
    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // Back to front.
    std::vector<Clip> clips;
    std::map<std::string, Rect, std::less<>> frames;  // Named crops in model space, such as "head".

    const Clip* FindClip(std::string_view clipName) const;
    std::optional<size_t> FindBone(std::string_view boneName) const;
    // Each name that some clip fires, once.
    std::vector<std::string> EventNames() const;

    // A later track overrides what it keys; a track without a clip is skipped; no track gives the rest pose.
    Pose PoseAt(std::span<const TrackState> tracks = {}) const;
};

using ModelPtr = std::shared_ptr<const Model>;

// The same path gives the same model. A missing one gives none; a broken file is reported by name and gives none.
// ReleaseUnusedSprites also forgets the models that nobody holds.
ModelPtr LoadModel(std::string_view path);
// How many model files have been read in this run, so that a test can tell when one is read.
int64_t ModelsRead();

}  // namespace Engine
