#pragma once

#include <vector>

#include "data/tables/rows.h"
#include "player/record.h"
#include "ui/lists/recycling_list.h"
#include "ui/windows/base_ui_form.h"

// The window of the dust store or of an activity's store: its goods, the player's balances, and the time until the
// stock is renewed. It shows the offers of the moment at which it was opened.
class XEventStore final : public Windowing::PageForm {
public:
    static inline Ref<XEventStore> sXEventStore;
    // The balances may have changed.
    static inline PerRun<Handlers<>> sOnClosed;

    // Asks the server for the store's present offers, and then opens it.
    static void Open(int32_t shopId);
    // Shows one of a store's currencies with the player's amount, or hides the two where it has no such currency.
    static void ShowBalance(const Config::event_shops::Record& shop, int slot, Image& icon, Text& amount);

    // `endTime` goes by the server's clock.
    void Refresh(int32_t shopId, int64_t endTime);
    void LoadGoods();
    void UpdateCoinInfo();
    void EventClose();

    void ListFields(Fields& fields) override;

    // The goods, and for each the player's own item of that kind or a blank one.
    std::vector<EventGoodRow> mListGoodsStaticTable;
    ItemList mListItem;
    Ref<RecyclingList> mLoopVerS;

private:
    static constexpr float mRefreshEndInCD = 1;

    void OnCreated() override;
    void OnTick() override;
    void ShowCountDown();

    Ref<Text> mName;
    std::vector<Ref<Image>> mListCoinIcon;
    std::vector<Ref<Text>> mListCoinNum;
    Ref<Text> mCountDown;
    Ref<Button> mBtnBack;

    int32_t mShopId = 0;
    EventShopRow mShopStatic;
    int64_t mEndTime = 0;
    bool mIsRefreshEndIn = false;
    float mRefreshEndInTime = 0;
};
