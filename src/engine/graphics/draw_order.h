#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/graphics/view.h"

// What drawing and hit tests share: which graphics there are, in which order, and under which camera, clips and groups.
namespace Engine {

// What a node and its ancestors impose on its graphics.
struct Surroundings {
    View view;
    Rect clip;  // In screen pixels.
    float alpha = 1;
    bool blocksTaps = true;
};

struct PlacedGraphic {
    Graphic* graphic;
    Surroundings surroundings;
};

// The enabled graphics of all active nodes that a camera sees, back to front. It is kept, and worked out again only as
// far as the tree has changed since. Good until the next call.
const std::vector<PlacedGraphic>& GraphicsInDrawOrder();

// The enabled graphics of a subtree, active or not, as it would be drawn were it shown: those of the nodes that are
// active of their own, below the root, which need not be. Its graphics that were never created are left out.
std::vector<PlacedGraphic> GraphicsBelow(const Node& root);

// None for a node of the stage while there is no stage camera.
std::optional<Surroundings> SurroundingsOf(const Node& node);

}  // namespace Engine
