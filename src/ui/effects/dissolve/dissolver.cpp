/*
 * Lowers a material's dissolve power a little on each call, from KStartDissolvePower down past the
 * caller's end, once Prepare has set the look.
 */
#include "ui/effects/dissolve/dissolver.h"

void Dissolver::ListFields(Fields& fields) {
    fields.Optional(NAMED(dissolvePattern, dissolveEmissionColor, dissolveSpeed, dissolveEmissionThickness));
}

void Dissolver::Prepare(Engine::Material& material) const {
    material.SetColor(Engine::Material::KEmissionColor, dissolveEmissionColor);
    material.SetFloat("_DissolveEmissionThickness", dissolveEmissionThickness);
    material.TextureOf(KPattern).sprite = dissolvePattern;
    material.SetShader(Engine::TShader::EDissolve);
}

bool Dissolver::Dissolve(Engine::Material& material, float endPower) {
    constexpr float KPowerPerSlice = 0.7833269f;
    mSliceAmount -= Time::Delta() * dissolveSpeed;
    // At the default speed of 0.1, one second brings the slice to -0.1 and the power from 0.65 to
    // about 0.572.
    const float power = mSliceAmount * KPowerPerSlice + KStartDissolvePower;
    material.SetFloat(Engine::Material::KDissolvePower, power);
    return power < endPower;
}
