/*
 * Turns a shader and its named properties into one colour for the graphic on the same node.
 * SetShader and the late tick both run Apply, which first sets the graphic's own colour aside and
 * then shades from that copy, so a fade does not compound from frame to frame.
 */
#include "engine/graphics/effects/material.h"

#include <algorithm>

#include "engine/templates/fields.h"

namespace Engine {
namespace {

constexpr float KWholePower = 0.65f;
constexpr float KGonePower = 0.2f;

}  // namespace

REGISTER_COMPONENT(Material);

void Material::SetShader(TShader shader) {
    mShader = shader;
    Apply();
}

float Material::GetFloat(std::string_view name, float unset) const {
    const auto found = mFloats.find(name);
    return found == mFloats.end() ? unset : found->second;
}

Color Material::GetColor(std::string_view name) const {
    const auto found = mColors.find(name);
    return found == mColors.end() ? Colors::KWhite : found->second;
}

void Material::ListFields(Fields& fields) {
    using enum TShader;
    fields.Choice("shader", mShader, {{"plain", EPlain}, {"dissolve", EDissolve}, {"progress", EProgress}});
}

void Material::Apply() {
    const Ref<Graphic> graphic = GetNode().Get<Graphic>();
    if (!graphic || (mShader == TShader::EPlain && !mOwnColor)) return;
    // While a shader is on, a colour set on the graphic itself is overwritten at the next Apply,
    // since only this copy is read.
    if (!mOwnColor) mOwnColor = graphic->GetColor();
    graphic->SetColor(Shaded(*mOwnColor));
    // The own colour has just been put back; without the copy, a later shader starts from whatever
    // colour the graphic has then.
    if (mShader == TShader::EPlain) mOwnColor.reset();
}

Color Material::Shaded(Color own) const {
    if (mShader == TShader::EPlain) return own;
    if (mShader == TShader::EProgress) return own.WithAlpha(own.a * (1 - std::clamp(GetFloat(KProgress), 0.0f, 1.0f)));

    const float power = GetFloat(KDissolvePower, KWholePower);
    // At a power of 0.425 this is 0.225 / 0.45 = 0.5, halfway to the clear emission colour.
    const float gone = std::clamp((KWholePower - power) / (KWholePower - KGonePower), 0.0f, 1.0f);
    return Mix(own * GetColor(KMainColor), GetColor(KEmissionColor).WithAlpha(0), gone);
}

}  // namespace Engine
