#pragma once

#include <vector>

#include "cards/card_types.h"
#include "player/record.h"
#include "screens/collection/relic_details/relic_forge.h"
#include "ui/lists/carousel.h"
#include "ui/windows/base_ui_form.h"

// The details of a relic: a carousel of the relics of a team or a list, and under it the power, the effect and the
// forge of the one in the centre. The buttons at the bottom depend on where it was opened from.
class XRelicDetails final : public Windowing::PageForm {
public:
    static inline Ref<XRelicDetails> sXRelicDetails;

    // Opens it over the card hub's relics (TeamInterface) or the collection's (ECollection).
    static void OpenFromList(const ItemPtr& relic, TPosition position);

    // `selectedIndex` is the relic's slot, and counts only on a formation.
    void RefreshInterfaceInfo(const ItemPtr& relic, bool isOnFormation, int selectedIndex, TPosition position);
    // Starts again with the same relic, after it has changed.
    void Refresh();
    // Paints everything that depends on the relic in the centre.
    void RefreshContent(const ItemPtr& relic);
    void EventBack();

    // For the carousel's pages.
    const ItemList& PageRelics() const;
    void OnPageExchange(int page);

    void Redisplay() override;
    void ListFields(Fields& fields) override;

    ItemPtr mItem;
    TPosition mTPosition = TPosition::ENone;
    bool mIsOnTheFormation = false;
    // The slot of mItem in the current team.
    int mSelectedIndex = 0;

private:
    void OnCreated() override;

    void ShowButtonPanels();
    void FillPages();
    void RefreshForge();
    // The player whose team is shown; none for the player's own.
    RoleInfoPtr TeamOwner() const;
    bool IsOwnRelic() const;
    bool CanPowerUp() const;

    void EventPowerUp();
    void EventSell();
    // Closes the window when the relic shown is no longer in the team.
    bool LeftWithoutSlot();
    // Closes the window over the team, which shows itself as it now is.
    void ShowTeam();
    void EventUnequip();
    void EventSwap();
    void EventCraft();

    Ref<ScrollView> mScrollRect;
    Ref<Carousel::Carousel> mCarousel;
    // Lets the carousel take drags.
    Ref<CanvasGroup> mCG;
    Ref<Node> mPoint;
    std::vector<Ref<Image>> mListPoint;
    Ref<Text> mPwr, mDesRelicsEffects;
    Ref<RelicForge> mForge;
    // In the forge's place, for a relic that has no next star.
    Ref<Node> mTopStarNote;
    Ref<Button> mBtnBack;

    // The two panels of buttons. The power-up masks let the tap through, for its toast.
    Ref<Node> mNotOnFormation;
    Ref<Button> mBtnPowerUp, mBtnSell;
    Ref<Node> mPowerUpMask;
    Ref<Image> mCoinIcon;
    Ref<Text> mSellMonenyNum;

    Ref<Node> mOnFormation;
    Ref<Button> mBtnPowerUpOnFormation, mBtnUnequip, mBtnSwap;
    Ref<Node> mPowerUpMaskOnFormation;
    Ref<Image> mSellCoin;
    Ref<Text> mSellMoney;
};
