#pragma once

#include "engine/engine.h"

// Moves the stage camera, on whose node it sits: a gentle swing, the advance to the next wave, a close-up, a shake.
class CameraManager final : public Component {
public:
    // From the start of a close-up until the camera heads back.
    static constexpr float KCloseUpTime = 2;
    // The hops of the walk to the next wave: the time of one way up or down, their number, and their height.
    static constexpr float mJumpDur = 0.2f;
    static constexpr int mLoop = 8;
    static constexpr float mYHeightOffset = 1.7f;

    static inline Ref<CameraManager> sInstance;

    // Walks on to the next wave, and has that built on the way.
    void Advance();
    void IsCameraStarSwing(bool isSwing);
    // Closes up on the body of an enemy that stands at this z, and comes back.
    void FeatureEnemy(Vec3 body, float z);
    void ShakeCamera();

private:
    void OnCreated() override;
    void Turn();

    Vec3 mOriginalPos{0};
    Vec3 mOriginalRotate{0};
    // The swing's angle in degrees, and the share of it that the camera follows, so that it can ease out and in.
    float mSwingYaw = 0;
    float mSwingShare = 1;
    Tween mRotateTween;
    Tween mShareTween;
};

// Another way to the next wave, for a stage that moves instead of its camera. It sits on the stage's root.
class PlaceManager final : public Component {
public:
    static inline Ref<PlaceManager> sInstance;

    void Advance();

private:
    void OnCreated() override { sInstance = this; }
};
