/*
 * Runs the main menu's tabs, with their pages, icons, guide prompts and inbox badge. A tap on
 * another tab switches the pages and lets the new page do its work; the prompts are then redrawn,
 * because they depend on mCurIndex. The screen is measured once at creation, and Adaptation
 * applies the result to the nodes handed to it.
 */
#include "screens/main/menu/xmenu.h"

#include <algorithm>
#include <array>

#include "cards/card_painting.h"
#include "engine/graphics/art_ahead.h"
#include "player/xrole.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(XMenu);

namespace {

// Content shrinks as the display widens, from its full size at 9:16 to 0.7 on the widest tablet.
constexpr float KDesignRatio = 0.5625f;
constexpr float KWidestExtraRatio = 0.18713397f;
constexpr float KWidestZoomChange = -0.3f;

constexpr std::array<Vec2, 3> KNotchedScreens{{{828, 1792}, {1125, 2436}, {1242, 2688}}};
constexpr float KNotchMargin = 70;

void KeepClearOfNotch() {
    // Only an exact match of width and height counts; a display of another size keeps its offsets.
    if (std::ranges::find(KNotchedScreens, Screen::Size()) == KNotchedScreens.end()) return;
    for (const char* path : {"Canvas/Normal", "Canvas/Fixed", "Canvas/PopUp"}) {
        const Ref<Node> root = Node::FindInScene(path);
        // The vertical offsets are set outright, not added to, so a repeated call changes nothing
        // more.
        root->SetOffsets({root->OffsetMin().x, KNotchMargin}, {root->OffsetMax().x, -KNotchMargin});
    }
}

}  // namespace

void XMenu::ListFields(Fields& fields) {
    fields.Required(NAMED(mListBtn, mListImage, mMailSum, mMailSunParent));
}

void XMenu::OnCreated() {
    sXMenu = this;
    MeasureScreen();
    mNormal = Node::FindInScene("Canvas/Normal");
    mUICamera = Node::FindInScene("Canvas/UICamera")->Get<Camera>();
}

void XMenu::MeasureScreen() {
    const Vec2 screen = Screen::Size();
    const float ratio = screen.x / screen.y;
    mIsZoom = ratio > KDesignRatio;
    // A screen of 1200 by 1920 has the ratio 0.625, which is 0.0625 above the design, so the
    // factor is 1 - 0.0625 * 0.3 / 0.18713, about 0.9. The 0 for narrower screens is no scale, so
    // check mIsZoom before using it.
    mZoomFactor = mIsZoom ? 1 + (ratio - KDesignRatio) * KWidestZoomChange / KWidestExtraRatio : 0;
}

void XMenu::CreateUI() {
    ResetInterface(mCurIndex);
    AddEvents();
    RefreshMenuTipLabel(INBOX);
    // So that a tab shows its page drawn in full when it is chosen. The current page is drawn already.
    for (const Ref<Node>& page : mListGameobject) Engine::PrepareArtAhead(*page);
}

void XMenu::AddEvents() {
    for (int index = 0; index < KTabCount; ++index) {
        mListBtn[index]->mOnClick.Set(this, [this, index] { OnTabClick(index); });
    }
    XRole::instance()->mOnInboxChanged.Add(this, [this] { RefreshMenuTipLabel(INBOX); });
}

void XMenu::OnFirstFrame() {
    KeepClearOfNotch();
    const XRole& role = *XRole::instance();
    // The guide flags are set before ResetInterface, which ends by drawing the prompts from them.
    mIsNeedChooseYourLeader = role.CurGuideBit() == Msg::EGuide_ChooseHero;
    mIsNeedSetLeader = role.CurGuideBit() == Msg::EGuide_SetLeader;
    mIsNeedUpgrade = !role.IsGuideDone(Msg::EGuild_Upgrade);
    ResetInterface(STORE);
}

