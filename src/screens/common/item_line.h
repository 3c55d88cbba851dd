#pragma once

#include <span>
#include <vector>

#include "cards/xitem.h"
#include "ui/lists/recycling_list.h"

// A line of cards in a recycling list. Each screen derives its own, which names the items to bind and, as the host of
// its cards, gives them their marks and answers their taps. The line holds no data of its own.
class XItemLine_Base : public CardHost, public IScrollCell {
public:
    using TType = TLineType;

    // Binds at once or, with mIsDelayScrollCellIndex, when the requests have paused for a moment.
    void ScrollCellIndex(int index) override;

    void ListFields(Fields& fields) override;

    // From left to right. A line that makes its cards as it binds leaves the unused entries empty.
    std::vector<Ref<XItem>> mListHeroGridSingle;
    // For each position, the loot card that stands in for an experience card; only feed lists have these.
    std::vector<Ref<XItem>> mListXItemTwo;
    bool mIsDelayScrollCellIndex = false;

protected:
    explicit XItemLine_Base(TType type) : mType(type) {}

    // `index` is the line's place in the whole list.
    virtual void _Do_ScrollCellIndex(int /*index*/) {}
    // Whether the guide's highlight belongs on this item now. Only a card that has a prompt target is asked.
    virtual bool IsGuideCard(const Msg::Item&) const { return false; }

    // Shows this line's share of its section's items. `sellNums` gives, by position, a count to show instead.
    void RebindGrid(int index, const ItemList& items, std::span<const int32_t> sellNums = {});

private:
    void OnTick() override { BaseUpdate(); }
    void BaseUpdate();

    int IndexInSection(int index) const;
    void BindPosition(size_t position, const ItemPtr& item, int32_t sellNum);
    void BindCard(XItem* card, const ItemPtr& item, int32_t sellNum);

    static constexpr int KNoIndex = -1;

    const TType mType;
    int mWillDoIndex = KNoIndex;
    double mLastSetTime = 0;
};
