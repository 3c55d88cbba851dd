#pragma once

#include "engine/engine.h"
#include "framework/scenes/base_scene.h"

namespace Obrim {

// The menus. Their pages and bars are built at the first entry, and live on under the root canvas.
class MainScene final : public BaseScene, public std::enable_shared_from_this<MainScene> {
public:
    SceneType Type() const override { return SceneType::EScene_Main; }
    std::string Name() const override { return "MainScene"; }

    void OnCreate() override;
    void OnDestory() override;
    void OnEnterTransitionDidFinish() override;
    void OnExitTransitionDidStart() override;

private:
    static void CreateFunctionInterface();
    void DoEnterFinish();

    static inline PerRun<bool> mIsFirst{true};
};

}  // namespace Obrim
