#pragma once

#include "screens/collection/selling/sell_form.h"

// The two windows that sell cards. Each is opened from the details of one card.

class XSellHeroes final : public SellForm {
public:
    static inline Ref<XSellHeroes> sXSellHeroes;

    XSellHeroes() : SellForm(Msg::EHero) {}

    // `ifInTheFormation` tells which of the two details windows lies below.
    void RefreshInterfaceInfo(int32_t heroId, bool ifInTheFormation);

    void ListFields(Fields& fields) override;

    ItemList mListSellHerosPackageItem;
    bool mIfInTheFormation = false;

private:
    void OnCreated() override;
    void CloseDetails() override;
};

class XSellRelics final : public SellForm {
public:
    static inline Ref<XSellRelics> sXSellRelics;

    XSellRelics() : SellForm(Msg::EGear) {}

    void RefreshInterfaceInfo(const ItemPtr& relic, bool ifInTheFormation);

    void ListFields(Fields& fields) override;

    ItemList mListPackageRelics;
    // The relic that it was opened for.
    ItemPtr mItem;

private:
    void OnCreated() override;
    void CloseDetails() override;
};
