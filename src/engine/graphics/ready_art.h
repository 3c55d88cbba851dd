#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Engine {

// Has the pictures of a hidden node's graphics, and of all below it, rasterised on a worker in the next frame that is
// drawn, so that they are sharp in the very frame that it shows, as something should that appears after a wait. Asked
// for in each frame until then, which keeps the rasters from being forgotten; only while the node's parent is shown.
void MakeArtReady(const Node& node);

// The hidden nodes whose art is to be made ready in this frame, each in a shown parent; it forgets what was asked for.
std::vector<Ref<const Node>> TakeNodesToMakeReady();

}  // namespace Engine
