#pragma once

#include <memory>

#include "framework/events/event_dispatcher.h"
#include "framework/scenes/app_delegate.h"
#include "framework/scenes/base_scene.h"
#include "framework/scenes/scene_manager.h"

namespace Obrim {

// Owns the running scene and every change of scene. There is one for the run; it is an empty shell until Create.
class Director {
public:
    static constexpr const char* EVENT_NET_CONNECTED = "net_connected";
    static constexpr const char* EVENT_NET_DISCONNECTED = "net_disconnected";

    static Director& Instance();

    void Create();
    void Destroy();

    void Update(float interval);
    void OnGUI();
    void OnApplicationDidFinishLaunching();
    void OnApplicationPause();

    // Starts a change behind a transition; the very first scene runs at once. While another change is under way this
    // only warns.
    void ReplaceScene(ScenePtr scene, TransitionType transition = TransitionType::Null);
    // The moment of the change, when the engine scene has loaded. It does nothing while another scene is pending.
    void ReplaceSceneImmediate(ScenePtr scene);

    bool IsLoading() const { return m_sceneMgr && m_sceneMgr->Loading(); }
    ScenePtr RunningScene() const { return m_runningScene; }
    bool IsRunning(SceneType type) const { return m_runningScene && m_runningScene->Type() == type; }
    EventDispatcherBase* EventDispatcher() const { return m_eventDispatcher.get(); }

private:
    bool MayChangeTo(const ScenePtr& scene) const;

    std::unique_ptr<EventDispatcherBase> m_eventDispatcher;
    std::unique_ptr<AppDelegate> m_app;
    std::unique_ptr<SceneManager> m_sceneMgr;
    ScenePtr m_runningScene;
    ScenePtr m_nextScene;
};

}  // namespace Obrim
