/*
 * Runs the menu scene from creation to exit. Creation switches the canvas to its main state and,
 * until a first entry has finished, builds the function interface and the menu. The end of the
 * transition hides a login screen that is still up, after a short delay, and only then finishes
 * the entry.
 */
#include "app/scenes/main_scene.h"

#include "app/login/login_mediator.h"
#include "app/scenes/scene_steps.h"
#include "player/xrole.h"
#include "screens/main/menu/xmenu.h"
#include "ui/ui.h"

namespace Obrim {
namespace {

constexpr float KFullLoginBarTime = 0.2f;

// A player who has found their feet is asked for a name at every entry, until they have chosen one.
bool IsRenameDue(const Msg::RoleInfo& player) {
    constexpr int KLastUnnamedLevel = 2;
    // An unnamed player of level 3 is asked, one of level 2 is not yet.
    return player.renametimes() < 1 && player.level() > KLastUnnamedLevel;
}

}  // namespace

void MainScene::OnCreate() {
    BaseScene::OnCreate();
    XCanvas::Instance->SetState(TCanvasState::Main);
    DropTestCanvas(*this);
    XSoundConst::PlayMusic(XSoundConst::MainBg);
    if (mIsFirst) {
        CreateFunctionInterface();
        XMenu::sXMenu->CreateUI();
    }
}

void MainScene::OnDestory() {
    DropPendingWork();
}

void MainScene::OnEnterTransitionDidFinish() {
    if (const Ref<Node> loginScreen = Node::FindInScene("LoginSceneUI")) {
        loginScreen->Get<LoginMediator>()->ShowFull();
        // The captured pointer keeps the scene alive until the delayed call has run.
        Timer::After(KFullLoginBarTime, [scene = shared_from_this(), loginScreen] {
            loginScreen->SetActive(false);
            scene->DoEnterFinish();
        });
    } else {
        DoEnterFinish();
    }
    if (IsRenameDue(*XRole::instance()->RoleInfo())) Windowing::ShowForm("ReNameUIForm");
}

void MainScene::OnExitTransitionDidStart() {
    DropPendingWork();
}

void MainScene::CreateFunctionInterface() {
    XCanvas::Instance->CreateFunctionInterface();
    XMenu::sXMenu->mListGameobject = XCanvas::Instance->mListGameobject;
}

void MainScene::DoEnterFinish() {
    BaseScene::OnEnterTransitionDidFinish();
    // Static, so later instances of the scene skip the building too.
    mIsFirst = false;
}

}  // namespace Obrim
