#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/player_types.h"

// Reads teams so that screens can rely on their shape, whatever the server has sent: a missing team is an empty one,
// and every team has five slots of each kind.
namespace TeamRecord {

inline constexpr int KLeaderSlot = 4;
inline constexpr int32_t KEmptySlot = 0;

// Of the viewed player, or without one of the player.
FormationPtr At(int index, const RoleInfoPtr& viewed = nullptr);
FormationPtr Current(const RoleInfoPtr& viewed = nullptr);

// The team's heroes or relics, slot by slot.
std::vector<int32_t> Slots(const Msg::Formation& team, Msg::TItemType type);

// The card with this id, or a blank one.
ItemPtr Card(Msg::TItemType type, int32_t id, const RoleInfoPtr& viewed = nullptr);

// The team's heroes as they stand, from left to right, without the empty slots and the heroes that no row
// describes.
ItemList HeroesInRow(const Msg::Formation& team, const RoleInfoPtr& viewed = nullptr);

// What the power line of a team or a hero reads.
std::string PowerLine(int32_t power);

}  // namespace TeamRecord
