/*
 * Paints one chosen entry as a card or as an experience item, and on a tap asks the enclosing form
 * to take it back. mId and mStaticId must be set before RefreshSmallCard: the static id decides
 * which of the two pictures shows, and the id finds the item.
 */
#include "screens/collection/power_up/small_card_grid.h"

#include "player/xrole.h"
#include "screens/collection/power_up/power_up_form.h"

REGISTER_COMPONENT(XSmallCardGrid);
REGISTER_COMPONENT(XSmallCardGridRelics);

void SmallCardGrid::ListFields(Fields& fields) {
    fields.Required(NAMED(mBtn, mXItem, mXItemLoot));
}

void SmallCardGrid::OnFirstFrame() {
    mBtn->mOnClick.Add(this, &SmallCardGrid::EventOnClick);
}

void SmallCardGrid::RefreshSmallCard() {
    const bool isForHero = mCardType == Msg::EHero;
    const bool isExpItem = isForHero ? General::IsShowLoot(mStaticId) : General::IsShowLootForRelics(mStaticId);
    mItem = XRole::instance()->GetItemAnyway(isExpItem ? Msg::ELoot : mCardType, mId);
    mXItemLoot->SetActive(isExpItem);
    mXItem->SetActive(!isExpItem);

    if (isExpItem) {
        mXItemLoot->RefreshInterfaceInfoInventoryLoot(mItem);
    } else if (isForHero) {
        mXItem->ExtractMethodRefreshHeroInfo(mItem);
    } else {
        mXItem->ExtractMethodRefreshRelicsInfo(mItem);
    }
}

void SmallCardGrid::CloseCard() {
    // EventOnClick tests mItem, so a tap on a closed cell does nothing.
    mItem = nullptr;
    mXItem->SetActive(false);
    mXItemLoot->SetActive(false);
}

void SmallCardGrid::EventOnClick() {
    // A copy, because the window repaints this cell.
    if (const ItemPtr item = mItem) GetNode().GetInParents<PowerUpForm>()->CancelHeroForFormation(item);
}
