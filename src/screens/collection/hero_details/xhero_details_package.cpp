/*
 * Fits the hero details to the card hub, whose list it steps through and which it refreshes on
 * going back. The list belongs to Dravel, so nothing is rebuilt here.
 */
#include "screens/collection/hero_details/xhero_details_package.h"

#include "framework/text/translator.h"
#include "screens/main/hub/dravel.h"

REGISTER_COMPONENT(XheroDetailsPackage);

void XheroDetailsPackage::ListFields(Fields& fields) {
    HeroDetails::ListFields(fields);
    fields.Required(NAMED(mPriceGroup, mPrompt));
}

void XheroDetailsPackage::OnCreated() {
    HeroDetails::OnCreated();
    sXheroDetailsPackage = this;
}

void XheroDetailsPackage::OnFirstFrame() {
    HeroDetails::OnFirstFrame();
    mBtnSell->mOnClick.Add(this, &XheroDetailsPackage::EventSell);
}

const ItemList& XheroDetailsPackage::Heroes() const {
    // A reference to the hub's own list, so changes there show at once, and Dravel must exist
    // whenever the arrows are refreshed.
    return Dravel::sDravel->mListPackageHeroCard;
}

void XheroDetailsPackage::ShowSellState(bool isInTeam) {
    // Exactly one of the two is visible.
    mPriceGroup->SetActive(!isInTeam);
    mPrompt->SetActive(isInTeam);
}

std::string XheroDetailsPackage::LevelCapTip() const {
    return Obrim::Translator::Get("MAX_LEV", "Upto max levels");
}

void XheroDetailsPackage::EventBack() {
    Leave();
    Dravel::sDravel->RefreshInterfaceInfo();
    CloseUIForm();
}
