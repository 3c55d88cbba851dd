/*
 * Paints a large hero card and, when the card is a carousel page, ties it to the screen that owns
 * the list. mTPosition makes both choices: Heroes() uses it to find the list that
 * ScrollCellIndex() reads, and OnPageExchange() uses it to find the screen to tell. Those screens
 * are reached through statics, so they must exist before a page is filled.
 */
#include "screens/collection/card_view/xhero_details_grid.h"

#include "framework/debug/xdebug.h"
#include "screens/collection/card_view/xhero_details_evolve.h"
#include "screens/collection/hero_details/hero_details.h"

REGISTER_COMPONENT(XheroDetailsGrid);

void XheroDetailsGrid::RefreshInterfaceInfo(const ItemPtr& item, TPosition position) {
    mXItem->ExtractMethodRefreshHeroInfo(item, position);
    mXItem->RefreshHeroCardBack();
    if (position == TPosition::EEvolve) mXItem->mBtn->mOnClick.Set(this, &XheroDetailsGrid::OnClick);
}

// Points into the screen's own list, so the result is used at once and not kept.
const ItemList* XheroDetailsGrid::Heroes() const {
    switch (mTPosition) {
        case TPosition::OnTheFormation: return &HeroDetails::OpenedFrom(true)->Heroes();
        case TPosition::InThePackage: return &HeroDetails::OpenedFrom(false)->Heroes();
        case TPosition::ECollection:
        case TPosition::ELookOtherHeroes: return &XheroDetailsEvolve::sXheroDetailsEvolve->mListFormationDate;
        default: return nullptr;
    }
}

void XheroDetailsGrid::ScrollCellIndex(int index) {
    ResetFrontBack();
    // EEvolve is passed whatever mTPosition is, because it is what makes the page take taps.
    if (const ItemList* heroes = Heroes()) RefreshInterfaceInfo(heroes->at(index), TPosition::EEvolve);
}

void XheroDetailsGrid::OnPageExchange(int page) {
    XDebug::LogFormat("OnPageExchange to {0}", page);
    const Ref<XheroDetailsEvolve> view = XheroDetailsEvolve::sXheroDetailsEvolve;
    switch (mTPosition) {
        case TPosition::OnTheFormation: return HeroDetails::OpenedFrom(true)->OnPageExchange(page);
        case TPosition::InThePackage: return HeroDetails::OpenedFrom(false)->OnPageExchange(page);
        case TPosition::ECollection: return view->RefreshPwr(page);
        case TPosition::ELookOtherHeroes: view->RefreshScrollRectPoint(page); return view->RefreshPwr(page);
        default: return;
    }
}
