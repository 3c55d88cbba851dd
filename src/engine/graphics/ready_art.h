#pragma once

#include <vector>

#include "engine/graphics/graphic.h"

namespace Engine {

// Has the art of a node's graphics, and of all below it, rasterised while the node is hidden and its parent is shown,
// so that it is sharp in the very frame that it shows, as something should that appears after a wait. For as long as
// the node lives.
void KeepArtReady(const Node& node);

// The graphics whose art is to be made ready in this frame, since they are not drawn.
std::vector<Graphic*> GraphicsToMakeReady();

}  // namespace Engine
