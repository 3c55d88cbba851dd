#pragma once

#include "engine/scene/component.h"

namespace Engine {

// Hides whatever of its node and the nodes below lies outside the node's rectangle, and keeps taps from it. The cut is
// always upright on the screen. Layouts call it <Clip>.
class ClipRect : public Component {};

}  // namespace Engine
