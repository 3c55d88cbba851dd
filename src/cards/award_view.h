#pragma once

#include "engine/engine.h"
#include "player/record.h"

// Puts a small card of a reward in the middle of the holder. A hero's layout is larger than the others, so it has a
// scale of its own. A kind of reward without a layout is logged, and leaves the holder empty.
void CreateAwardView(const ItemPtr& award, Node& holder, Vec3 heroScale);
