/*
 * Adds the team's side to the hero details: the strip of points, and the buttons that swap or
 * unequip the hero. The arrows step through a list of heroes, while Swap and Unequip need a slot,
 * so the slot is looked up again from mItem before either acts. mTPosition remembers where the
 * window was opened from, and decides what is refreshed on the way back.
 */
#include "screens/collection/hero_details/xhero_details.h"

#include <algorithm>

#include "cards/card_painting.h"
#include "player/xrole.h"
#include "screens/collection/hero_details/hero_popups.h"
#include "screens/main/hub/dravel.h"
#include "screens/main/teams/team_record.h"
#include "screens/main/teams/xteams.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XheroDetails);
REGISTER_COMPONENT(XHeroDetailsScrollRect);

void XheroDetails::ListFields(Fields& fields) {
    HeroDetails::ListFields(fields);
    fields.Required(NAMED(mListScrollRectPoint, mBtnSwap, mBtnUnequip, mBtnEye, mBlackMaskSell));
}

void XheroDetails::OnCreated() {
    HeroDetails::OnCreated();
    sXHeroDetails = this;
}

void XheroDetails::OnFirstFrame() {
    HeroDetails::OnFirstFrame();
    mBtnSwap->mOnClick.Add(this, &XheroDetails::EventSwap);
    mBtnUnequip->mOnClick.Add(this, &XheroDetails::EventUnequip);
    mBtnEye->mOnClick.Add(this, &XheroDetails::EventEye);
}

void XheroDetails::OnShown() {
    if (XMenu::sXMenu) XMenu::sXMenu->mIsOpenXHeroDetails = true;
}

void XheroDetails::OnHidden() {
    if (XMenu::sXMenu) XMenu::sXMenu->mIsOpenXHeroDetails = false;
}

void XheroDetails::RefreshInterfaceInfo(const ItemPtr& item, TPosition position, int index) {
    mTPosition = position;
    mSelectedIndex = index;
    Open(item);
}

void XheroDetails::RefreshHeroList() {
    // PowerUpRefresh calls this before RefreshArrow, so the points match the number of heroes by
    // the time OnIndexChanged marks one.
    mListFormationDate = TeamRecord::HeroesInRow(*TeamRecord::Current());
    General::ShowPoints(mListScrollRectPoint, mListFormationDate.size());
}

void XheroDetails::OnPageExchange(int page) {
    HeroDetails::OnPageExchange(page);
    RefreshScrollRectPoint(page);
}

void XheroDetails::RefreshScrollRectPoint(int page) {
    General::RefreshPoint(mListScrollRectPoint, page);
}

std::string XheroDetails::LevelCapTip() const {
    return LM::Get("ERR_ItemMaxLevel");
}

void XheroDetails::SelectSlotOfShownHero() {
    // mItem changes only when a slide arrives. Without this, a tap during a slide would act on the
    // hero that is leaving.
    FinishSlides();
    const std::vector<int32_t> slots = TeamRecord::Slots(*TeamRecord::Current(), Msg::EHero);
    const auto slot = std::ranges::find(slots, mItem->id());
    // With slots holding 41, nothing and 57, hero 57 gives slot 2, counted from 0. A hero found in
    // no slot leaves the previous choice standing.
    if (slot != slots.end()) mSelectedIndex = static_cast<int>(slot - slots.begin());
}

void XheroDetails::EventUnequip() {
    SelectSlotOfShownHero();
    // Unequipping is a change of formation that puts the empty value into the hero's slot.
    const FormationIds ids = General::ExtractMothedGetFormationArr(Msg::EHero, mSelectedIndex, TeamRecord::KEmptySlot);
    const auto showTeam = [this] {
        Close();
        XTeamFormation::RefreshHost(mTPosition);
    };
    // The window stays open until showTeam is called, which closes it before the team is
    // refreshed.
    XRole::instance()->ReqChangeFormation(Msg::EHero, ids, {this, showTeam});
}

void XheroDetails::EventSwap() {
    SelectSlotOfShownHero();
    // Closing first switches the main pages back on before XTeams takes over the slot.
    Close();
    XTeams::sXTeams->EditSlot(Msg::EHero, mSelectedIndex, mTPosition);
}

void XheroDetails::EventEye() {
    Windowing::ShowForm<XBigCard>();
}

void XheroDetails::EventBack() {
    Leave();
    CloseUIForm();
    // Only the screen that the window was opened from is refreshed. With ENone, neither is.
    if (mTPosition == TPosition::EPlayerProfile) XTeamFormation::RefreshHost(mTPosition);
    if (mTPosition == TPosition::TeamInterface) Dravel::sDravel->RefreshInterfaceInfo();
}

void XheroDetails::Close() {
    XMenu::sXMenu->mNormal->SetActive(true);
    CloseUIForm();
}
