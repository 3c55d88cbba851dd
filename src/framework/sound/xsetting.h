#pragma once

#include <string_view>

#include "engine/engine.h"

// The player's music and effects switches, which are stored settings: 1 is off. There is one for the run.
class XSetting {
public:
    static constexpr std::string_view IsMusicOff = "IsMusicOff";
    static constexpr std::string_view IsEffectsOff = "IsEffectsOff";

    static XSetting& Instance();

    static int GetIsMusicOff() { return Engine::Settings::GetInt(IsMusicOff); }
    static int GetIsEffectsOff() { return Engine::Settings::GetInt(IsEffectsOff); }

    // These read the stored switches and apply them.
    void Refresh();
    void RefreshMusic();
    void RefreshSfx();

    void ToggleMusic();
    void ToggleSfx();

private:
    static constexpr int KNotRead = -1;

    int mIsMusicOff = KNotRead;
    int mIsEffectsOff = KNotRead;
};

// Reads the same two switches from a node.
class XVoice final : public Component {
public:
    static int GetIsMusicOff() { return XSetting::GetIsMusicOff(); }
    static int GetIsEffectsOff() { return XSetting::GetIsEffectsOff(); }
};
