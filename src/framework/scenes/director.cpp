/*
 * Runs one scene at a time and passes frames, overlay drawing and application events on to it and
 * the app delegate. The first scene is put in place directly; later ones wait in m_nextScene while
 * the scene manager plays a transition, until ReplaceSceneImmediate swaps them in.
 */
#include "framework/scenes/director.h"

#include <spdlog/spdlog.h>

#include "framework/debug/xdebug.h"

namespace Obrim {
namespace {

PerRun<Director> sDirector;

std::string_view TransitionName(TransitionType transition) {
    switch (transition) {
        case TransitionType::BlackFade: return "BlackFade";
        case TransitionType::WhiteFade: return "WhiteFade";
        default: return "Null";
    }
}

}  // namespace

Director& Director::Instance() {
    return *sDirector;
}

void Director::Create() {
    m_app = std::make_unique<AppDelegate>();
    m_sceneMgr = std::make_unique<SceneManager>();
    m_eventDispatcher = std::make_unique<EventDispatcherBase>();
}

void Director::Destroy() {
    // The scene is told first, while the dispatcher and scene manager still exist; the reset then
    // leaves an empty shell.
    if (m_runningScene) m_runningScene->OnDestory();
    *this = Director();
}

void Director::Update(float interval) {
    if (m_runningScene && !IsLoading()) m_runningScene->Update(interval);
}

void Director::OnGUI() {
    if (m_runningScene) m_runningScene->OnGUI();
}

void Director::OnApplicationDidFinishLaunching() {
    if (m_app) m_app->ApplicationDidFinishLaunching();
}

void Director::OnApplicationPause() {
    if (m_app) m_app->ApplicationDidEnterBackground();
}

void Director::ReplaceScene(ScenePtr scene, TransitionType transition) {
    if (!m_runningScene) {
        ReplaceSceneImmediate(scene);
        scene->OnEnterTransitionDidFinish();
    } else if (MayChangeTo(scene) && m_sceneMgr && !IsLoading()) {
        // Set before the transition starts, so that MayChangeTo lets only this scene through until
        // the swap.
        m_nextScene = scene;
        m_sceneMgr->LoadScene(scene, transition);
        XDebug::LogWarning("加载成功了吗...." + ToText(IsLoading()));
    } else {
        spdlog::warn("Replace scene fail!{}{}", scene->Name(), TransitionName(transition));
    }
}

void Director::ReplaceSceneImmediate(ScenePtr scene) {
    if (!MayChangeTo(scene)) return;
    // A scene that fails must not leave the game behind the cover for good.
    if (m_runningScene) {
        Engine::Guarded([this] { m_runningScene->OnDestory(); });
        m_runningScene = nullptr;
        // Comes after the director's hold on the old scene is dropped, so assets held only through
        // it can count as unused.
        Engine::ReleaseUnusedAssets();
    }
    // RunningScene is still empty during OnCreate.
    Engine::Guarded([&] { scene->OnCreate(); });
    m_runningScene = std::move(scene);
    m_nextScene = nullptr;
}

bool Director::MayChangeTo(const ScenePtr& scene) const {
    // With A running and B pending, B passes, while A, C and null are refused.
    return scene && scene != m_runningScene && (!m_nextScene || m_nextScene == scene);
}

}  // namespace Obrim
