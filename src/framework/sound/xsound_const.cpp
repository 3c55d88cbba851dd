/*
 * Asks the audio player for music and turns the stored switches into category volumes of 0 or 1.
 */
#include "framework/sound/xsound_const.h"

#include "framework/sound/xsetting.h"

bool XSoundConst::PlayMusic(std::string_view audioId) {
    // Remembered even when there is no player or the piece does not start, so that
    // UpdateMusicVolume can ask for it later.
    mOldAudioId = std::string(audioId);
    const auto player = Engine::AudioPlayer::Instance();
    return player && (player->MusicId() == audioId || player->PlayMusic(audioId));
}

void XSoundConst::UpdateMusicVolume() {
    const auto player = Engine::AudioPlayer::Instance();
    if (!player) return;
    const bool isOn = XSetting::GetIsMusicOff() <= 0;
    player->SetVolume(CategoryMusic, isOn ? 1 : 0);
    if (isOn && !mOldAudioId->empty()) player->PlayMusic(*mOldAudioId);
}

void XSoundConst::UpdateSfxVolume() {
    const auto player = Engine::AudioPlayer::Instance();
    if (player) player->SetVolume(CategorySFX, XSetting::GetIsEffectsOff() <= 0 ? 1 : 0);
}

void XSoundConst::UpdateMusicAndSfxVolume() {
    UpdateMusicVolume();
    UpdateSfxVolume();
}
