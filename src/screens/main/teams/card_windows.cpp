/*
 * Shows the window that suits a tapped card and then fills it. The form is shown first, because
 * ShowForm returns the reference through which the card is handed over.
 */
#include "screens/main/teams/card_windows.h"

#include "screens/collection/card_view/xhero_details_evolve.h"
#include "screens/collection/hero_details/xhero_details.h"
#include "screens/collection/hero_details/xhero_details_package.h"
#include "screens/collection/relic_details/xrelic_details.h"
#include "screens/collection/sorting/xsort_heroes.h"
#include "screens/main/teams/xteams.h"
#include "ui/windows/ui_manager.h"

namespace CardWindows {

using Windowing::ShowForm;

void OpenTeamHero(const ItemPtr& hero, TPosition host, int slot) {
    ShowForm<XheroDetails>()->RefreshInterfaceInfo(hero, host, slot);
}

void OpenListedHero(const ItemPtr& hero) {
    ShowForm<XheroDetailsPackage>()->RefreshInterfaceInfo(hero);
}

void OpenOtherPlayersHero(const ItemPtr& hero, const FormationPtr& team) {
    ShowForm<XheroDetailsEvolve>()->Refresh(hero, TPosition::ELookOtherHeroes, team);
}

void OpenTeamRelic(const ItemPtr& relic, int slot, TPosition host) {
    // The flag lies on the teams page, so that page has to exist whichever host is passed.
    XTeams::sXTeams->mIsRelicsDetailsInFormation = true;
    ShowForm<XRelicDetails>()->RefreshInterfaceInfo(relic, true, slot, host);
}

void OpenHeroSort(std::optional<bool> isForEditor) {
    const Ref<XSortHeroes> popUp = ShowForm<XSortHeroes>();
    // This tests whether a value is present, not what it is: false still refreshes the pop-up, and
    // only an empty optional skips it.
    if (isForEditor) popUp->Refresh(*isForEditor);
}

}  // namespace CardWindows
