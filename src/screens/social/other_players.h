#pragma once

#include <string>

#include "cards/xitem.h"
#include "player/record.h"

// What the cards of friends and supporters, and the rows of members and applicants, all show of another player.
namespace OtherPlayers {

// The player's head hero as a card that nobody owns; none when they have no such hero.
ItemPtr HeadHeroOf(const Msg::RoleBriefInfo& player);
// Paints that hero without its power, or hides the card.
void ShowHeadHero(XItem& card, const Msg::RoleBriefInfo& player);

// Since the last logout. It is at least 1: less has no words, and the server's clock may be ahead of the device's.
int32_t SecondsAway(const Msg::RoleBriefInfo& player);
// The same in its largest unit, such as "3 hours".
std::string TimeAway(const Msg::RoleBriefInfo& player);

}  // namespace OtherPlayers
