#pragma once

#include "engine/engine.h"

// Moves a node sideways by this distance and back again, for ever.
inline void Sway(Node& node, float distance, float seconds) {
    Tweens::LocalMoveX(node, node.LocalPosition().x + distance, seconds)
        .SetLoops(Tween::KForever, TLoop::EBackAndForth);
}
