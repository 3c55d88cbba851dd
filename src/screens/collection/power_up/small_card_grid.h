#pragma once

#include "cards/xitem.h"

// One of the six cells in which a power-up window shows what is to be fed: a card, or one unit of an experience item. A
// tap takes it back.
class SmallCardGrid : public Component {
public:
    // Paints the entry that mId and mStaticId name.
    void RefreshSmallCard();
    void CloseCard();
    void EventOnClick();

    void ListFields(Fields& fields) override;

    int32_t mId = XItem::KNoItem;
    int32_t mStaticId = XItem::KNoItem;
    // None while the cell is closed.
    ItemPtr mItem;

protected:
    explicit SmallCardGrid(Msg::TItemType cardType) : mCardType(cardType) {}

private:
    void OnFirstFrame() override;

    const Msg::TItemType mCardType;
    Ref<Button> mBtn;
    Ref<XItem> mXItem;
    Ref<XItem> mXItemLoot;
};

class XSmallCardGrid final : public SmallCardGrid {
public:
    XSmallCardGrid() : SmallCardGrid(Msg::EHero) {}
};

class XSmallCardGridRelics final : public SmallCardGrid {
public:
    XSmallCardGridRelics() : SmallCardGrid(Msg::EGear) {}
};
