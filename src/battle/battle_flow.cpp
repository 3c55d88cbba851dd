#include "battle/battle_flow.h"

#include <array>

#include "battle/battle_assets.h"
#include "battle/hud/camera_manager.h"
#include "battle/hud/forms/end_battle_ui_form.h"
#include "battle/units/fight_manager.h"
#include "player/xrole.h"
#include "ui/ui.h"

namespace BattleFlow {
namespace {

// Closing a window closes the topmost one, whichever was named, so it takes a pass for each that may be open.
void CloseWindows() {
    constexpr std::array KWindows{"PauseUIForm", "BattleNewbieTipUIForm", "EndBattleUIForm"};
    for (size_t pass = 0; pass < KWindows.size(); ++pass) {
        for (const char* window : KWindows) Windowing::CloseForm(window);
    }
}

void ClearCanvas(XCanvas& canvas) {
    for (const Ref<Node>& child : canvas.GetNode().Children()) {
        if (child->Name().starts_with(BattleAssets::KFolder)) child->DestroyAtOnce();
    }
    Tweens::KillAllOf(*canvas.mStartBattleMask);
    canvas.mStartBattleMask->SetActive(false);
}

}  // namespace

void Begin() {
    if (const Ref<Node> holder = XCanvas::Instance->GetFixedStateNode()) {
        const Ref<Node> layout = BundleMgr::LoadBundleAsset("Prefabs/Battle/Battle", holder);
        layout->SetAsFirstSibling();
        Extensions::MakeSureExistComponent<FightManager>(*layout);
    }
    Extensions::MakeSureExistComponent<CameraManager>(Camera::Main()->GetNode());
}

void End() {
    FightManager::DestroyMyself();
    EndBattleUIForm::DestroyMyself();
    CloseWindows();
    if (XCanvas::Instance) ClearCanvas(*XCanvas::Instance);
    // A battle that was quit sent no report, which would have dismissed its squad.
    if (const Ref<XRole> role = XRole::Existing()) role->ClearBattleInfo();
}

void Quit() {
    Obrim::SceneHub::Instance().GotoMain(Obrim::TransitionType::Null);
}

bool IsNewbieCampaign() {
    const BattleRow battle = XRole::GetBattleRecord(XRole::instance()->mCurBattleID);
    const CampaignRow campaign = battle ? XRole::GetCampaignRecordByID(battle->campaign_id()) : nullptr;
    return campaign && campaign->campaign_type() == Msg::ECampaignType_ENewbie;
}

}  // namespace BattleFlow
