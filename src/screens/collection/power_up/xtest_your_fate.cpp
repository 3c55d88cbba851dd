/*
 * Shows a random percentage, and on accepting feeds the hero with the choice held by the hero's
 * power-up window. The first draw swaps the draw button for the percentage and the two other
 * buttons; later draws only change the text.
 */
#include "screens/collection/power_up/xtest_your_fate.h"

#include <array>

#include "player/xrole.h"
#include "screens/collection/hero_details/hero_details.h"
#include "screens/collection/power_up/xpower_up_hero.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XTestYourFate);

void XTestYourFate::ListFields(Fields& fields) {
    fields.Required(NAMED(mPercentage, mBtnDraw, mBtnDrawAgain, mBtnAccept));
}

void XTestYourFate::OnCreated() {
    mBtnDraw->mOnClick.Add(this, &XTestYourFate::EventDraw);
    mBtnDrawAgain->mOnClick.Add(this, &XTestYourFate::EventDraw);
    mBtnAccept->mOnClick.Add(this, &XTestYourFate::EventAccept);
}

void XTestYourFate::EventDraw() {
    static constexpr std::array KPercentages{5, 10, 15, 50, 100, 200, 250, 300};
    mBtnDraw->SetActive(false);
    mPercentage->SetActive(true);
    mBtnDrawAgain->SetActive(true);
    mBtnAccept->SetActive(true);
    mPercentage->SetText(Format("+{0}%", KPercentages[Random::Range(0, static_cast<int>(KPercentages.size()))]));
}

void XTestYourFate::EventAccept() {
    constexpr bool KOfTheTeam = true;
    const auto details = HeroDetails::OpenedFrom(KOfTheTeam);
    // Accepting needs both windows: the details give the hero to feed, and the power-up window
    // gives the chosen ids.
    if (!details || !XPowerUpHero::sXPowerUpHero) return;

    // Runs once the request succeeds, and refreshes the details before they are shown again.
    const auto onFed = [this, details] {
        details->RefreshInterfaceInfo();
        CloseUIForm();
        Windowing::ShowForm("XheroDetails");
    };
    XRole::instance()->ReqUpgradeItem(details->mItem, XPowerUpHero::sXPowerUpHero->mListSelectId, {}, {this, onFed});
}
