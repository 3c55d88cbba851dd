#pragma once

#include "engine/engine.h"

// Keeps the resource bar in view and in use over a window that fills the screen.
namespace TopBar {

// Call it each time the window comes to the front, which puts it over the bar again.
void Raise(Component& window);
// Puts the bar back among the main screen's, unless another window has raised it since.
void Lower(const Component& window);

}  // namespace TopBar
