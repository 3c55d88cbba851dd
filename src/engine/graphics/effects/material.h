#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/graphic.h"

namespace Engine {

// There are no shader programs: both ways of vanishing are drawn as a fade.
enum class TShader {
    EPlain,
    // Whole at a "_DissolvePower" of 0.65 and gone at 0.2. It is tinted by "_Color", and glows in
    // "_DissolveEmissionColor" as it goes.
    EDissolve,
    // Whole at a "_pcg" of 0 and gone at 1.
    EProgress,
};

// A shader and its named properties, which together set the colour of the graphic on the same node:
// <Material shader="dissolve"/>. A plain one leaves the graphic alone.
class Material final : public Component {
public:
    static constexpr std::string_view KDissolvePower = "_DissolvePower";
    static constexpr std::string_view KEmissionColor = "_DissolveEmissionColor";
    static constexpr std::string_view KMainColor = "_Color";
    static constexpr std::string_view KProgress = "_pcg";

    struct Texture {
        SpritePtr sprite;
        Vec2 offset{0};
    };

    TShader Shader() const { return mShader; }
    void SetShader(TShader shader);

    void SetFloat(std::string_view name, float value) { mFloats[std::string(name)] = value; }
    void SetColor(std::string_view name, Color value) { mColors[std::string(name)] = value; }
    float GetFloat(std::string_view name, float unset = 0) const;
    // White while it is unset.
    Color GetColor(std::string_view name) const;
    Texture& TextureOf(std::string_view name) { return mTextures[std::string(name)]; }

    void ListFields(Fields& fields) override;

private:
    void OnLateTick() override { Apply(); }
    void Apply();
    Color Shaded(Color own) const;

    TShader mShader = TShader::EPlain;
    std::map<std::string, float, std::less<>> mFloats;
    std::map<std::string, Color, std::less<>> mColors;
    std::map<std::string, Texture, std::less<>> mTextures;
    std::optional<Color> mOwnColor;  // The graphic's, while a shader overrides it.
};

}  // namespace Engine
