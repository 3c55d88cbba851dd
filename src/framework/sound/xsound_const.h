#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/engine.h"

// The ids of the game's sounds, and the music last asked for. An effect is played by PlaySound(id).
class XSoundConst {
public:
    static constexpr std::string_view CategoryMusic = "Music";
    static constexpr std::string_view CategorySFX = "SFX";

    static constexpr std::string_view MainBg = "MainBg";
    static constexpr std::string_view BattleBg = "BattleBg";

    static constexpr std::string_view Sfx_se_battle_enemyin = "se_battle_enemyin";
    static constexpr std::string_view Sfx_se_battle_enemygethit = "se_battle_enemygethit";
    static constexpr std::string_view Sfx_se_battle_enemydead = "se_battle_enemydead";
    static constexpr std::string_view Sfx_se_battle_enemyattakc = "se_battle_enemyattakc";
    static constexpr std::string_view Sfx_se_battle_swapball = "se_battle_swapball";
    static constexpr std::string_view Sfx_se_battle_charge = "se_battle_charge";
    static constexpr std::string_view Sfx_se_battle_fire = "se_battle_fire";
    static constexpr std::string_view Sfx_se_battle_powerball = "se_battle_powerball";
    static constexpr std::string_view Sfx_se_ui_click = "se_ui_click";
    static constexpr std::string_view Sfx_se_ui_packageopen = "se_ui_packageopen";
    static constexpr std::string_view Sfx_se_ui_cardturnnormal = "se_ui_cardturnnormal";
    static constexpr std::string_view Sfx_se_ui_cardturngood = "se_ui_cardturngood";
    static constexpr std::string_view Sfx_se_ui_reardItem = "se_ui_reardItem";
    static constexpr std::string_view sfx_gemchange = "sfx_gemchange";
    static constexpr std::string_view se_ui_win = "se_ui_win";
    static constexpr std::string_view se_ui_lose = "se_ui_lose";

    // Music that already plays goes on. False without an audio player or without such a piece.
    static bool PlayMusic(std::string_view audioId);

    // These apply the stored switches. Music that is off runs on silently; with music on, the last piece starts again.
    static void UpdateMusicVolume();
    static void UpdateSfxVolume();
    static void UpdateMusicAndSfxVolume();

private:
    static inline PerRun<std::string> mOldAudioId;
};
