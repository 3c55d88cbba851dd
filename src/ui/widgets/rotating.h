#pragma once

#include "engine/engine.h"
#include "ui/widgets/images.h"

// The spinner: it turns its child "RotateGO" clockwise while that is shown.
class Rotating final : public Component {
public:
    void SetRotateIconShow(bool flag) { mRotate->SetActive(flag); }
    bool GetRotateIconShow() const { return mRotate->IsActive(); }
    void SetAlpha(float a) { mImage->SetAlpha(a); }

    void ListFields(Fields& fields) override { fields.Optional(NAMED(mRotateSpeed)); }

private:
    void OnCreated() override;
    void OnShown() override { mRotate->SetLocalRotation(Vec3(0)); }
    void OnTick() override;

    int mRotateSpeed = 360;  // Degrees a second.
    Ref<Node> mRotate;
    Ref<Images> mImage;
};
