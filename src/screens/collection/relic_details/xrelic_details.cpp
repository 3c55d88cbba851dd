/*
 * Shows one relic in detail, with a carousel to its neighbours and buttons to power up, sell,
 * unequip, swap or craft. Opening stores where the window was opened from, paints the relic, and
 * then fills the pages; centring a page calls OnPageExchange, which repaints the same content for
 * that relic. The stored position and team flag decide which list the pages come from, which
 * buttons show and which screen is refreshed on the way back. mItem is the relic in the centre,
 * and mSelectedIndex its slot in the team.
 */
#include "screens/collection/relic_details/xrelic_details.h"

#include "cards/card_painting.h"
#include "data/x_game_config.h"
#include "player/xrole.h"
#include "screens/collection/power_up/xpower_up_relic.h"
#include "screens/collection/selling/xsell_cards.h"
#include "screens/collection/viewer/xcollection.h"
#include "screens/common/pooled_page.h"
#include "screens/main/hub/dravel.h"
#include "screens/main/hub/xgear.h"
#include "screens/main/teams/team_record.h"
#include "screens/main/teams/xteams.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XRelicDetails);

void XRelicDetails::ListFields(Fields& fields) {
    fields.Required(NAMED(mScrollRect, mCarousel, mCG, mPoint, mListPoint, mPwr, mDesRelicsEffects, mForge, mBtnBack));
    fields.Required(NAMED(mNotOnFormation, mBtnPowerUp, mBtnSell, mPowerUpMask, mCoinIcon, mSellMonenyNum));
    fields.Required(NAMED(mOnFormation, mBtnPowerUpOnFormation, mBtnUnequip, mBtnSwap, mPowerUpMaskOnFormation));
    fields.Required(NAMED(mSellCoin, mSellMoney, mTopStarNote));
}

void XRelicDetails::OnCreated() {
    sXRelicDetails = this;
    mBtnBack->mOnClick.Add(this, &XRelicDetails::EventBack);
    mBtnPowerUp->mOnClick.Add(this, &XRelicDetails::EventPowerUp);
    mBtnPowerUpOnFormation->mOnClick.Add(this, &XRelicDetails::EventPowerUp);
    mBtnSell->mOnClick.Add(this, &XRelicDetails::EventSell);
    mBtnUnequip->mOnClick.Add(this, &XRelicDetails::EventUnequip);
    mBtnSwap->mOnClick.Add(this, &XRelicDetails::EventSwap);
    mForge->mOnCraft.Add(this, &XRelicDetails::EventCraft);
}

// ---- Opening

void XRelicDetails::OpenFromList(const ItemPtr& relic, TPosition position) {
    constexpr int KNoSlot = -1;
    XTeams::sXTeams->mListXCatelystSynthesis.clear();
    // PageRelics tests this flag before the position, so a value left from a team's details would
    // page through the team instead of the list.
    XTeams::sXTeams->mIsRelicsDetailsInFormation = false;
    Windowing::ShowForm<XRelicDetails>()->RefreshInterfaceInfo(relic, false, KNoSlot, position);
}

void XRelicDetails::RefreshInterfaceInfo(const ItemPtr& relic, bool isOnFormation, int selectedIndex,
                                         TPosition position) {
    mTPosition = position;
    mIsOnTheFormation = isOnFormation;
    if (isOnFormation) mSelectedIndex = selectedIndex;

    // RefreshContent sets mItem, which FillPages needs to find the team and the first page.
    RefreshContent(relic);
    ShowButtonPanels();
    FillPages();
    mScrollRect->SetVerticalNormalizedPosition(1);
}

// A relogin may have left the window with a row of the old record.
void XRelicDetails::Refresh() {
    const ItemPtr held = XRole::instance()->GetItem(Msg::EGear, mItem->id());
    // If the record no longer has the relic, the window keeps the item it holds. The slot and
    // position are passed back unchanged, and the pages are filled again around the relic.
    RefreshInterfaceInfo(held ? held : mItem, mIsOnTheFormation, mSelectedIndex, mTPosition);
}

