#pragma once

#include <array>
#include <string_view>

#include "engine/engine.h"
#include "ui/widgets/images.h"

// The login screen: logo, version, the bar that follows the login, and the status line that tells the player when the
// server is out of reach. It is made once and stays under the root canvas.
class LoginMediator final : public Component {
public:
    // The setting that holds the language.
    static constexpr std::string_view KLanguage = "Language";

    // Selects English, and stores that.
    static void InitLanguage();

    void Login();
    void ShowFull();

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnTick() override;

    void SetVersionUI();
    void SetLanguage();
    void ShowReach();

    Ref<Text> mStatus;
    Ref<Text> mFillText;
    Ref<Text> mVersionLabel;
    Ref<Images> mFillAmount;
    Ref<Images> mLogo;
    std::array<SpritePtr, 2> sprite;  // The Chinese logo and the English one.
};
