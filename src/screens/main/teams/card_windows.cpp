#include "screens/main/teams/card_windows.h"

#include "screens/main/teams/xteams.h"
#include "ui/windows/ui_manager.h"

namespace CardWindows {

using Windowing::ShowForm;

void OpenTeamHero(const ItemPtr&, TPosition, int) {
    ShowForm("XheroDetails");
}

void OpenListedHero(const ItemPtr&) {
    ShowForm("XheroDetailsPackage");
}

void OpenOtherPlayersHero(const ItemPtr&, const FormationPtr&) {
    ShowForm("XheroDetailsEvolve");
}

void OpenTeamRelic(const ItemPtr&, int, TPosition) {
    XTeams::sXTeams->mIsRelicsDetailsInFormation = true;
    ShowForm("XRelicDetails");
}

void OpenHeroSort(std::optional<bool>) {
    ShowForm("XSortHeroes");
}

}  // namespace CardWindows
