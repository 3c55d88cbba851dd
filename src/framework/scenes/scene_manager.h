#pragma once

#include <string>

#include "framework/scenes/base_scene.h"
#include "framework/scenes/transition.h"

namespace Obrim {

// Starts the transition of a scene change, and knows whether one is under way. The director owns it.
class SceneManager {
public:
    SceneManager() = default;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    // The template for TransitionType::Null. An empty path is refused.
    const std::string& TransitionPrefab() const { return defaultTransitionPrefab; }
    void TransitionPrefab(std::string path);

    bool Loading() const { return m_loading; }

    // These throw std::invalid_argument during another load, and for a template that holds no transition.
    void LoadScene(ScenePtr scene, TransitionType transition);
    void LoadScene(ScenePtr scene, std::string transitionPrefab);

private:
    void OnTransitionFinish(Transition& transition);

    std::string defaultTransitionPrefab = "Transitions/EmptyTransition";
    bool m_loading = false;
    Ref<Transition> mTransition;
};

}  // namespace Obrim
