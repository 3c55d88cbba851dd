/*
 * Carries out a scene change by instantiating a transition prefab and giving it the scene to bring
 * in. The manager counts as loading from then until the transition reports its finish, and refuses
 * a second load meanwhile.
 */
#include "framework/scenes/scene_manager.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

namespace Obrim {

SceneManager::~SceneManager() {
    // A transition still alive must not call back into a destroyed manager.
    if (mTransition) mTransition->OnTransFinish.RemoveAll(this);
}

void SceneManager::TransitionPrefab(std::string path) {
    if (path.empty()) return spdlog::warn("Transition prefab must not be null or empty. Keeping previous transition.");
    defaultTransitionPrefab = std::move(path);
}

void SceneManager::LoadScene(ScenePtr scene, TransitionType transition) {
    switch (transition) {
        case TransitionType::BlackFade: return LoadScene(std::move(scene), "Transitions/BlackFadeTransition");
        case TransitionType::WhiteFade: return LoadScene(std::move(scene), "Transitions/WhiteFadeTransition");
        // Null, the director's default, lands here and uses the prefab set by TransitionPrefab.
        default: return LoadScene(std::move(scene), defaultTransitionPrefab);
    }
}

void SceneManager::LoadScene(ScenePtr scene, std::string transitionPrefab) {
    // Checked before anything is instantiated, so a repeated call leaves the current transition
    // untouched.
    if (m_loading) throw std::invalid_argument("load scene repeat.");
    if (transitionPrefab.empty()) {
        spdlog::warn("given transition prefab must not be null or empty.");
        transitionPrefab = defaultTransitionPrefab;
    }

    const Ref<Node> node = Engine::Instantiate(transitionPrefab);
    if (!node) throw std::invalid_argument("no transition prefab found at path " + transitionPrefab);
    mTransition = node->Get<Transition>();
    if (!mTransition) throw std::invalid_argument("no transition found at prefab " + transitionPrefab);

    mTransition->m_scene = std::move(scene);
    mTransition->OnTransFinish.Add(this, &SceneManager::OnTransitionFinish);
    // Set last: a missing prefab or Transition component throws above, and the manager stays free
    // for another load.
    m_loading = true;
}

void SceneManager::OnTransitionFinish(Transition& transition) {
    transition.OnTransFinish.Remove(this, &SceneManager::OnTransitionFinish);
    m_loading = false;
}

}  // namespace Obrim
