#pragma once

#include "engine/engine.h"

// Adds this frame's time to `gathered`. When that completes a period it answers true and starts again from 0, so the
// excess is dropped.
inline bool HasElapsed(float& gathered, float period) {
    gathered += Time::Delta();
    if (gathered < period) return false;
    gathered = 0;
    return true;
}
