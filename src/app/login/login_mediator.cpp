/*
 * Shows the progress of a login that runs elsewhere: Login only asks XRole to begin, and each tick
 * then reads XRole's shared fields to move the bar and set the status line. Creation places the
 * logo, loads both logo sprites and writes the version, and only then picks the language, since
 * that picks one of the sprites.
 */
#include "app/login/login_mediator.h"

#include "framework/framework.h"
#include "framework/util/client_version.h"
#include "net/main_client.h"
#include "player/xrole.h"

namespace {

// On this tall screen the logo moves down, clear of the notch.
constexpr Vec2 KNotchedScreenSize{1125, 2436};
constexpr Vec2 KNotchedLogoPosition{0, 655};

SpritePtr LoadLogo(std::string_view name) {
    return BundleMgr::LoadSprite(Format("Images/MainImage/{0}", name));
}

}  // namespace

REGISTER_COMPONENT(LoginMediator);

void LoginMediator::InitLanguage() {
    Obrim::Translator::Instance().SetCurrentLanguage(Obrim::TLanguageIndex::En);
    Engine::Settings::SetInt(KLanguage, static_cast<int>(Obrim::TLanguageIndex::En));
}

void LoginMediator::Login() {
    XRole::instance()->Relogin(XRole::TLoginFrom::ELoginFrom_LoginScene);
}

void LoginMediator::ShowFull() {
    // Skips the easing at once. The next tick eases toward mNextFill again, so the bar stays full
    // only if that is 1 as well.
    mFillAmount->SetFill(1);
    mFillText->SetText("100%");
    mStatus->SetEnabled(false);
}

void LoginMediator::ListFields(Fields& fields) {
    fields.Required(NAMED(mStatus, mFillText, mVersionLabel, mFillAmount, mLogo));
}

void LoginMediator::OnCreated() {
    if (Screen::Size() == KNotchedScreenSize) mLogo->GetNode().SetAnchoredPosition(KNotchedLogoPosition);
    sprite = {LoadLogo("logo_ZhCn"), LoadLogo("logo_En")};
    SetVersionUI();
    SetLanguage();
    mStatus->SetEnabled(false);
}

void LoginMediator::OnTick() {
    constexpr float KCatchUpPerSecond = 10;
    const float target = XRole::instance()->mNextFill;
    // Covers a share of the remaining gap each frame, so the bar slows as it nears the target.
    // With a delta of 0.02 s the share is 0.2: from 0 toward 1 it reaches 0.2, then 0.36.
    mFillAmount->SetFill(GameMath::Lerp(mFillAmount->GetFill(), target, KCatchUpPerSecond * Time::Delta()));
    // The percentage comes from the eased bar, not from the target, so that the two agree.
    mFillText->SetText("LOADING " + FormatFixed(mFillAmount->GetFill() * 100, 0) + "%");
    ShowReach();
}

// The retries go on by themselves, and the line stays through them until a login has succeeded, so that it does not
// blink with each attempt.
void LoginMediator::ShowReach() {
    if (XRole::instance()->mIsLoginSuccess) {
        mStatus->SetEnabled(false);
    } else if (MainClient::instance()->IsOutOfReach()) {
        mStatus->SetEnabled(true);
    }
}

void LoginMediator::SetVersionUI() {
    mVersionLabel->SetText("Version:" + ClientVersion::Joined('.'));
}

void LoginMediator::SetLanguage() {
    InitLanguage();
    if (!Engine::Settings::Has(KLanguage)) return;

    const auto language = static_cast<Obrim::TLanguageIndex>(Engine::Settings::GetInt(KLanguage));
    Obrim::Translator::Instance().SetCurrentLanguage(language);
    // Index 0 is for ZhCn and index 1 for every other language. If the sprite is null, the logo
    // keeps the one it has.
    if (const SpritePtr& logo = sprite[language == Obrim::TLanguageIndex::ZhCn ? 0 : 1]) mLogo->SetSprite(logo);
}
