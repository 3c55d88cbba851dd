#include "app/scenes/login_scene.h"

#include <spdlog/spdlog.h>

#include "app/login/analytics_startup.h"
#include "app/scenes/scene_steps.h"
#include "data/x_game_config.h"
#include "net/main_client.h"
#include "player/xrole.h"
#include "ui/ui.h"

namespace Obrim {
namespace {

void GotoLogin() {
    Director::Instance().ReplaceScene(std::make_shared<LoginScene>(), TransitionType::BlackFade);
}

void StartNewbieBattle(XRole& role) {
    const auto enter = [&role] {
        role.mCurBattleID = XGameConfig::KNewbieBattleID;
        SceneHub::Instance().GotoBattle(TransitionType::BlackFade);
    };
    // A battle that has ended has no way out but this one, and a login in place would leave the player in it.
    const auto tryAgain = [] {
        if (!Director::Instance().IsRunning(SceneType::EScene_Login)) GotoLogin();
    };
    role.ReqStartBattle(XGameConfig::KNewbieBattleID, 0, {&role, enter, tryAgain});
}

}  // namespace

void LoginScene::GotoLoginOrMain() {
    const Ref<XRole> role = XRole::instance();
    if (!MainClient::instance()->Connected() || !role->mIsLoginSuccess || !role->RoleInfo()) {
        GotoLogin();
    } else if (!role->IsNewbieBattle()) {
        SceneHub::Instance().GotoMain(TransitionType::BlackFade);
    } else {
        StartNewbieBattle(*role);
    }
}

void LoginScene::OnCreate() {
    SetBgUp();
    AnalyticsStartup::Instance().Init();
    XDebug::Log("LoginScene::OnCreate");

    if (!sMainCanvas) sMainCanvas = BundleMgr::LoadBundleAsset("Prefabs/Main/Canvas");
    // A lost link can lead back here from anywhere, and the main scene's windows would stay open and usable over the
    // login screen, on pages that are switched off.
    CloseMainWindows();
    XCanvas::Instance->SetState(TCanvasState::Loading);

    const Ref<Node> holder = XCanvas::Instance->GetFixedStateNode();
    Ref<Node> screen = holder->Find("LoginSceneUI");
    if (!screen) screen = BundleMgr::LoadBundleAsset("Prefabs/Main/LoginSceneUI", holder);
    sLoginMediator = screen->Get<LoginMediator>();
    XRole::instance()->mNextFill = 0;
    screen->SetActive(true);
    BaseScene::OnCreate();
}

void LoginScene::OnEnterTransitionDidFinish() {
    spdlog::info("登陆场景加载完成");
    sLoginMediator->Login();
    BaseScene::OnEnterTransitionDidFinish();
}

}  // namespace Obrim
