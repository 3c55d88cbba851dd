#pragma once

#include <optional>

#include "engine/graphics/graphic.h"

// Where things lie on the screen, each seen through the camera that sees its node. Screen points are pixels from the
// lower left. Nothing here needs a window.
namespace Engine {

// The topmost graphic that takes taps at this point, on the canvases or the stage.
Ref<Graphic> GraphicAt(Vec2 screenPoint);

// The box around the part of a node's rectangle that the screen and the clips leave. None when nothing is left, or the
// node is inactive or inside a wholly transparent group.
std::optional<Rect> VisibleRect(const Node& node);
// The same for a graphic's bounds; also none when it is disabled or wholly transparent itself.
std::optional<Rect> VisibleRect(const Graphic& graphic);

Vec2 LocalToScreen(const Node& node, Vec2 localPoint = Vec2(0));
// The point of the node's plane under a point of the screen; (0, 0) for a plane seen edge-on or scaled to nothing.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);

}  // namespace Engine
