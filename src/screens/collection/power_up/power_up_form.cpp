/*
 * Lets the player choose cards and loot to feed to one target, shows the gain and the cost, and
 * sends the request. A tap goes through Pick, which adds or removes an entry, and OnChoiceChanged
 * then repaints the list, the chosen cells and the preview. The choice is kept in mListSelectId
 * and mListSelectStaticId, two parallel lists that must match in length and order. The gain on
 * show and the request are both worked out from these lists afresh.
 */
#include "screens/collection/power_up/power_up_form.h"

#include <algorithm>

#include "data/x_game_config.h"
#include "player/xrole.h"
#include "screens/collection/crafting/recipe.h"
#include "screens/common/section_ruler.h"
#include "screens/main/hub/dravel.h"
#include "ui/ui.h"

void PowerUpForm::ListFields(Fields& fields) {
    fields.Required(NAMED(mXItemLeft, mXItemRight, mListSmallCard, mLVS, mNoCards));
    fields.Required(NAMED(mExp, mHint, mCost, mBtnPowerUp, mPowerUpMask, mBtnBack));
}

void PowerUpForm::OnCreated() {
    mBtnBack->mOnClick.Add(this, &PowerUpForm::CloseUIForm);
    // Kept as the layout had it, so that LeaveRoomForTheArrow adds to the original padding and
    // repeated openings do not pile it up.
    mListPadding = mLVS->Content().Get<LayoutGroup>()->Padding();
}

ItemList PowerUpForm::FoodList(std::span<const int32_t> expItemIds, const ItemList& cards) {
    ItemList food;
    for (const ItemPtr& stack : XRole::instance()->GetItemsByItemType(Msg::ELoot)) {
        // Each match goes to the front, so stacks A and B of the record come out as B, A, followed
        // by the cards in their own order.
        if (std::ranges::count(expItemIds, stack->static_id()) > 0) food.insert(food.begin(), stack);
    }
    food.insert(food.end(), cards.begin(), cards.end());
    return food;
}

ItemFilter PowerUpForm::SpareCardsBeside(const Msg::Item& target) {
    // Type and id are captured by value, so the filter does not depend on the target staying
    // alive. It turns down the target itself and cards that stand in a formation.
    return [type = target.type(), targetId = target.id()](const Msg::Item& card) {
        return card.id() != targetId && !General::GetIfInTheFormation(type, card.id());
    };
}

void PowerUpForm::Open(const ItemPtr& target, size_t foodCount) {
    mItem = target;
    mListSelectId.clear();
    mListSelectStaticId.clear();
    // The lists have just been emptied, so this closes the cells left from the last opening and
    // takes the handler off the button.
    ShowChoice();

    mNoCards->SetActive(foodCount == 0);
    LeaveRoomForTheArrow();
    // The count has to be set before RefillCells builds the list from it.
    mLVS->totalCount = LinesFor(foodCount);
    mLVS->RefillCells(0);

    PaintTarget(*mXItemLeft);
    PaintTarget(*mXItemRight);
}

void PowerUpForm::LeaveRoomForTheArrow() {
    Engine::Edges padding = mListPadding;
    if (IsGuided()) padding.top += General::KPromptArrowRoom;
    mLVS->Content().Get<LayoutGroup>()->SetPadding(padding);
}

void PowerUpForm::Pick(const ItemPtr& item) {
    const int chosen = General::GetSelectLootNum(mListSelectId, item->id());
    // A second tap on a card takes it back, while each tap on a loot stack adds one more of it. A
    // stack of 3 accepts three taps and ignores the fourth, and nothing is added once KMaxEntries
    // is reached.
    const bool isStack = General::IsShowLoot(item->static_id());
    if (!isStack && chosen > 0) return CancelHeroForFormation(item);

    const bool isUsedUp = isStack && chosen >= item->nums();
    if (mListSelectId.size() < KMaxEntries && !isUsedUp) GoToFormation(item);
}

