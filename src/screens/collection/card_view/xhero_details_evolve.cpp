/*
 * Shows one hero's card, or a carousel of cards, with a power line for the hero in view. Refresh
 * stores the position and the hero, and the position decides where the pages come from: the
 * collection, a viewed player's row, or nowhere for the single card. mListFormationDate must keep
 * the order in which the carousel was filled, because RefreshPwr uses the page's index to find the
 * hero in it.
 */
#include "screens/collection/card_view/xhero_details_evolve.h"

#include "cards/card_painting.h"
#include "data/item_dynamic_data.h"
#include "player/xrole.h"
#include "screens/collection/viewer/xcollection.h"
#include "screens/common/pooled_page.h"
#include "screens/main/menu/xmenu.h"
#include "screens/main/teams/team_record.h"
#include "screens/main/teams/xteam_formation.h"

REGISTER_COMPONENT(XheroDetailsEvolve);

void XheroDetailsEvolve::ListFields(Fields& fields) {
    fields.Required(NAMED(mXheroDetailsGrid, mCarousel, mListScrollRectPoint, mPwr, mBtnClose));
}

void XheroDetailsEvolve::OnCreated() {
    sXheroDetailsEvolve = this;
    mBtnClose->mOnClick.Add(this, &XheroDetailsEvolve::EventClose);
}

void XheroDetailsEvolve::Refresh(const ItemPtr& item, TPosition position, const FormationPtr& formation) {
    mTPosition = position;
    mItem = item;
    // The page points belong to another player's heroes alone; the other positions hide them
    // through their shared parent.
    mListScrollRectPoint.front()->GetNode().Parent()->SetActive(position == TPosition::ELookOtherHeroes);

    if (position == TPosition::EEvolve) {
        ShowOneCard();
    } else if (position == TPosition::ECollection) {
        // A copy, since a login may bring a shorter list while these pages are open.
        mListFormationDate = XCollection::sXCollection->Heroes();
        ShowPages(mListFormationDate, "evolvePageItem");
    } else if (position == TPosition::ELookOtherHeroes) {
        // The only use of `formation`, so it has to be set for this position and is not read for
        // the others.
        mListFormationDate = TeamRecord::HeroesInRow(*formation, XTeamFormation::sProfileBlock->mViewedPlayer);
        General::ShowPoints(mListScrollRectPoint, mListFormationDate.size());
        ShowPages(mListFormationDate, "evolvePageItemForLookOtherHeroes");
    }
    // Starts with the hero that was asked for; RefreshPwr replaces it by page index.
    ShowPower(item);
}

void XheroDetailsEvolve::ShowOneCard() {
    mCarousel->SetActive(false);
    XMenu::sXMenu->Adaptation(mXheroDetailsGrid->GetNode());
    mXheroDetailsGrid->SetActive(true);
    // The window may have been closed without its own button, with the card turned over.
    mXheroDetailsGrid->ResetFrontBack();
    mXheroDetailsGrid->RefreshInterfaceInfo(mItem, TPosition::EEvolve);
}

void XheroDetailsEvolve::ShowPages(const ItemList& heroes, const std::string& pageLayout) {
    mXheroDetailsGrid->SetActive(false);
    mCarousel->SetActive(true);
    if (XMenu::sXMenu->mIsZoom) mCarousel->AdapterScale = XMenu::sXMenu->mZoomFactor;
    // The carousel opens at the place of mItem within the same list that gives the page count, so
    // both have to come from `heroes`.
    FillCarousel(*mCarousel, static_cast<int>(heroes.size()), pageLayout, General::GetLineUpCardIndex(*mItem, heroes));
}

void XheroDetailsEvolve::RefreshPwr(int index) {
    switch (mTPosition) {
        case TPosition::ECollection:
        // Only these two positions have pages, so only they use the index, and at() throws on one
        // outside the list. A single card shows mItem's power whatever the index.
        case TPosition::ELookOtherHeroes: return ShowPower(mListFormationDate.at(index));
        default: return ShowPower(mItem);
    }
}

void XheroDetailsEvolve::ShowPower(const ItemPtr& hero) {
    mPwr->SetText(TeamRecord::PowerLine(XRole::GetDynamicData(hero)->mPwr));
}

void XheroDetailsEvolve::RefreshScrollRectPoint(int page) {
    General::RefreshPoint(mListScrollRectPoint, page);
}

void XheroDetailsEvolve::EventClose() {
    // Turns the single card face up again before the window goes, so the next opening does not
    // start on its back.
    mXheroDetailsGrid->ResetFrontBack();
    CloseUIForm();
}
