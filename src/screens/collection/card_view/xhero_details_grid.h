#pragma once

#include "cards/xitem.h"

// A large hero card that a tap turns over. It stands alone, or is the content of a carousel's page.
class XheroDetailsGrid final : public Component {
public:
    // Paints both sides. Only a card painted for EEvolve takes taps.
    void RefreshInterfaceInfo(const ItemPtr& item, TPosition position);

    // The flip.
    void OnClick() { mXItem->OnClick_PackRewardShow(); }
    void ResetFrontBack() { mXItem->ResetFrontBack(); }

    // As a page: shows this entry of its list, and tells its screen that it has come to the centre.
    void ScrollCellIndex(int index);
    void OnPageExchange(int page);

    void ListFields(Fields& fields) override { fields.Required(NAMED(mXItem)); }

    // As a page: which list it pages through, and whose screen it is on.
    TPosition mTPosition = TPosition::ENone;

private:
    // None for a card that stands alone.
    const ItemList* Heroes() const;

    Ref<XItem> mXItem;
};
