#pragma once

#include "player/record.h"
#include "screens/main/hub/hub_pane.h"
#include "ui/lists/recycling_list.h"

// The hub's GEAR pane: the player's relics and scrolls.
class XGear final : public HubPane {
public:
    static inline Ref<XGear> sXGear;

    void RefreshInterfaceInfo() override;
    void ListFields(Fields& fields) override;

    Ref<RecyclingList> mLVS;
    Ref<Text> mRelicsNum;
    Ref<Node> mNotCardRelics;
    Ref<Node> mNotCardScrolls;

    // Written by the sort pop-ups. The icons follow at the next refill.
    bool mIsSortRelics = false;
    bool mIsSortScroll = false;

private:
    void OnCreated() override;

    void EventSortRelics();
    void EventSortScrolls();

    Ref<Button> mBtnSortRelics;
    Ref<Image> mSortIconRelics;
    Ref<Button> mBtnSortScroll;
    Ref<Image> mSortIconScroll;
};

// A screen whose list has scroll lines, but whose scrolls need not be the player's own.
class IScrollSource {
public:
    virtual const ItemList& Scrolls() const = 0;

protected:
    ~IScrollSource() = default;
};
