/*
 * Moves the view between waves, by walking either the camera or the stage, and adds the camera's
 * swing, close-up and shake. The swing comes from two tweens: an endless one changes the angle,
 * and another changes the share of it that reaches the node. Both walks use the same helper, which
 * puts out the markers of the next wave first and has the enemies built shortly before it ends.
 */
#include "battle/hud/camera_manager.h"

#include "battle/enemies/enemy_container.h"

namespace {

// A walk to the next wave: up to this height and down again with every step, and this far along z. The arrival comes
// shortly before its end.
void Walk(Node& walker, float stepY, TEase stepEase, float distance, std::function<void()> onArrival) {
    // Eight moves of 0.2 s take 1.6 s, which fits into the 2 s of the way along z. Their number
    // must stay even, or the walker would end at the top of a hop.
    constexpr float KWalkTime = 2;
    constexpr float KArrivalTime = 1.5f;

    EnemyContainer::sInstance->PreEntercustoms();
    Tweens::MakeSequence(walker)
        .Append(Tweens::LocalMoveY(walker, stepY, CameraManager::mJumpDur)
                    .SetEase(stepEase)
                    .SetLoops(CameraManager::mLoop, TLoop::EBackAndForth))
        .Join(Tweens::LocalMoveZ(walker, walker.LocalPosition().z + distance, KWalkTime))
        .InsertCallback(KArrivalTime, std::move(onArrival));
}

}  // namespace

REGISTER_COMPONENT(PlaceManager);

void CameraManager::OnCreated() {
    constexpr float KSwingDegrees = 1;
    constexpr float KSwingTime = 5;
    sInstance = this;
    mOriginalPos = GetNode().LocalPosition();
    mOriginalRotate = GetNode().LocalRotation();
    mRotateTween = Tweens::Between(*this, -KSwingDegrees, KSwingDegrees, KSwingTime, [this](float yaw) {
        mSwingYaw = yaw;
        Turn();
    });
    mRotateTween.SetEase(TEase::ELinear).SetLoops(Tween::KForever, TLoop::EBackAndForth);
}

// The angle is added to the stored rotation and not to the current one, so the swing cannot pile
// up. An angle of 1 with a share of 0.5 turns the camera by half a degree.
void CameraManager::Turn() {
    GetNode().SetLocalRotation(mOriginalRotate + Vec3(0, mSwingYaw * mSwingShare, 0));
}

void CameraManager::IsCameraStarSwing(bool isSwing) {
    constexpr float KStopTime = 0.2f;
    constexpr float KResumeTime = 1;
    const auto setShare = [this](float share) {
        mSwingShare = share;
        Turn();
    };
    // A stop that is still easing out must be killed, or its OnComplete would pause the swing
    // after it was resumed. The new tween sets out from the current share, so the camera does not
    // jump.
    mShareTween.Kill();
    mShareTween = Tweens::Between(*this, mSwingShare, isSwing ? 1 : 0, isSwing ? KResumeTime : KStopTime, setShare);
    if (isSwing) {
        mRotateTween.Play();
    } else {
        // The swing is paused only when the share has reached 0, so the camera comes to rest in
        // its original direction and not in mid-swing.
        mShareTween.SetEase(TEase::ELinear).OnComplete([this] { mRotateTween.Pause(); });
    }
}

void CameraManager::Advance() {
    IsCameraStarSwing(false);
    // The hop is added to the camera's current height, and the distance is negated because the
    // camera walks towards smaller z.
    Walk(GetNode(), GetNode().LocalPosition().y + mYHeightOffset, TEase::EInOutSine, -EnemyContainer::KWaveDistance,
         [this] {
             mOriginalPos = GetNode().LocalPosition();
             EnemyContainer::sInstance->Entercustoms();
         });
}

void CameraManager::FeatureEnemy(Vec3 body, float z) {
    constexpr float KAboveBody = 3.5f;
    constexpr float KCloseUpDistance = 40;
    constexpr float KMoveTime = 0.5f;
    const Vec3 closeUp{body.x, body.y + KAboveBody, z + KCloseUpDistance};

    IsCameraStarSwing(false);
    // The camera arrives after 0.5 s, stays until 2 s and is back at 2.5 s. The swing eases in
    // while it returns.
    Tweens::MakeSequence(*this)
        .Append(Tweens::LocalMove(GetNode(), closeUp, KMoveTime).SetEase(TEase::EInSine))
        .Insert(KCloseUpTime, Tweens::LocalMove(GetNode(), mOriginalPos, KMoveTime).SetEase(TEase::EOutSine))
        .InsertCallback(KCloseUpTime, [this] { IsCameraStarSwing(true); });
}

void CameraManager::ShakeCamera() {
    constexpr float KStrength = 0.5f;
    constexpr float KShakeTime = 0.3f;
    constexpr int KJoltsPerSecond = 3;
    Tweens::Shake(GetNode(), Vec3(KStrength), KShakeTime, KJoltsPerSecond).SetEase(TEase::EOutExpo);
}

void PlaceManager::Advance() {
    constexpr float KHopY = 2;
    constexpr float KDistance = 25;
    // Here the 2 is a fixed local height and not an addition as for the camera. The stage moves
    // towards larger z, against the camera's direction.
    Walk(GetNode(), KHopY, TEase::EInExpo, KDistance, [] { EnemyContainer::sInstance->Entercustoms(); });
}
