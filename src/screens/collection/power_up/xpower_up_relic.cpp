/*
 * Fills the relic's power-up window and the lines of its list. RefreshInterfaceInfo stores the
 * list before it calls Open, since the lines fetch entries from it by index through
 * sXPowerUpRelics. Choosing is left to the base form's Pick, and Preview shows only the level that
 * the chosen experience reaches.
 */
#include "screens/collection/power_up/xpower_up_relic.h"

#include "data/x_consts.h"
#include "player/xrole.h"
#include "screens/collection/relic_details/xrelic_details.h"
#include "screens/common/item_line.h"

namespace {

class XItemLine_PowerUpRelics final : public XItemLine_Base {
public:
    XItemLine_PowerUpRelics() : XItemLine_Base(TType::EPowerUpRelics) {}

private:
    static XPowerUpRelic& Form() { return *XPowerUpRelic::sXPowerUpRelics; }

    void _Do_ScrollCellIndex(int index) override { RebindGrid(index, Form().mListPackageRelicsCard); }
    void ShowMarks(XItem& card) override { RefreshInterfaceInfoForPowerUpRelics(card); }
    void OnCardClick(XItem& card) override { OnClick_InPowerUpRelics(card.mItem); }

    static void RefreshInterfaceInfoForPowerUpRelics(XItem& card) {
        if (General::IsShowLootForRelics(card.mItem->static_id())) {
            card.ShowLootLeft(Form().mListSelectId);
        } else {
            card.ShowOrderIn(Form().ChosenFeed().mCards);
        }
    }

    // Taking the item by value keeps it alive through Pick, even if the card is repainted
    // meanwhile.
    static void OnClick_InPowerUpRelics(ItemPtr item) { Form().Pick(item); }
};

}  // namespace

REGISTER_COMPONENT(XPowerUpRelic);
REGISTER_COMPONENT(XItemLine_PowerUpRelics);

void XPowerUpRelic::OnCreated() {
    PowerUpForm::OnCreated();
    sXPowerUpRelics = this;
}

void XPowerUpRelic::RefreshInterfaceInfo(const ItemPtr& item) {
    const ItemList relics = XRole::instance()->GetSortedListByItemType(Msg::EGear, TSortType::Power, TSortOrder::EDesc,
                                                                       SpareCardsBeside(*item));
    // Relics have one experience item, so its id is wrapped in an array to make the span that
    // FoodList takes. The array is a temporary, which lasts until the call returns.
    mListPackageRelicsCard = FoodList(std::array{XConsts::ExpRelicsCard}, relics);
    Open(item, mListPackageRelicsCard.size());
}

void XPowerUpRelic::Preview(int32_t exp) {
    mXItemRight->mLvRelics->SetText(std::to_string(XRole::GetGearUpToLevel(*mItem, exp).mLevel));
}

void XPowerUpRelic::OnPoweredUp() {
    XRelicDetails::sXRelicDetails->Refresh();
}
