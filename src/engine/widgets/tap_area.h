#pragma once

#include "engine/graphics/graphic.h"

namespace Engine {

// Takes the taps on its node's rectangle and draws nothing.
class TapArea final : public Graphic {
public:
    TapArea() : Graphic(true) {}

    void Draw(Painter&) override {}
};

}  // namespace Engine
