#pragma once

#include <string>
#include <vector>

#include "cards/card_painting.h"
#include "cards/xitem.h"
#include "data/rules/growth.h"
#include "screens/collection/power_up/small_card_grid.h"
#include "ui/lists/recycling_list.h"
#include "ui/windows/base_ui_form.h"

// What the hero's and the relic's power-up share. The player picks up to six cards and units of experience items from
// a list, sees what they give and cost, and feeds them to the target.
class PowerUpForm : public Windowing::PageForm {
public:
    // Adds a card, or one unit of a stack, to the choice.
    void GoToFormation(const ItemPtr& item);
    // Takes back the item's first entry, if it has one.
    void CancelHeroForFormation(const ItemPtr& item);
    // A tap in the list: a card toggles, a stack gives one more unit.
    void Pick(const ItemPtr& item);
    // The choice, parted into cards and experience items.
    General::Feed ChosenFeed() const;

    void ListFields(Fields& fields) override;

    // The target.
    ItemPtr mItem;
    // The entries in the order chosen, side by side. A stack has one for each unit.
    std::vector<int32_t> mListSelectId;
    std::vector<int32_t> mListSelectStaticId;

protected:
    // The stacks of these experience items, the newest first, and then the cards.
    static ItemList FoodList(std::span<const int32_t> expItemIds, const ItemList& cards);
    // Keeps the cards that are neither the target nor in a team.
    static ItemFilter SpareCardsBeside(const Msg::Item& target);

    // Starts with nothing chosen, on a list of this many entries.
    void Open(const ItemPtr& target, size_t foodCount);

    // Overrides call this.
    void OnCreated() override;

    virtual void PaintTarget(XItem& card) const = 0;
    // Shows on the right card where this much experience takes the target.
    virtual void Preview(int32_t exp) = 0;
    virtual std::string CostText(int32_t cost) const = 0;
    // Whether a choice at this cost may be sent.
    virtual bool IsWorthSending(int32_t /*cost*/) const { return true; }
    virtual void OnChoiceShown() {}
    // Whether the guide's arrow points at a card of the list, which then needs room above its first line.
    virtual bool IsGuided() const { return false; }
    // The window has closed, and the hub's lists are up to date.
    virtual void OnPoweredUp() = 0;

    Ref<XItem> mXItemLeft;
    Ref<XItem> mXItemRight;

private:
    static constexpr size_t KMaxEntries = 6;

    void LeaveRoomForTheArrow();
    void OnChoiceChanged();
    void ShowChoice();
    void ShowGain(const Growth::FeedExp& exp);
    Growth::FeedExp ChosenExp() const;
    void EventPowerUp();

    std::vector<Ref<SmallCardGrid>> mListSmallCard;
    Ref<RecyclingList> mLVS;
    // The list's own, to which the guide's arrow may add.
    Engine::Edges mListPadding;
    Ref<Node> mNoCards;
    Ref<Text> mExp;
    // Stands in the place of mExp while nothing is chosen.
    Ref<Node> mHint;
    Ref<Text> mCost;
    Ref<Button> mBtnPowerUp;
    Ref<Node> mPowerUpMask;
    Ref<Button> mBtnBack;
};