void XRelicDetails::ShowButtonPanels() {
    constexpr float KPanelHeight = 180;
    // Relics seen in the collection or at another player have no buttons. The scroll area then
    // reaches down to 0; otherwise it stops at 180 to leave room for the panel.
    const bool hasButtons = mTPosition != TPosition::ECollection && mTPosition != TPosition::ELookOtherHeroes;
    mOnFormation->SetActive(hasButtons && mIsOnTheFormation);
    mNotOnFormation->SetActive(hasButtons && !mIsOnTheFormation);

    Node& details = mScrollRect->GetNode();
    details.SetOffsets({details.OffsetMin().x, hasButtons ? KPanelHeight : 0}, details.OffsetMax());
}

void XRelicDetails::FillPages() {
    if (mIsOnTheFormation) {
        // The team's list must be renewed before PageRelics is called, which may return a
        // reference to this very list.
        XTeams::sXTeams->mListRelicsInFormationItem = General::GetLineUpRelicsData(*mItem, TeamOwner()).mRelics;
    }
    const ItemList& relics = PageRelics();
    const bool hasSeveral = relics.size() > 1;
    mPoint->SetActive(mIsOnTheFormation && hasSeveral);
    General::ShowPoints(mListPoint, relics.size());
    mCG->SetBlocksTaps(hasSeveral);

    const int firstPage = General::GetLineUpCardIndex(*mItem, relics);
    FillCarousel(*mCarousel, static_cast<int>(relics.size()), "relicsDetailsPageItem", firstPage);
}

// Returns a reference to a list that other screens own and may refill, so an index kept from
// earlier has to be checked again before use.
const ItemList& XRelicDetails::PageRelics() const {
    if (XTeams::sXTeams->mIsRelicsDetailsInFormation) return XTeams::sXTeams->mListRelicsInFormationItem;
    if (mTPosition == TPosition::ECollection) return XCollection::sXCollection->Relics();
    return Dravel::sDravel->mListPackageRelicsCard;
}

RoleInfoPtr XRelicDetails::TeamOwner() const {
    // Null stands for the player's own team in the lookups that take this owner.
    return mTPosition == TPosition::ELookOtherHeroes ? XTeamFormation::sProfileBlock->mViewedPlayer : nullptr;
}

bool XRelicDetails::IsOwnRelic() const {
    // The collection can also show another player's relics, so there the position alone does not
    // settle it.
    if (mTPosition == TPosition::ECollection) return XCollection::sXCollection->mIsCheckOneself;
    return mTPosition != TPosition::ELookOtherHeroes;
}

// ---- The relic in the centre

// The list may have been made anew under the window, by a new record; a page that it no longer has keeps its relic.
void XRelicDetails::OnPageExchange(int page) {
    const ItemList& relics = PageRelics();
    // ssize gives a signed count, which keeps the comparison with page signed.
    if (page < 0 || page >= std::ssize(relics)) return;
    RefreshContent(relics[page]);
    if (!mIsOnTheFormation) return;
    General::RefreshPoint(mListPoint, page);
    // The slot follows the centred relic, so that unequip and swap act on the relic in view and
    // not on the one first opened.
    mSelectedIndex = General::GetLineUpRelicsIndex(mItem->id(), TeamOwner());
}

void XRelicDetails::RefreshContent(const ItemPtr& relic) {
    mItem = relic;
    mPwr->SetText(Obrim::Translator::Get("PWR", "PWR") + ToText(XRole::GetDynamicData(relic)->mPwr));
    mDesRelicsEffects->SetText(XRole::GetGearDesc(relic));
    RefreshForge();

    mPowerUpMask->SetActive(!CanPowerUp());
    // Both panels get their mask, whichever is showing, because they share one power-up rule.
    mPowerUpMaskOnFormation->SetActive(!CanPowerUp());

    const Msg::AwardItem price = XGameConfig::GetSellInfo(*relic);
    General::RefreshCoinIcon(price.awardtype(), price.awardid(), *mCoinIcon);
    mSellMonenyNum->SetText(ToText(price.awardnum()));
    General::ShowSellPrice(*relic, *mSellCoin, *mSellMoney);
}

