#pragma once

#include <span>

#include "engine/engine.h"

// Gives the first `count` stars the lit sprite and the others the unlit one.
inline void LightStars(std::span<const Ref<Image>> stars, int count, const SpritePtr& lit, const SpritePtr& unlit) {
    for (const Ref<Image>& star : stars) star->SetSprite(count-- > 0 ? lit : unlit);
}
