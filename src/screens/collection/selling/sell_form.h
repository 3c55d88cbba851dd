#pragma once

#include <vector>

#include "cards/xitem.h"
#include "ui/lists/recycling_list.h"
#include "ui/windows/base_ui_form.h"

// What the sale of heroes and of relics share: a list of the cards that can be sold, of which the player picks any
// number, and the gold and dust that they would bring.
class SellForm : public Windowing::PageForm {
public:
    void Selected(const XItem& card);
    void UnSelected(const XItem& card);
    // Sends the sale that XSellConfirm has asked about.
    void EventSell();

    // ---- From the list lines

    void ShowMarks(XItem& card) const;
    void Toggle(const XItem& card);

    void ListFields(Fields& fields) override;

    // In the order chosen.
    std::vector<int32_t> mListSelectedId;
    int32_t mGold = 0;
    int32_t mDust = 0;

protected:
    explicit SellForm(Msg::TItemType type) : mType(type) {}

    // Those that stand in no team and have a price, the strongest first.
    ItemList SellableCards() const;
    // Starts on this list, with the card `openedId` chosen if it is among them and was not opened from a team.
    void Open(const ItemList& cards, int32_t openedId, bool ifInTheFormation);

    // Overrides call this.
    void OnCreated() override;

    // Leaves the details window below, whose card may be gone.
    virtual void CloseDetails() = 0;

    // Covers the sell button. Each window binds it.
    Ref<Node> mSellMask;

private:
    void RefreshTotals();
    bool IsWorthSomething() const { return mGold != 0 || mDust != 0; }
    void EventConfirm();

    const Msg::TItemType mType;
    Ref<RecyclingList> mLVS;
    Ref<Node> mNoCards;
    Ref<Image> mIconGold, mIconDust;
    Ref<Text> mSellMonenyGold, mSellMonenyDust;
    Ref<Button> mBtnSell, mBtnBack;
    // It does nothing.
    Ref<Button> mBtnSort;
};
