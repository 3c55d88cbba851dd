#pragma once

#include <memory>
#include <string>

namespace Obrim {

enum class SceneType {
    EScene_Null = -1,
    EScene_Boost,
    EScene_Loading,
    EScene_Login,
    EScene_Main,
    EScene_Battle,
    EScene_Rank,
    EScene_Garage,
    EScene_Newbie,
    EScene_Init,
};

enum class TransitionType { Null, BlackFade, WhiteFade };

// One stage of the game. Each change makes a fresh object, which the director holds while it runs. A change tells the
// old scene OnExitTransitionDidStart and OnDestory, then the new one OnCreate and OnEnterTransitionDidFinish.
class BaseScene {
public:
    virtual ~BaseScene() = default;

    virtual SceneType Type() const = 0;
    // The engine scene that belongs to this one.
    virtual std::string Name() const = 0;

    virtual void OnCreate();
    virtual void OnDestory();
    // Each frame, except during a change.
    virtual void Update(float /*interval*/) {}
    virtual void OnGUI() {}
    virtual void OnEnterTransitionDidFinish();
    virtual void OnExitTransitionDidStart();
};

using ScenePtr = std::shared_ptr<BaseScene>;

}  // namespace Obrim
