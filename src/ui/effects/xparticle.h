#pragma once

#include <vector>

#include "engine/animation/particles.h"
#include "engine/engine.h"

// On a pooled effect: lets its particles die away before it goes back to the pool.
class XParticle final : public Component {
public:
    enum class TDisappearType { EAtOnce, EFade };

    // The fight sequencer enters itself here. A faded effect is pooled only while that exists; otherwise it goes with
    // the battle's scene.
    static inline Ref<Component> sFightManager;

    // These switch the emission of a fading effect.
    void OnShow() { SetEmitting(true); }
    void Hide() { SetEmitting(false); }
    void HideAndPush(float delay);

    TDisappearType mDisappeardType = TDisappearType::EFade;

private:
    void OnCreated() override;
    void OnShown() override { OnShow(); }
    void SetEmitting(bool isEmitting);

    std::vector<Ref<Engine::Particles>> mSystems;
};
