/*
 * Runs a scene change as one coroutine and supplies the fade that can cover it. DoTransition goes
 * through Out, Hold and In: it covers the screen, loads the scene, waits for OnSceneLoaded to move
 * the state on, and then uncovers. A subclass shapes both phases through Process.
 */
#include "framework/scenes/transition.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/scenes/director.h"

namespace Obrim {

REGISTER_COMPONENT(EmptyTransition);
REGISTER_COMPONENT(FadeTransition);

Task Transition::DoTransition() {
    constexpr float KPollInterval = 0.1f;
    constexpr float KLingerTime = 0.3f;

    m_state = TransitionState::Out;
    Engine::Guarded([] { Director::Instance().RunningScene()->OnExitTransitionDidStart(); });
    co_await RunPhase();

    m_state = TransitionState::Hold;
    GetNode().KeepAcrossScenes();
    co_await NextFrame();

    co_await DoLoadScene();
    // The end of the load is not the signal to go on. OnSceneLoaded is, since it has the director
    // switch scenes before it sets In.
    do {
        co_await Seconds(KPollInterval);
    } while (m_state != TransitionState::In);
    co_await RunPhase();

    if (const Ref<Node> shield = GetNode().Find("TapShield")) shield->SetActive(false);
    Engine::Guarded([this] { m_scene->OnEnterTransitionDidFinish(); });
    OnTransFinish(*this);
    GetNode().Destroy(KLingerTime);
}

Task Transition::RunPhase() {
    Prepare();
    // Process also runs for the elapsed time that ends the phase, so it can set its final value;
    // the extra frame after the loop keeps that value for a frame.
    for (float elapsed = 0; Process(elapsed);) {
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    co_await NextFrame();
}

Task Transition::DoLoadScene() {
    const Engine::Wait load = Engine::WaitFor(LoadScene());
    co_await load;
}

std::shared_ptr<const Engine::WaitObject> Transition::LoadScene() {
    if (m_loadAsync) return Engine::World::Current().LoadSceneAsync(m_scene->Name());
    Engine::World::Current().LoadScene(m_scene->Name());
    return nullptr;
}

void Transition::OnSceneLoaded() {
    // Only a load during Hold belongs to this change; one that comes in another state is ignored.
    if (m_state != TransitionState::Hold) return;
    Director::Instance().ReplaceSceneImmediate(m_scene);
    m_state = TransitionState::In;
}

void FadeTransition::ListFields(Fields& fields) {
    Transition::ListFields(fields);
    fields.Optional(NAMED(m_duration, m_overlayTexture));
}

void FadeTransition::OnCreated() {
    if (!m_overlayTexture) spdlog::error("Overlay texture is missing");
}

void FadeTransition::OnOverlay(Engine::Overlay& overlay) {
    constexpr int KInFrontOfAll = std::numeric_limits<int>::min();
    if (!m_overlayTexture || m_progress == 0) return;
    overlay.Draw(m_overlayTexture, Screen::Bounds(), Colors::KWhite.WithAlpha(m_progress), KInFrontOfAll);
}

bool FadeTransition::Process(float elapsedTime) {
    // The In phase runs the time backwards: with a duration of 1, 0.25 s elapsed gives about 0.84
    // here, but 0.16 in the Out phase.
    const float phaseTime = m_state == TransitionState::In ? m_duration - elapsedTime : elapsedTime;
    m_progress = TransitionUtils::SmoothProgress(0, m_duration, phaseTime);
    return elapsedTime < m_duration;
}

float TransitionUtils::Progress(float startOffset, float duration, float time) {
    return duration > 0 ? std::clamp(time - startOffset, 0.0f, duration) / duration : 0;
}

float TransitionUtils::SmoothProgress(float startOffset, float duration, float time) {
    return glm::smoothstep(0.0f, 1.0f, Progress(startOffset, duration, time));
}

// With a maximum of 200, 0.5 gives 100, 1 gives 200, 350 is cut to 200 and a negative value
// becomes 0.
int TransitionUtils::ToAbsoluteSize(float value, int maxSize) {
    const auto limit = static_cast<float>(maxSize);
    return static_cast<int>(std::clamp(std::floor(value <= 1 ? value * limit : value), 0.0f, limit));
}

}  // namespace Obrim
