#pragma once

#include <cstdint>
#include <string>

#include "app/login/login_mediator.h"
#include "data/x_consts.h"
#include "framework/scenes/base_scene.h"
#include "framework/util/server_address.h"

namespace Obrim {

// Loads the root canvas once, shows the login screen and starts a login.
class LoginScene final : public BaseScene {
public:
    // The scene hub: to the login scene without a finished login, else to the newbie battle until that is over, else to
    // the main scene.
    static void GotoLoginOrMain();

    static const std::string& IP_MAIN() { return XConsts::_IP_MAIN_GLOBAL(); }
    static uint16_t DynamicPort() { return sGameServer->mPort; }

    SceneType Type() const override { return SceneType::EScene_Login; }
    std::string Name() const override { return "LoginScene"; }

    void OnCreate() override;
    void OnEnterTransitionDidFinish() override;

private:
    static inline Ref<LoginMediator> sLoginMediator;
    static inline Ref<Node> sMainCanvas;
};

}  // namespace Obrim
