#pragma once

#include <vector>

#include "engine/graphics/graphic.h"

namespace Engine {

// Has the art of a hidden node's graphics, and of all below it, rasterised in the next frame that is drawn, so that it
// is sharp in the very frame that it shows, as something should that appears after a wait. Asked for in each frame
// until then, since the texture room that such art holds is not given to others meanwhile. Only while the node's
// parent is shown.
void MakeArtReady(const Node& node);

// The graphics whose art is to be made ready in this frame, since they are not drawn; it forgets what was asked for.
std::vector<Graphic*> TakeGraphicsToMakeReady();

}  // namespace Engine
