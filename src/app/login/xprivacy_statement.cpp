/*
 * Scales the consent window to the screen when it is shown, and leads on from its two buttons.
 * Accepting stores the consent and moves to the login or main scene. The other button opens the
 * statement, from the web if an address is set and from the game's own page otherwise, and falls
 * back to showing its location in the window.
 */
#include "app/login/xprivacy_statement.h"

#include "app/scenes/boost_scene.h"
#include "app/scenes/login_scene.h"
#include "framework/text/translator.h"
#include "ui/effects/animation_effect.h"

REGISTER_COMPONENT(XPrivacyStatement);

namespace {

constexpr std::string_view KOwnPage = "privacy";

}  // namespace

bool XPrivacyStatement::GetIsNeedZoomOut(float& zoomFactor) {
    constexpr float KLowScreenMargin = 0.05f;
    const Vec2 share = Screen::Size() / Canvas::KReferenceResolution;
    // Height is tested before width, and only height leaves a margin: a share of 0.8 gives 0.75,
    // while a width share of 0.9 gives 0.9. When both are at least 1 the factor is 0 and the
    // result false, so callers must use the factor only on true.
    if (share.y < 1) {
        zoomFactor = share.y - KLowScreenMargin;
        return true;
    }
    zoomFactor = share.x < 1 ? share.x : 0;
    return share.x < 1;
}

void XPrivacyStatement::OnCreated() {
    mBtnGo->mOnClick.Add(this, &XPrivacyStatement::EventGo);
    mBtnAccept->mOnClick.Add(this, &XPrivacyStatement::EventAccept);
}

void XPrivacyStatement::OnShown() {
    Adaptation();
    AnimationEffect::AnimationOpenPanelOne(GetNode());
}

void XPrivacyStatement::Adaptation() {
    float zoomFactor = 0;
    if (GetIsNeedZoomOut(zoomFactor)) GetNode().SetLocalScale(zoomFactor);
}

void XPrivacyStatement::EventAccept() {
    Engine::Settings::SetInt(Obrim::BoostScene::ISACCEPT, 1);
    Obrim::LoginScene::GotoLoginOrMain();
}

void XPrivacyStatement::EventGo() {
    const Ref<XPrivacyStatement> self = this;
    const auto onNoBrowser = [self] {
        AnimationEffect::ShowTips(LM::Get("NO_BROWSER"));
        // The window may be gone by the time this runs, so only the tip is shown unconditionally.
        if (self) self->ShowWhereThePageIs();
    };
    if (sPageUrl->empty()) {
        Device::OpenOwnPage(KOwnPage, onNoBrowser);
    } else {
        Device::OpenWebPage(sPageUrl, onNoBrowser);
    }
}

void XPrivacyStatement::ShowWhereThePageIs() {
    const std::string place = sPageUrl->empty() ? Device::OwnPageFile(KOwnPage) : *sPageUrl;
    // Without a location to show, the label is left as it was.
    if (place.empty()) return;
    mPageWhere->SetText(LM::Format("PRIVACY_FILEFMT", place));
    mPageWhere->GetNode().SetActive(true);
}
