#pragma once

#include "framework/scenes/base_scene.h"

// The steps that several scenes take alike.
namespace Obrim {

// Brings the resource bar back to the main scene's holder, from a window that had borrowed it.
void SetBgUp();

// A scene may carry a canvas of its own for being started directly. Reached from another scene, it has the root canvas.
void DropTestCanvas(const BaseScene& scene);

// Closes every window of the main scene and switches its pages back on, so that none is left over a scene that has no
// use for them, nor stays switched off for the next entry of the main scene.
void CloseMainWindows();

// Cancels every delayed call of the whole game, and empties the pool.
void DropPendingWork();

}  // namespace Obrim
