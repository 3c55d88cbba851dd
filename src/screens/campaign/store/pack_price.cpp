/*
 * Writes a pack's price and its heading, both led by the currency type and id in the chest row.
 */
#include "screens/campaign/store/pack_price.h"

#include "cards/card_painting.h"
#include "framework/text/translator.h"
#include "player/xrole.h"

REGISTER_COMPONENT(PackTitle);

bool ShowPackPrice(const Config::chest::Record& pack, Image& coin, Text& amount) {
    amount.SetText(std::to_string(pack.consume_num()));
    const auto currency = static_cast<Msg::TItemType>(pack.consume_type());
    // The price goes along as the last argument, and the answer is what callers take as whether
    // the player can pay.
    return General::RefreshCoinIcon(currency, pack.consume_id(), coin, pack.consume_num());
}

void PackTitle::ListFields(Fields& fields) {
    fields.Required(NAMED(mOneTitleName, mOneTitleCoinIcon, mOneTitleCoinNum, mTwoTitleName));
}

void PackTitle::Show(const Config::chest::Record& pack) {
    const auto currency = static_cast<Msg::TItemType>(pack.consume_type());
    const bool showsBalance = currency != Msg::EGem && currency != Msg::ENoPrice;
    // Exactly one of the two name labels is on, and the name is written to that one.
    mOneTitleName->SetActive(showsBalance);
    mTwoTitleName->SetActive(!showsBalance);
    (showsBalance ? mOneTitleName : mTwoTitleName)->SetText(Obrim::Translator::Get(pack.name(), ""));
    if (!showsBalance) return;

    const XRole& role = *XRole::instance();
    // Gold is a field of the role; any other currency that gets this far is counted as a loot item
    // under the pack's consume_id.
    const int32_t balance =
        currency == Msg::EGold ? role.RoleInfo()->gold() : role.GetItemAnyway(Msg::ELoot, pack.consume_id())->nums();
    mOneTitleCoinNum->SetText(std::to_string(balance));
    General::RefreshCoinIcon(currency, pack.consume_id(), *mOneTitleCoinIcon);
}
