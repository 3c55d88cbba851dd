#pragma once

#include <memory>

#include "framework/scenes/base_scene.h"

namespace Obrim {

// How the rest of the game reaches the scenes, which lie above it. The app installs the real one at start-up.
//
//     Obrim::SceneHub::Instance().GotoLoginOrMain();
class SceneHub {
public:
    virtual ~SceneHub() = default;

    // Throws EngineError while none is installed.
    static SceneHub& Instance();
    static void Install(std::shared_ptr<SceneHub> hub);

    // The login scene, the newbie battle or the main scene, whichever the connection and the player call for.
    virtual void GotoLoginOrMain() = 0;
    virtual void GotoMain(TransitionType transition) = 0;
    virtual void GotoBattle(TransitionType transition) = 0;
};

}  // namespace Obrim
