#pragma once

#include <string_view>

#include "engine/engine.h"

// More of the shared animations: flying coins, hops for a change of level, and a fainter pop.
namespace AnimationEffect {

// How many pieces stand for an amount: one each up to five, and then five more for each further digit, up to twenty.
int GetAnimNum(int amount);

// Throws eight copies of "PoolGo/" + path from a point of the world, one after the other. They fly up to one `unit`
// sideways and upwards, fall as far, and go back to the pool.
void AnimationGetCoinTwo(std::string_view path, Node& parent, Vec3 start, float unit = 1);

// A label swells and hops up, or shrinks and dips, and comes back.
void AnimationLevelUp(Node& label);
void AnimationLevelDown(Node& label);
// The same, more gently, for a panel; and for a panel whose inner one follows it.
void AnimationLevelUp_Panel(Node& panel);
void AnimationLevelUp_Panel_TwoLevelPanel(Node& panel, Node& innerPanel);

// A faint pop that ends at a scale of 1.
void AnimationOpenPanelTwo(Node& panelTransform);

// Gives a node of scale 1 a button's press and release.
void BtnDownUP(Node& node);

// These two styles are stillness.
inline void AnimationGetCoin(Node& /*coin*/) {}
inline void AnimationButtonOne(Node& /*button*/) {}

}  // namespace AnimationEffect
