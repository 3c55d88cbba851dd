/*
 * Switches the emission of the particle systems found at creation, and returns the effect to the
 * pool at once or after a delay.
 */
#include "ui/effects/xparticle.h"

#include "framework/resources/game_obj_pool.h"

REGISTER_COMPONENT(XParticle);

void XParticle::HideAndPush(float delay) {
    if (mDisappeardType == TDisappearType::EAtOnce) return GameObjPool::instance()->Push(this);
    Hide();
    Timer::After(delay, this, [this] {
        // Asked when the delay ends, since the fight may be over by then.
        if (sFightManager) GameObjPool::instance()->Push(this);
    });
}

void XParticle::OnCreated() {
    mSystems = GetNode().GetAllInChildren<Engine::Particles>(TSearch::EActiveOnly);
}

void XParticle::SetEmitting(bool isEmitting) {
    if (mDisappeardType != TDisappearType::EFade) return;
    for (const Ref<Engine::Particles>& system : mSystems) system->SetEmitting(isEmitting);
}
