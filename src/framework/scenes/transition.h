#pragma once

#include <memory>

#include "engine/engine.h"
#include "framework/scenes/base_scene.h"

namespace Obrim {

enum class TransitionState { In, Out, Hold };

// Carries out one scene change: it covers the screen, loads the engine scene, has the director switch, uncovers the
// screen and destroys itself.
class Transition : public Component {
public:
    using TransFinish = Handlers<Transition&>;

    void ListFields(Fields& fields) override { fields.Optional(NAMED(m_loadAsync)); }

    ScenePtr m_scene;
    TransFinish OnTransFinish;

protected:
    virtual Task DoTransition();
    virtual Task DoLoadScene();
    // None when the scene was loaded at once.
    virtual std::shared_ptr<const Engine::WaitObject> LoadScene();
    // Before each of the two phases.
    virtual void Prepare() {}
    // Advances the current phase; true while it goes on.
    virtual bool Process(float elapsedTime) = 0;

    TransitionState m_state = TransitionState::Out;

private:
    void OnFirstFrame() override { StartTask(DoTransition()); }
    void OnSceneLoaded() override;

    Task RunPhase();

    bool m_loadAsync = true;
};

// A change without a cover.
class EmptyTransition final : public Transition {
private:
    bool Process(float) override { return false; }
};

// Fades a picture in over the screen, and out again.
class FadeTransition final : public Transition {
public:
    void ListFields(Fields& fields) override;

    // From 0 (clear) to 1 (covered).
    float Progress() const { return m_progress; }

private:
    void OnCreated() override;
    void OnOverlay(Engine::Overlay& overlay) override;
    bool Process(float elapsedTime) override;

    float m_duration = 1;
    SpritePtr m_overlayTexture;
    float m_progress = 0;
};

namespace TransitionUtils {

// How much of the span has passed at this time, from 0 to 1.
float Progress(float startOffset, float duration, float time);
// The same, easing in and out.
float SmoothProgress(float startOffset, float duration, float time);
// A value up to 1 is a share of the maximum; a larger one is a size already.
int ToAbsoluteSize(float value, int maxSize);

}  // namespace TransitionUtils
}  // namespace Obrim
