#pragma once

#include "cards/xitem.h"
#include "screens/collection/evolution/hero_growth_form.h"
#include "ui/lists/recycling_list.h"

// Raises a hero's awaken level by one, for another copy of the same card and the awakening currency.
class XAwakenHero final : public HeroGrowthForm {
public:
    static inline Ref<XAwakenHero> sXAwakenHero;

    void RefreshInterfaceInfo(const ItemPtr& hero, bool isOnTheFormation);
    void SetSelectedState(const ItemPtr& sacrifice);
    void SetUnSelectedState() { ShowSelected(false); }

    // Closing drops the sacrifice; a window that opens above does not.
    void Hiding() override;
    void ListFields(Fields& fields) override;

    int32_t mSacrificeId = 0;

private:
    void OnCreated() override;

    void ShowGains();
    void ShowSacrificeSlot();
    void ShowSelected(bool isSelected);

    void EventChooseSacrifice();
    void EventAwaken();

    int32_t mOwnAwakenNum = 0;
    int32_t mNeedAwakenNum = 0;

    Ref<XItem> mXItemBig, mXItemLittle;
    // The sacrifice slot. Its mask lets taps through, so that the slot can tell what is wrong.
    Ref<Button> mBtnCard;
    Ref<Node> mBlackMask;
    // The first shows until a sacrifice is chosen, and then the second, with the gains.
    Ref<Node> mPrompt, mParent;
    Ref<Text> mAwakenInfo;
    Ref<Text> mAddAck, mAddRecovery, mAddHealth;
    Ref<Text> mMyAwakenMoney, mAwakenCose;
    Ref<Button> mBtnAwaken;
    Ref<Node> mGoAwakenMask;
};

// Lists the copies that XAwakenHero can sacrifice, those in teams too.
class XSelectSacrificeCard final : public Windowing::PageForm {
public:
    static inline Ref<XSelectSacrificeCard> sXSelectSacrificeCard;

    void RefreshInterfaceInfo(const ItemPtr& hero);
    void Close() { CloseUIForm(); }

    void ListFields(Fields& fields) override;

    // The weakest first.
    ItemList mListPackageHeroCard;

private:
    void OnCreated() override;

    Ref<RecyclingList> mLVS;
    Ref<Button> mBtnBack;
};
