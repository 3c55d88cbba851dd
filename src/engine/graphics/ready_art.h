#pragma once

#include <vector>

#include "engine/graphics/graphic.h"

namespace Engine {

// Has the pictures of a hidden node's graphics, and of all below it, rasterised on a worker in the next frame that is
// drawn, so that they are sharp in the very frame that it shows, as something should that appears after a wait. Asked
// for in each frame until then, which keeps the rasters from being forgotten; only while the node's parent is shown.
void MakeArtReady(const Node& node);

// The graphics whose art is to be made ready in this frame, since they are not drawn; it forgets what was asked for.
std::vector<Graphic*> TakeGraphicsToMakeReady();

}  // namespace Engine
