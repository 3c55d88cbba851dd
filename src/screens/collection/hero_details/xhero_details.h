#pragma once

#include <vector>

#include "cards/card_types.h"
#include "screens/collection/hero_details/hero_details.h"
#include "screens/common/snap_strip.h"

// The details of a hero of the current team, whose other heroes the arrows lead to. It leaves the resource bar in use.
class XheroDetails final : public HeroDetails {
public:
    static inline Ref<XheroDetails> sXHeroDetails;

    XheroDetails() : HeroDetails(true) {}

    using HeroDetails::RefreshInterfaceInfo;
    // `position` is TeamInterface or EPlayerProfile, and `index` the hero's slot.
    void RefreshInterfaceInfo(const ItemPtr& item, TPosition position, int index);
    void EventBack() override;
    // Refreshes nothing below it.
    void Close();

    const ItemList& Heroes() const override { return mListFormationDate; }
    void OnPageExchange(int page) override;
    void RefreshScrollRectPoint(int page);

    void ListFields(Fields& fields) override;

    TPosition mTPosition = TPosition::ENone;
    // The page of an XHeroDetailsScrollRect.
    int mCurSelectedIndex = 0;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnShown() override;
    void OnHidden() override;

    void RefreshHeroList() override;
    void OnIndexChanged() override { RefreshScrollRectPoint(mCurIndex); }
    void ShowSellState(bool isInTeam) override { mBlackMaskSell->SetActive(isInTeam); }
    std::string LevelCapTip() const override;

    void SelectSlotOfShownHero();
    void EventUnequip();
    void EventSwap();
    void EventEye();

    // The team's heroes from left to right.
    ItemList mListFormationDate;
    // The slot that Swap and Unequip act on.
    int mSelectedIndex = 0;

    std::vector<Ref<Image>> mListScrollRectPoint;
    Ref<Button> mBtnSwap, mBtnUnequip, mBtnEye;
    // Takes the sell button's taps.
    Ref<Node> mBlackMaskSell;
};

// A strip of five pages, whose place XheroDetails keeps.
class XHeroDetailsScrollRect final : public SnapStrip {
private:
    int CurrentPage() const override { return XheroDetails::sXHeroDetails->mCurSelectedIndex; }
    void SwitchToPage(int page) override { XheroDetails::sXHeroDetails->mCurSelectedIndex = page; }
};
