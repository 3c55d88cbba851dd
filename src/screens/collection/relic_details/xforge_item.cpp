#include "screens/collection/relic_details/xforge_item.h"

#include "cards/card_painting.h"
#include "player/xrole.h"
#include "screens/collection/crafting/xcatelyst_synthesis.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XForgeItem);

void XForgeItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mIcon, mOwnNum, mNeedNum, mStar, mBtn));
    fields.Optional(NAMED(mEnoughColor, mShortColor));
}

void XForgeItem::RefreshInterfaceInfo(SpritePtr relicIcon, int32_t curStar) {
    mIcon->SetSprite(std::move(relicIcon));
    mStar->SetActive(true);
    mNeedNum->SetText(ToText(curStar));
    ShowOwned(1, 1);
}

bool XForgeItem::RefreshInterfaceInfo(const Config::item::Record& material, int32_t needed) {
    const XRole& role = *XRole::instance();
    mItem = role.GetItemAnyway(Msg::ECatalyst, material.id());
    mIcon->SetSprite(General::GetCatalysts(material.res_name() + "_card"));

    const bool isRelic = material.item_type() == Msg::EGear;
    mStar->SetActive(isRelic);
    mNeedNum->SetText(ToText(isRelic ? material.cur_star() : needed));
    const int32_t owned = isRelic ? role.GetItemAnyway(Msg::EGear, material.id())->nums() : mItem->nums();
    ShowOwned(owned, needed);
    return owned >= needed;
}

void XForgeItem::ShowOwned(int32_t owned, int32_t needed) {
    mOwnNum->SetText(Format("{0}/{1}", owned, needed));
    mOwnNum->SetColor(owned < needed ? mShortColor : mEnoughColor);
}

void XForgeItem::OnClick() {
    if (mItem) XCatelystSynthesis::OpenRegistered(mItem);
}
