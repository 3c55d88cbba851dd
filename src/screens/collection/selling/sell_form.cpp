/*
 * Keeps the ids of the chosen cards and what follows from them: the marks on the cells, the gold
 * and dust totals and the mask over the sell button. A tap on a cell arrives in Toggle, which
 * changes the ids and then refreshes cells and totals. The sell button only opens XSellConfirm
 * with the totals, and that window calls EventSell here to send the ids.
 */
#include "screens/collection/selling/sell_form.h"

#include <algorithm>

#include "cards/card_painting.h"
#include "data/rules/safe_numbers.h"
#include "data/x_game_config.h"
#include "player/xrole.h"
#include "screens/collection/selling/xsell_confirm.h"
#include "screens/common/section_ruler.h"
#include "screens/main/hub/dravel.h"
#include "ui/ui.h"

void SellForm::ListFields(Fields& fields) {
    fields.Required(NAMED(mLVS, mNoCards, mIconGold, mIconDust, mSellMonenyGold, mSellMonenyDust));
    fields.Required(NAMED(mBtnSell, mBtnBack, mBtnSort));
}

void SellForm::OnCreated() {
    mBtnSell->mOnClick.Add(this, &SellForm::EventConfirm);
    mBtnBack->mOnClick.Add(this, &SellForm::CloseUIForm);
}

ItemList SellForm::SellableCards() const {
    const auto isSellable = [this](const Msg::Item& card) {
        const ItemRow row = XRole::_GetStaticItem(card.static_id());
        // The row is tested before its price is read, so a card whose static id has no row is left
        // out.
        return row && row->sell_type() != Msg::ENoPrice && !General::GetIfInTheFormation(mType, card.id());
    };
    return XRole::instance()->GetSortedListByItemType(mType, TSortType::Power, TSortOrder::EDesc, isSellable);
}

void SellForm::Open(const ItemList& cards, int32_t openedId, bool ifInTheFormation) {
    // A card without a cell could not be taken back, and would be sold unseen.
    const bool isListed = std::ranges::count(cards, openedId, &Msg::Item::id) > 0;
    mListSelectedId.clear();
    if (isListed && !ifInTheFormation) mListSelectedId.push_back(openedId);
    RefreshTotals();

    mNoCards->SetActive(cards.empty());
    // A ruler gets no count here: it reads the window's own list, which must therefore be assigned
    // before Open is called.
    if (const Ref<SectionRuleProvider> ruler = mLVS->prefabSource.mPrefabNameRuleProvider) {
        ruler->SetLineNums();
    } else {
        mLVS->totalCount = LinesFor(cards.size());
    }
    mLVS->RefillCells(0);
}

void SellForm::ShowMarks(XItem& card) const {
    card.ShowOrderIn(mListSelectedId);
    card.ExtractMothedShowSellInfo(mType, card.mId);
}

void SellForm::Toggle(const XItem& card) {
    if (std::ranges::count(mListSelectedId, card.mId) > 0) {
        UnSelected(card);
    } else {
        Selected(card);
    }
}

void SellForm::Selected(const XItem& card) {
    mListSelectedId.push_back(card.mId);
    // Refreshes more than the tapped cell because the marks depend on the whole list: dropping 7
    // from {7, 9, 12} moves 9 from second place to first.
    mLVS->RefreshCells();
    RefreshTotals();
}

void SellForm::UnSelected(const XItem& card) {
    std::erase(mListSelectedId, card.mId);
    mLVS->RefreshCells();
    RefreshTotals();
}

void SellForm::RefreshTotals() {
    // Summed in 64 bits and narrowed once at the end: two cards at 1,500,000,000 make
    // 3,000,000,000, more than an int32_t holds. An id listed twice would count twice, which
    // Toggle prevents by its lookup.
    int64_t gold = 0;
    int64_t dust = 0;
    for (const int32_t id : mListSelectedId) {
        const Msg::AwardItem proceeds = XGameConfig::GetSellInfo(*XRole::instance()->GetItemAnyway(mType, id));
        if (proceeds.awardtype() == Msg::EGold) gold += proceeds.awardnum();
        if (proceeds.awardtype() == Msg::ELoot) dust += proceeds.awardnum();
    }
    mGold = Saturate(gold);
    mDust = Saturate(dust);

    mIconGold->SetActive(mGold != 0);
    mSellMonenyGold->SetActive(mGold != 0);
    mSellMonenyGold->SetText(Format(" {0} ", mGold));
    mIconDust->SetActive(mDust != 0);
    mSellMonenyDust->SetActive(mDust != 0);
    mSellMonenyDust->SetText(Format(" {0}", mDust));

    // The mask goes by the totals, not by the number of cards chosen, as does the check in
    // EventConfirm.
    Extensions::SetVisible(*mSellMask, !IsWorthSomething());
}

void SellForm::EventConfirm() {
    if (!IsWorthSomething()) return;
    Windowing::ShowForm<XSellConfirm>()->Refresh(mType, static_cast<int>(mListSelectedId.size()), mGold, mDust);
}

void SellForm::EventSell() {
    // The windows are closed in this callback, not when the request is sent.
    const auto onSold = [this] {
        Windowing::CloseForm<XSellConfirm>();
        Dravel::sDravel->RefreshLatestCardInfo();
        CloseUIForm();
        CloseDetails();
    };
    XRole::instance()->ReqSellItems(mType, mListSelectedId, {this, onSold});
}
