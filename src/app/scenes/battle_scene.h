#pragma once

#include "framework/scenes/base_scene.h"

namespace Obrim {

// One battle. Its layout is loaded behind the root canvas's cover once the scene has been entered.
class BattleScene final : public BaseScene {
public:
    SceneType Type() const override { return SceneType::EScene_Battle; }
    std::string Name() const override { return "01_test"; }

    void OnCreate() override;
    void OnDestory() override;
    void OnEnterTransitionDidFinish() override;

    // Takes down all that belongs to the battle.
    static void OnExitBattleScene();
};

}  // namespace Obrim