void XMenu::OnTick() {
    const XRole& role = *XRole::instance();
    // Any saved team ends this step, whichever screen saved it.
    if (mIsNeedSetLeader && role.IsGuideDone(Msg::EGuide_SetLeader)) {
        // Lowering the flag makes this branch run once instead of on every tick.
        mIsNeedSetLeader = false;
        RefreshGuidePrompts();
    }
    RefreshPrompt(role.CurGuideBit() == Msg::EGuide_StartCampaign, PLAY);
    mTeamsArtAhead.Step();
}

void XMenu::ShowTab(int index, bool isCurrent) {
    // Tab 2, for example, takes functionLight2 while it is current and function2 otherwise.
    const std::string icon = (isCurrent ? "functionLight" : "function") + std::to_string(index);
    mListImage[index]->SetSprite(General::GetMainAtlasSprite(icon));
    mListGameobject[index]->SetActive(isCurrent);
}

void XMenu::ResetInterface(int index) {
    for (int tab = 0; tab < KTabCount; ++tab) ShowTab(tab, tab == index);
    mCurIndex = index;
    RefreshGuidePrompts();
}

void XMenu::OpenFunctionByIndex(int index) {
    if (index == mCurIndex) return;
    // Only the two tabs concerned are redrawn, so mCurIndex must still name the old one here. The
    // new page's own work is left to the caller.
    ShowTab(index, true);
    ShowTab(mCurIndex, false);
    mCurIndex = index;
}

void XMenu::OnTabClick(int index) {
    if (index != mCurIndex) {
        OpenFunctionByIndex(index);
        DoTabWork(index);
    }
    // This also runs for a tap on the current tab, which thus closes the windows over its page.
    // The guild tab leaves them open.
    if (index != GUILD) {
        Windowing::UIManager::GetInstance()->CloseUIFormsOfState();
        Windowing::CloseForm("JoinOrCreateGuildTopUIForm");
        // The windows were closed without their back step, which is what shows the pages again.
        mNormal->SetActive(true);
    }
    RefreshGuidePrompts();
}

void XMenu::DoTabWork(int index) {
    for (const Ref<Node>& node : mListGameobject[index]->Subtree()) {
        // An entry of the subtree may be empty, hence the test. Every ITabPage found is told, not
        // just the first.
        if (ITabPage* page = node ? node->FindComponent<ITabPage>() : nullptr) page->OnTabChosen();
    }
}

void XMenu::OpenGuildByXPlayerfileUIForm(int index, int64_t clanId) {
    OpenFunctionByIndex(index);
    // The tab changes at once, the window only when the answer arrives, so the id is captured by
    // value. An answer without a profile leaves the windows as they are.
    XRole::instance()->ReqClanInfo(clanId, [clanId](const Msg::ClanInfoA& answer) {
        if (!answer.clan().has_profile()) return;
        Windowing::CloseForm("JoinOrCreateGuildUIForm");
        const auto form = Windowing::ShowForm("GuildUIForm");
        if (form && XRole::instance()->ClanID() != clanId) form->InitUIForm(answer.clan());
    });
}

void XMenu::RefreshMenuTipLabel(int refreshType) {
    if (refreshType != INBOX) return;
    const XRole& role = *XRole::instance();
    // Mails and friend requests share one badge: 3 mails and 2 requests show 5, and a sum of 0
    // hides it.
    const int64_t waiting = role.RoleInfo()->mailnums() + std::ssize(role.ReqFriendList());
    mMailSum->SetText(std::to_string(waiting));
    mMailSunParent->SetActive(waiting > 0);
}

void XMenu::RefreshPrompt(bool show, int index) {
    // The current tab shows no prompt even while its step is pending, so prompts need redrawing
    // after mCurIndex changes.
    General::RefreshPrompt(show && index != mCurIndex, mListImage[index]->GetNode());
}

void XMenu::RefreshGuidePrompts() {
    RefreshPrompt(mIsNeedChooseYourLeader, STORE);
    RefreshPrompt(mIsNeedSetLeader, CARDS);
}

void XMenu::Adaptation(Node& node) const {
    if (mIsZoom) node.SetLocalScale(mZoomFactor);
}

void XMenu::SetUIcameraDepth(int depth) {
    mUICamera->SetDepth(static_cast<float>(depth));
}
