#pragma once

#include <string_view>

#include "engine/engine.h"

// The sprites and pooled objects of a battle.
namespace BattleAssets {

// The templates of everything that a battle puts on the canvas lie here, and pooled nodes are named by their path.
inline constexpr std::string_view KFolder = "Prefabs/Battle/";

SpritePtr Sprite(std::string_view name);

// A pooled object, upright and at scale 1 whatever its last user did to it. Empty when there is no such template.
Ref<Node> Take(std::string_view path, Node* parent, Vec3 localPosition = Vec3(0));
void Return(Node& node);
void ReturnAfter(float seconds, Node& node);

// One of "Prefabs/fx/", which goes back to the pool after its life.
Ref<Node> PlayEffect(std::string_view name, Node* parent, Vec3 localPosition, float life);
// Lets an effect of XParticleMgr die away, and then pools it.
void FadeEffect(Node& effect);

// Plays all tweens that are authored at or below a node from their beginning.
void RestartAuthoredTweens(Node& node);

}  // namespace BattleAssets
