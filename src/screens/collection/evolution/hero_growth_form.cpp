/*
 * Wires up the scrolling and the back button of a page that grows a hero, and leaves the page once
 * the hero has changed.
 */
#include "screens/collection/evolution/hero_growth_form.h"

#include "screens/collection/hero_details/hero_details.h"
#include "screens/main/hub/dravel.h"
#include "ui/ui.h"

void HeroGrowthForm::ListFields(Fields& fields) {
    fields.Required(NAMED(mScrollRect, mBtnBack));
}

void HeroGrowthForm::OnCreated() {
    mScrollRect->SetEnabled(XMenu::sXMenu && XMenu::sXMenu->mIsZoom);
    mBtnBack->mOnClick.Add(this, &HeroGrowthForm::CloseUIForm);
}

void HeroGrowthForm::ShowShortage() {
    AnimationEffect::ShowTips(LM::Get("INSUFFCIENT_MATERIAL"));
}

void HeroGrowthForm::OnGrown() {
    CloseUIForm();
    Dravel::sDravel->RefreshLatestCardInfo();
    // The hub's cards are renewed before this repaint. The flag picks the window, so
    // RefreshInterfaceInfo() must have set it.
    HeroDetails::OpenedFrom(mIsOnTheFormation)->RefreshInterfaceInfo();
}
