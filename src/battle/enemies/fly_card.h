#pragma once

#include "engine/engine.h"

// A card that can fly onto the stage and turn into an enemy. Its node also carries an AnimController_Base with the
// clip "flyCard2".
class FlyCard final : public Component {
public:
    // The burst where it lands.
    void AnimationEnd();
};
