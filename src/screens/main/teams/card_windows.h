#pragma once

#include <optional>

#include "cards/card_types.h"
#include "player/record.h"

// The collection's windows, as the team screens open them.
namespace CardWindows {

void OpenTeamHero(const ItemPtr& hero, TPosition host, int slot);
void OpenListedHero(const ItemPtr& hero);
void OpenOtherPlayersHero(const ItemPtr& hero, const FormationPtr& team);
void OpenTeamRelic(const ItemPtr& relic, int slot, TPosition host);
// Without a value the pop-up goes on serving whom it served last.
void OpenHeroSort(std::optional<bool> isForEditor);

}  // namespace CardWindows
