#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/art/model.h"
#include "engine/core/handlers.h"
#include "engine/graphics/graphic.h"

namespace Engine {

// Plays and draws a model, with its feet at the node's origin: <Skeleton model="SkeletonAsset/art2d/imp" clip="idle"/>.
class Skeleton final : public Graphic {
public:
    void ListFields(Fields& fields) override;

    const ModelPtr& GetModel() const { return mModel; }
    void SetModel(ModelPtr model);

    // The length of one model unit in the node's space. Models are drawn in canvas units; the stage's are far larger.
    void SetUnit(float unit) { mUnit = unit; }

    // Fades from the track's last clip to this one. A higher track overrides a lower. False when there is no such clip.
    bool Play(int track, std::string_view clipName, bool loop);
    // Empty when the track plays nothing.
    std::string_view ClipName(int track) const;
    // Empties all tracks, which gives the rest pose.
    void ClearTracks();

    // Good until the skeleton changes.
    const Pose& CurrentPose() const;
    // In the node's space; its origin when there is no such bone.
    Vec2 BonePosition(std::string_view bone) const;

    void Draw(Painter& painter) override;
    // Each part of the model, in its rest place, even those that only a clip shows.
    void DrawAllArt(Painter& painter) override;
    Rect Bounds() const override;

    Handlers<const ClipEvent&> mOnEvent;
    // With the track, at the end of a clip and of each round of a looping one.
    Handlers<int> mOnComplete;

private:
    struct Track {
        TrackState current;
        TrackState fadingOut;
    };

    // The pose is asked for by the drawing and by every node that follows a bone, in each frame. It is of the current
    // model, which only SetModel changes.
    struct KeptPose {
        std::vector<TrackState> states;
        Pose pose;
    };

    void DrawPart(Painter& painter, const PosedPart& part);
    void OnShown() override;
    void OnTick() override;

    ModelPtr mModel;
    std::map<int, Track> mTracks;
    std::string mStartClip;
    float mUnit = 1;
    Rect mRestBounds;
    mutable std::optional<KeptPose> mKeptPose;
};

// Keeps its node on a bone of the skeleton above it: <Node name="body"><BoneFollower bone="body"/></Node>.
class BoneFollower final : public Component {
public:
    void ListFields(Fields& fields) override;

private:
    void OnLateTick() override;

    std::string mBone;
};

}  // namespace Engine
