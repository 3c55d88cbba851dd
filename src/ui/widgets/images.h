#pragma once

#include "engine/engine.h"

// The game's image. Tweens::Fade drives its alpha.
class Images : public Image {
public:
    float alpha() const { return GetAlpha(); }
    void alpha(float value) { SetAlpha(value); }
};
