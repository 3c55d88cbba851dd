#pragma once

#include "engine/engine.h"
#include "engine/graphics/effects/material.h"

// What the dissolve effects share: their settings, and the rule by which a material's power falls.
class Dissolver : public Component {
public:
    static constexpr float KStartDissolvePower = 0.65f;

    void ListFields(Fields& fields) override;

protected:
    // Gives the material the shader, the glow and the pattern.
    void Prepare(Engine::Material& material) const;
    void StartOver() { mSliceAmount = 0; }
    // One frame's step. True once the power has fallen below `endPower`.
    bool Dissolve(Engine::Material& material, float endPower);

    static constexpr std::string_view KPattern = "_DissolveTex";

private:
    SpritePtr dissolvePattern;
    Color dissolveEmissionColor;
    float dissolveSpeed = 0.1f;
    float dissolveEmissionThickness = -0.05f;
    float mSliceAmount = 0;
};
