#pragma once

#include "engine/engine.h"

// Gives a node the guide's frame, or takes it away. Negative shrink sizes draw the frame tighter.
void ShowGuideFrame(Node& target, bool isShown, Vec2 shrinkSize);

// Whether the guide is leading the player from the PLAY page into the first stage.
bool IsGuideAtFirstBattle();
