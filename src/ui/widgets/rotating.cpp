/*
 * Steps the child's angle by the elapsed time, so the speed does not depend on the frame rate;
 * each showing restarts it from zero.
 */
#include "ui/widgets/rotating.h"

#include "framework/math/xmath.h"

REGISTER_COMPONENT(Rotating);

void Rotating::OnCreated() {
    mRotate = GetNode().Find("RotateGO");
    mImage = mRotate->Get<Images>();
}

void Rotating::OnTick() {
    if (!mRotate->IsActiveInHierarchy()) return;
    // At 360 degrees a second, a tick of 0.02 seconds takes off 7.2 degrees.
    const float angle = mRotate->LocalRotation().z - static_cast<float>(mRotateSpeed) * Time::Delta();
    mRotate->SetLocalRotation({0, 0, Obrim::XMath::FixedAngle(angle)});
}
