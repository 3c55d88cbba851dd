#pragma once

#include "screens/campaign/store/pack_big_show.h"
#include "screens/campaign/store/pack_contents.h"
#include "screens/campaign/store/pack_price.h"
#include "ui/windows/base_ui_form.h"

// The window of one pack: what it features, what it holds, and the button that buys and opens it. For a leader's pack
// it presents that hero instead, and its button makes the choice. The main screen's pages are hidden meanwhile.
class XPackDetails final : public Windowing::PageForm {
public:
    static inline Ref<XPackDetails> sXPackDetails;

    // Only a timed pack, with `isShowEndIn`, needs its chest row.
    void Refresh(int32_t packId, bool isShowEndIn, ChestItemPtr chestItem, bool isChooseYourLeader);
    // The only way out: it stops the show and brings the pages back.
    void EventBack();

    void ListFields(Fields& fields) override;

    // Of the pack shown last; the opening show reads it.
    bool mIsChooseLeader = false;

private:
    static constexpr float mRefreshEndInCD = 1;

    void OnCreated() override;
    void OnTick() override;

    void ShowLeader();
    void ShowOffer(bool isShowEndIn);
    void ShowEndIn();

    void OpenPack();
    void ChooseLeader();
    void OnLeaderChosen();
    void StartShow(const ItemList& items);

    Ref<Button> mBtnBack;
    Ref<PackTitle> mTitle;
    Ref<PackBigShow> mBigShow;

    // The group for a leader.
    Ref<Node> mOne;
    Ref<Text> mOneDes1, mOneDes2;
    Ref<Image> mOneIcon;
    Ref<Button> mOneOpenPack;

    // The group for any other pack. The mask covers a button that the player cannot pay for.
    Ref<Node> mTwo;
    Ref<Text> mTwoName, mTwoPrice;
    Ref<Image> mTwoCoinIocn;
    Ref<PackContents> mContents;
    Ref<Button> mTwoBtnDropRate, mTwoOpenPack;
    Ref<Node> mTwoOpenPackMask;
    // Shown and hidden through its parent.
    Ref<Text> mEndIn;

    ChestRow mPackStaticTable;
    ChestItemPtr mChestItem;
    bool mIsRefreshEndIn = false;
    float mRefreshEndInTime = 0;
};
