/*
 * Gives scenes their default notices, which log each stage of a change and clear away the fog on
 * entry.
 */
#include "framework/scenes/base_scene.h"

#include <spdlog/spdlog.h>

#include "framework/debug/xdebug.h"

namespace Obrim {

void BaseScene::OnCreate() {
    spdlog::info("{}::OnCreate", Name());
}

void BaseScene::OnDestory() {
    spdlog::info("{}::OnDestory", Name());
}

void BaseScene::OnEnterTransitionDidFinish() {
    constexpr float KFogAway = -500;
    constexpr float KFogLiftTime = 12;
    if (const Ref<Node> fog = Node::FindInScene("Fog")) {
        // The callback holds its own Ref, since the local one is gone when the tween ends.
        Tweens::LocalMove(*fog, Vec3(KFogAway), KFogLiftTime).OnComplete([fog] { fog->SetActive(false); });
    }
    XDebug::Log(Name() + " onEnterTransitionDidFinish()");
}

void BaseScene::OnExitTransitionDidStart() {
    spdlog::info("{} onExitTransitionDidStart()", Name());
}

}  // namespace Obrim
