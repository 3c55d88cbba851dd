#pragma once

#include <functional>
#include <string>

#include "framework/scenes/base_scene.h"

namespace Obrim {

// Starts the first scene. The director owns it.
class AppDelegate {
public:
    virtual ~AppDelegate() = default;

    // Makes a scene class known under its full name ("Obrim.BoostScene"), so that it can be the start scene.
    static void RegisterScene(std::string className, std::function<ScenePtr()> create);

    // Throws EngineError when the start scene's class is unknown.
    virtual bool ApplicationDidFinishLaunching();
    virtual void ApplicationDidEnterBackground() {}
    virtual void ApplicationWillEnterForeground() {}
};

}  // namespace Obrim
