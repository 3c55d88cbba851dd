/*
 * Paints a forge cell for the relic itself or for a material, and reports whether the material
 * suffices. The relic's overload leaves mItem unset, so a tap there opens nothing.
 */
#include "screens/collection/relic_details/xforge_item.h"

#include "cards/card_painting.h"
#include "player/xrole.h"
#include "screens/collection/crafting/xcatelyst_synthesis.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XForgeItem);

void XForgeItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mIcon, mOwnNum, mNeedNum, mStar, mBtn));
}

void XForgeItem::RefreshInterfaceInfo(SpritePtr relicIcon, int32_t curStar) {
    mIcon->SetSprite(std::move(relicIcon));
    mStar->SetActive(true);
    mNeedNum->SetText(ToText(curStar));
    Recipe::ShowOwned(*mOwnNum, 1, 1);
}

bool XForgeItem::RefreshInterfaceInfo(const Recipe::Material& material) {
    mItem = material.mStack;
    mIcon->SetSprite(Recipe::PictureOf(material));
    const ItemRow row = XRole::_GetStaticItem(mItem->static_id());

    const bool isRelic = row && row->item_type() == Msg::EGear;
    mStar->SetActive(isRelic);
    mNeedNum->SetText(ToText(isRelic ? row->cur_star() : material.mNeeded));
    // For a relic, the count comes from the player's record by the row's id; for other materials,
    // from the stack itself. Owning 2 of 3 needed gives false, and the forge then bars crafting.
    const int32_t owned = isRelic ? XRole::instance()->GetItemAnyway(Msg::EGear, row->id())->nums() : mItem->nums();
    Recipe::ShowOwned(*mOwnNum, owned, material.mNeeded);
    return owned >= material.mNeeded;
}

void XForgeItem::OnClick() {
    if (mItem) XCatelystSynthesis::OpenRegistered(mItem);
}
