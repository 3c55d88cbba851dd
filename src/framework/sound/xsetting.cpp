/*
 * Stores the two sound switches and passes each change on to XSoundConst, which reads the stored
 * value again.
 */
#include "framework/sound/xsetting.h"

#include "framework/sound/xsound_const.h"

namespace {

PerRun<XSetting> sIntance;

}  // namespace

REGISTER_COMPONENT(XVoice);

XSetting& XSetting::Instance() {
    return *sIntance;
}

void XSetting::Refresh() {
    RefreshMusic();
    RefreshSfx();
}

void XSetting::RefreshMusic() {
    mIsMusicOff = GetIsMusicOff();
    XSoundConst::UpdateMusicVolume();
}

void XSetting::RefreshSfx() {
    mIsEffectsOff = GetIsEffectsOff();
    XSoundConst::UpdateSfxVolume();
}

void XSetting::ToggleMusic() {
    // Flips the value cached by the last refresh, 0 to 1 or 1 to 0; the refresh below renews that
    // cache.
    Engine::Settings::SetInt(IsMusicOff, 1 - mIsMusicOff);
    RefreshMusic();
}

void XSetting::ToggleSfx() {
    Engine::Settings::SetInt(IsEffectsOff, 1 - mIsEffectsOff);
    RefreshSfx();
}