void XRelicDetails::RefreshForge() {
    mForge->Refresh(mItem);
    // The note is read off the forge, which Refresh has just switched on or off by whether a next
    // star exists. This has to come before the forge is hidden for another player's relic, or the
    // note would show for relics below their top star.
    mTopStarNote->SetActive(!mForge->GetNode().IsActive());
    if (!IsOwnRelic()) mForge->SetActive(false);
}

// The window above may have crafted a material.
void XRelicDetails::Redisplay() {
    PageForm::Redisplay();
    RefreshForge();
}

bool XRelicDetails::CanPowerUp() const {
    const ItemRow row = XRole::_GetStaticItem(mItem->static_id());
    // With a cap of 40, level 39 can still grow and level 40 cannot. A relic without a row counts
    // as unable to.
    return row && mItem->powerup_level() < XGameConfig::MaxLevelOfStaticItem(row);
}

// ---- The buttons

void XRelicDetails::EventPowerUp() {
    // The mask is only a picture of this rule; a tap that still arrives at the cap gets a tip.
    if (CanPowerUp()) {
        Windowing::ShowForm<XPowerUpRelic>()->RefreshInterfaceInfo(mItem);
    } else {
        AnimationEffect::ShowTips(Obrim::Translator::Get("ITEM_MAX", "Item upto max"));
    }
}

void XRelicDetails::EventSell() {
    Windowing::ShowForm<XSellRelics>()->RefreshInterfaceInfo(mItem, mIsOnTheFormation);
}

// The team can change under the window, through another device or a new login, so that the relic in the centre is no
// longer in it. Then there is no slot to act on, and the team is shown as it now is.
bool XRelicDetails::LeftWithoutSlot() {
    // A negative index means no slot. Unequip and swap ask this first, since both use the index as
    // a place in the team.
    if (mSelectedIndex >= 0) return false;
    ShowTeam();
    return true;
}

void XRelicDetails::ShowTeam() {
    CloseUIForm();
    XTeamFormation::RefreshHost(mTPosition);
}

void XRelicDetails::EventUnequip() {
    if (LeftWithoutSlot()) return;
    // Builds the team's ids with the empty mark in this slot. The window closes only when the
    // change has gone through.
    const FormationIds ids = General::ExtractMothedGetFormationArr(Msg::EGear, mSelectedIndex, TeamRecord::KEmptySlot);
    XRole::instance()->ReqChangeFormation(Msg::EGear, ids, {this, [this] { ShowTeam(); }});
}

void XRelicDetails::EventSwap() {
    if (LeftWithoutSlot()) return;
    CloseUIForm();
    // The slot and position are read after the window has closed, so closing must leave these
    // fields alone.
    XTeams::sXTeams->EditSlot(Msg::EGear, mSelectedIndex, mTPosition);
}

void XRelicDetails::EventCraft() {
    // The hub's lists are refreshed before going back, so that the screen behind does not show the
    // relic at its old star.
    const auto showNewStar = [this] {
        Dravel::sDravel->RefreshInterfaceInfo();
        EventBack();
    };
    XRole::instance()->ReqEvolveItem(mItem->id(), mItem->type(), {this, showNewStar});
}

void XRelicDetails::EventBack() {
    // Closes first and then repaints the screen that the relic was opened from, as its list or
    // team may have changed. From the team interface this is the team for a relic in a slot, and
    // the gear list for a spare one. Other positions only close.
    CloseUIForm();
    if (mTPosition == TPosition::EPlayerProfile) {
        XTeamFormation::RefreshHost(mTPosition);
    } else if (mTPosition == TPosition::ECollection) {
        XCollection::sXCollection->EventRelics();
    } else if (mTPosition == TPosition::TeamInterface && mIsOnTheFormation) {
        XTeams::sXTeams->mXTeamFormation->ShowCurrentTeam();
    } else if (mTPosition == TPosition::TeamInterface) {
        XGear::sXGear->RefreshInterfaceInfo();
    }
}
