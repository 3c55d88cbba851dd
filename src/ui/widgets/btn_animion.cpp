/*
 * Passes presses on to the shared animations, always with the stored scale, so that repeated
 * presses do not add up.
 */
#include "ui/widgets/btn_animion.h"

#include "framework/sound/xsound_const.h"
#include "ui/effects/animation_effect.h"

REGISTER_COMPONENT(BtnAnimion);

void BtnAnimion::OnCreated() {
    const Ref<Button> button = GetNode().Get<Button>();
    // Without a button there is no sound, and the scale stays 1.
    if (!button) return;
    mOriginalScale = GetNode().LocalScale();
    button->mOnClick.Add(this, [] { PlaySound(XSoundConst::Sfx_se_ui_click); });
}

void BtnAnimion::OnPointerDown(const PointerEvent&) {
    AnimationEffect::AnimationOnClickDownOne(GetNode(), mOriginalScale);
}

void BtnAnimion::OnPointerUp(const PointerEvent&) {
    AnimationEffect::AnimationOnClickUpOne(GetNode(), mOriginalScale);
}
