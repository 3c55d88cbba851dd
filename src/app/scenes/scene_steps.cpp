/*
 * Housekeeping shared by the scenes, which looks up nodes by name and passes over those that are
 * absent.
 */
#include "app/scenes/scene_steps.h"

#include "framework/scenes/main_component.h"
#include "screens/main/menu/xmenu.h"
#include "ui/ui.h"

namespace Obrim {

void SetBgUp() {
    const Ref<Node> bar = Node::FindInScene("bgUp");
    if (bar && bar->Parent() != XCanvas::Instance->m__FixedMain) {
        // Keeping the world transform leaves the bar where it stands while its parent changes.
        bar->SetParent(XCanvas::Instance->m__FixedMain, TKeep::EWorld);
    }
}

void DropTestCanvas(const BaseScene& scene) {
    if (*Main::sStartSceneName == scene.Name()) return;
    if (const Ref<Node> canvas = Node::FindInScene("TestCanvas")) canvas->Destroy();
}

void CloseMainWindows() {
    Windowing::UIManager::GetInstance()->CloseUIFormsOfState();
    // The menu may not exist yet when another scene asks for this.
    if (XMenu::sXMenu) XMenu::sXMenu->mNormal->SetActive(true);
}

void DropPendingWork() {
    Timer::CancelAll();
    if (const Ref<GameObjPool> pool = GameObjPool::Existing()) pool->ClearQue();
}

}  // namespace Obrim
