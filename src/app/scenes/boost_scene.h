#pragma once

#include <string_view>

#include "engine/engine.h"
#include "framework/scenes/base_scene.h"

namespace Obrim {

// The start scene: it sets up sound and quality, and asks for the player's consent before anything else happens.
class BoostScene final : public BaseScene {
public:
    // The setting that holds the consent.
    static constexpr std::string_view ISACCEPT = "ISACCEPT";

    SceneType Type() const override { return SceneType::EScene_Boost; }
    std::string Name() const override { return "BoostScene"; }

    void OnCreate() override;
    void OnEnterTransitionDidFinish() override;

private:
    static void LoadInstanceOnReboot();
    static void EnterNextScene();

    static inline Ref<Node> sAudioPlayerObject;
};

}  // namespace Obrim