void PowerUpForm::GoToFormation(const ItemPtr& item) {
    mListSelectId.push_back(item->id());
    mListSelectStaticId.push_back(item->static_id());
    OnChoiceChanged();
}

void PowerUpForm::CancelHeroForFormation(const ItemPtr& item) {
    const auto entry = std::ranges::find(mListSelectId, item->id());
    if (entry == mListSelectId.end()) return;
    // The static id goes first, because its offset is measured from entry, which the erase below
    // invalidates. Removing 12 from 11, 12, 13 erases offset 1 in both lists.
    mListSelectStaticId.erase(mListSelectStaticId.begin() + (entry - mListSelectId.begin()));
    mListSelectId.erase(entry);
    OnChoiceChanged();
}

General::Feed PowerUpForm::ChosenFeed() const {
    // Splits the mixed choice into cards and loots, the form in which both the exp calculation and
    // the request take it.
    return General::GetNewListSelectIdByRemoveLootId(mListSelectId, mListSelectStaticId);
}

Growth::FeedExp PowerUpForm::ChosenExp() const {
    const General::Feed feed = ChosenFeed();
    return XRole::instance()->GetHeroOrGearExpProvided(*mItem, feed.mCards, feed.mLoots);
}

void PowerUpForm::OnChoiceChanged() {
    mLVS->RefreshCells();
    ShowChoice();
    Preview(ChosenExp().mTotal);
}

void PowerUpForm::ShowChoice() {
    for (size_t place = 0; place < mListSmallCard.size(); ++place) {
        SmallCardGrid& cell = *mListSmallCard[place];
        // Cells beyond the choice are closed: with two entries, the cells from place 2 on are
        // empty.
        if (place >= mListSelectId.size()) {
            cell.CloseCard();
            continue;
        }
        cell.mId = mListSelectId[place];
        cell.mStaticId = mListSelectStaticId[place];
        cell.RefreshSmallCard();
    }

    const bool isEmpty = mListSelectId.empty();
    mExp->SetActive(!isEmpty);
    mHint->SetActive(isEmpty);
    // This runs on every change, and ShowGain may add the handler again. Without the removal,
    // handlers would pile up and one tap would send several requests.
    mBtnPowerUp->mOnClick.RemoveAll(this);
    if (isEmpty) {
        mCost->SetText(" 0");
        mCost->SetColor(Colors::KWhite);
        mPowerUpMask->SetActive(true);
    } else {
        ShowGain(ChosenExp());
    }
    OnChoiceShown();
}

void PowerUpForm::ShowGain(const Growth::FeedExp& exp) {
    using Obrim::Translator;
    // A bonus below 1 is left out of the text. The text names base and bonus apart, while the cost
    // is taken from the total.
    const std::string format = exp.mBonus < 1 ? Translator::Get("EXPFMT", "+{0}EXP")
                                              : Translator::Get("EXP_AFFINITY BONUSFMT", "+{0}EXP+{1} AFFINITY BONUS!");
    mExp->SetText(Format(format, exp.mBase, exp.mBonus));

    const int32_t cost = XGameConfig::ExpToMoney(exp.mTotal, mItem->type());
    // Gold that exactly equals the cost is enough.
    const bool isAffordable = XRole::instance()->GetItemNum(Msg::EGold) >= cost;
    mCost->SetText(CostText(cost));
    mCost->SetColor(Recipe::PriceColor(isAffordable));
    mPowerUpMask->SetActive(!isAffordable);
    if (IsWorthSending(cost)) mBtnPowerUp->mOnClick.Add(this, &PowerUpForm::EventPowerUp);
}

void PowerUpForm::EventPowerUp() {
    // The window stays open until this is called. The hub is refreshed before OnPoweredUp, which
    // therefore runs after the latest card info has been asked for.
    const auto onFed = [this] {
        CloseUIForm();
        Dravel::sDravel->RefreshLatestCardInfo();
        OnPoweredUp();
    };
    const General::Feed feed = ChosenFeed();
    XRole::instance()->ReqUpgradeItem(mItem, feed.mCards, feed.mLoots, {this, onFed});
}
