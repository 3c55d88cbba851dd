/*
 * Shows the count and proceeds it is given and passes the player's consent back to the sell
 * window. It keeps only the card type, which decides the wording and which window's EventSell is
 * called.
 */
#include "screens/collection/selling/xsell_confirm.h"

#include "data/x_consts.h"
#include "screens/collection/selling/xsell_cards.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XSellConfirm);

namespace {

void ShowProceeds(Text& label, int32_t amount) {
    // Hides the whole line, not just the number, so a sale for gold alone shows no dust line. An
    // amount of 250 reads "*250".
    label.GetNode().Parent()->SetActive(amount != 0);
    label.SetText("*" + std::to_string(amount));
}

}  // namespace

void XSellConfirm::ListFields(Fields& fields) {
    fields.Required(NAMED(mName, mIntroduce1, mGoldNum, mDustNum, mBtnCancel, mBtnSell));
}

void XSellConfirm::OnCreated() {
    sXSellConfirm = this;
    mBtnCancel->mOnClick.Add(this, &XSellConfirm::CloseUIForm);
    mBtnSell->mOnClick.Add(this, &XSellConfirm::EventSell);
}

void XSellConfirm::Refresh(Msg::TItemType type, int count, int32_t gold, int32_t dust) {
    mTItemType = type;
    const bool isHeroes = type == Msg::EHero;
    const std::string kind = LM::Get(isHeroes ? XConsts::KEY_HERO : XConsts::KEY_RELICS);
    mName->SetText(LM::Get(isHeroes ? XConsts::KEY_SELL_HEROES : XConsts::KEY_SELL_RELICS));
    mIntroduce1->SetText(LM::Format(XConsts::KEY_SELL_CONFIRM, count, kind));
    ShowProceeds(*mGoldNum, gold);
    ShowProceeds(*mDustNum, dust);
}

void XSellConfirm::EventSell() {
    // Does not close this window: SellForm does that in its onSold callback.
    if (mTItemType == Msg::EHero) XSellHeroes::sXSellHeroes->EventSell();
    if (mTItemType == Msg::EGear) XSellRelics::sXSellRelics->EventSell();
}
