#pragma once

#include <vector>

#include "data/tables/rows.h"
#include "screens/common/item_line.h"

// A line of three goods of the open event store, each with its stock and a button that buys it. Goods are of any kind,
// so each binding makes its cards anew.
class XItemLine_EventStore final : public XItemLine_Base {
public:
    XItemLine_EventStore() : XItemLine_Base(TType::EEventStore) {}

    void ListFields(Fields& fields) override;

private:
    void _Do_ScrollCellIndex(int index) override;
    void OnCardClick(XItem& card) override { OnClick_InEventStore(card); }
    static void OnClick_InEventStore(const XItem& card);

    void ClearData();
    // Makes the card of a position.
    void ExtractMothed(Msg::TItemType type, size_t position);
    void ShowOffer(const Config::event_goods::Record& good, size_t position);
    static void Buy(int32_t goodId);

    // One of each for every position. The button's node holds the rest.
    std::vector<Ref<Button>> mListBtn;
    std::vector<Ref<Node>> mListParent;
    std::vector<Ref<Text>> mListLeft;
    std::vector<Ref<Image>> mListCoinIcon;
    std::vector<Ref<Text>> mListCoinNum;
};
