#pragma once

#include <string>

#include "data/tables/rows.h"
#include "engine/engine.h"

// What an activity's card, title and lines all show of its campaign.
namespace ActivityLooks {

SpritePtr Banner(const Config::campaign::Record& campaign);
// Of the energy that its stages cost.
void ShowEnergyIcon(const Config::campaign::Record& campaign, Image& icon);
// "current/maximum"; empty when the player has no such energy.
std::string EnergyText(const Config::campaign::Record& campaign);
// An activity is played on its first section.
int StageCount(const Config::campaign::Record& campaign);

}  // namespace ActivityLooks
