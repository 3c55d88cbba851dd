#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Engine {

enum class TCamera {
    // Sees the interface flat, centred on its own x and y, so moving it shakes the whole interface.
    EInterface,
    // Sees the roots of the stage layer in perspective. It looks along its own z, with x to the right and y up.
    EStage,
    // Frames the models of a window: they are ordinary graphics below its parent, which it sees centred on itself.
    EModel,
};

// A point of view. Of several interface or stage cameras, the one that has been shown longest counts. Without an
// interface camera the interface is seen from the origin; without a stage camera the stage is not seen.
class Camera : public Component {
public:
    // The stage camera; empty in a scene without one.
    static Ref<Camera> Main();
    static Ref<Camera> Interface();
    static const std::vector<Ref<Camera>>& AllShown();

    explicit Camera(TCamera kind = TCamera::EInterface) : mKind(kind) {}

    TCamera Kind() const { return mKind; }

    // The camera with the greater depth draws over the other; at equal depths the interface lies over the stage.
    float Depth() const { return mDepth; }
    void SetDepth(float depth) {
        mDepth = depth;
        TreeChanges::NotePlacement();
    }

    // From the bottom of the screen to its top, in degrees.
    float FieldOfView() const { return mFieldOfView; }
    // The stage camera sees nothing closer than this.
    float NearDistance() const { return mNearDistance; }
    // What the stage camera shows where nothing is drawn.
    Color Background() const { return mBackground; }

    // In screen pixels from the lower left.
    Vec2 WorldToScreen(Vec3 worldPoint) const;
    // The point of a node's plane that this camera sees at a point of the screen; (0, 0) for a plane seen edge-on.
    Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) const;

    void ListFields(Fields& fields) override;

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    TCamera mKind;
    float mDepth = 0;
    float mFieldOfView = 60;
    float mNearDistance = 0.3f;
    Color mBackground = Colors::KBlack;
};

}  // namespace Engine
