/*
 * Shows and flips the two sound switches. The form keeps no state of its own: a tap changes
 * XSetting, and RefreshIcons then reads both flags back from there.
 */
#include "screens/main/popups/xform_setting.h"

#include "cards/card_painting.h"
#include "framework/sound/xsetting.h"

REGISTER_COMPONENT(XFormSetting);

void XFormSetting::ListFields(Fields& fields) {
    fields.Required(NAMED(mBtnBack, mBtnMusic, mBtnEffects, mMusicIcon, mEffectsIcon));
}

void XFormSetting::OnCreated() {
    mBtnBack->mOnClick.Add(this, &XFormSetting::CloseUIForm);
    mBtnMusic->mOnClick.Add(this, &XFormSetting::EventMusic);
    mBtnEffects->mOnClick.Add(this, &XFormSetting::EventEffects);
}

void XFormSetting::OnShown() {
    XSetting::Instance().Refresh();
    RefreshIcons();
}

void XFormSetting::EventMusic() {
    XSetting::Instance().ToggleMusic();
    RefreshIcons();
}

void XFormSetting::EventEffects() {
    XSetting::Instance().ToggleSfx();
    RefreshIcons();
}

void XFormSetting::RefreshIcons() {
    // The flags say that a sound is off, so 1 gives the voiceOff icon and any other value, such as
    // 0, gives voiceOn.
    const auto iconOf = [](int isOff) { return General::GetMainAtlasSprite(isOff == 1 ? "voiceOff" : "voiceOn"); };
    mMusicIcon->SetSprite(iconOf(XSetting::GetIsMusicOff()));
    mEffectsIcon->SetSprite(iconOf(XSetting::GetIsEffectsOff()));
}
