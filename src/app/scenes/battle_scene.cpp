#include "app/scenes/battle_scene.h"

#include <spdlog/spdlog.h>

#include "app/console/log_ui.h"
#include "app/scenes/scene_steps.h"
#include "battle/battle_flow.h"
#include "ui/ui.h"

namespace Obrim {

void BattleScene::OnCreate() {
    BaseScene::OnCreate();
    SetBgUp();
    XSoundConst::PlayMusic(XSoundConst::BattleBg);

    const Ref<XCanvas> canvas = XCanvas::Instance;
    canvas->mStartBattleMask->SetAlpha(1);
    canvas->mStartBattleMask->SetActive(true);
    // A battle that was reached from a where-to-get line has a pile of windows below the supporter chooser, and the
    // hero details among them have switched the pages off.
    CloseMainWindows();
    canvas->SetState(TCanvasState::Battle);
    DropTestCanvas(*this);
}

void BattleScene::OnDestory() {
    spdlog::info("Leaving the battle");
    BaseScene::OnDestory();
    OnExitBattleScene();
}

void BattleScene::OnEnterTransitionDidFinish() {
    BaseScene::OnEnterTransitionDidFinish();
    BattleFlow::Begin();
    if (LogUI::mInstance) LogUI::mInstance->GetNode().SetAsLastSibling();
}

void BattleScene::OnExitBattleScene() {
    BattleFlow::End();
    DropPendingWork();
}

}  // namespace Obrim
