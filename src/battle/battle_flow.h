#pragma once

// How a battle is put on the screen and taken off it.
namespace BattleFlow {

// Loads the battle that the player state names. The stage and the canvas's battle state must be there.
void Begin();

// Removes all that the battle has put under the root canvas, which outlives the scene, and closes its windows.
void End();

// Leaves for the main scene without reporting a result.
void Quit();

// Whether this battle belongs to the newbie campaign; false when one of its rows is missing.
bool IsNewbieCampaign();

}  // namespace BattleFlow
