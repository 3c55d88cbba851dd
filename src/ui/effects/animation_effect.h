#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

// The short animations that all screens share. They are started and forgotten.
namespace AnimationEffect {

// A toast: the text rises from the middle of the screen and fades. One of the same text that still shows is replaced.
// With a coin's name under "Images/MainImage/" it is the reward toast. Without a canvas nothing is shown.
Ref<Node> ShowTips(const std::string& str, std::optional<std::string_view> coinPath = std::nullopt);

// The pop of an opening panel, around its present scale.
void AnimationOpenPanelOne(Node& panelTransform);

// A button's press and release.
void AnimationOnClickDownOne(Node& pTransform, Vec3 baseScale);
void AnimationOnClickUpOne(Node& pTransform, Vec3 baseScale);
// A release that springs to one scale and settles at another.
void AnimationOnClickUpOne(Node& pTransform, Vec3 sprungScale, Vec3 restScale);

}  // namespace AnimationEffect
