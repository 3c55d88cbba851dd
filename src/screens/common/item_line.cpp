/*
 * Turns a line's index into bound cards. A request reaches _Do_ScrollCellIndex directly or, when
 * delayed, through BaseUpdate on a later tick. The derived line answers by calling RebindGrid with
 * its items, which picks this line's share and binds it position by position.
 */
#include "screens/common/item_line.h"

#include "cards/card_painting.h"
#include "framework/debug/xdebug.h"
#include "framework/resources/extensions.h"
#include "ui/lists/section_rule_provider.h"

namespace {

// A line that a fast drag reuses again and again binds once, this long after the last request.
constexpr double KBindDelay = 0.05;

}  // namespace

void XItemLine_Base::ListFields(Fields& fields) {
    fields.Optional(NAMED(mListHeroGridSingle, mListXItemTwo, mIsDelayScrollCellIndex));
}

void XItemLine_Base::ScrollCellIndex(int index) {
    if (!mIsDelayScrollCellIndex) return _Do_ScrollCellIndex(index);
    mWillDoIndex = index;
    mLastSetTime = Time::Now();
}

void XItemLine_Base::BaseUpdate() {
    if (mWillDoIndex == KNoIndex || Time::Now() - mLastSetTime <= KBindDelay) return;
    // The request is cleared before the binding, so it is served once and a request made meanwhile
    // is kept.
    _Do_ScrollCellIndex(std::exchange(mWillDoIndex, KNoIndex));
}

// Lists share their pools, so a line looks for its list each time.
int XItemLine_Base::IndexInSection(int index) const {
    const Ref<RecyclingList> list = Extensions::GetFirstComponentInAllParent<RecyclingList>(GetNode());
    if (!list) {
        XDebug::LogError("mScrollRect == null");
        return index;
    }
    const Ref<SectionRuleProvider> rule = list->prefabSource.mPrefabNameRuleProvider;
    return rule ? index - rule->GetPartStartLine(rule->GetPartIndex(index)) : index;
}

void XItemLine_Base::RebindGrid(int index, const ItemList& items, std::span<const int32_t> sellNums) {
    const size_t cells = mListHeroGridSingle.size();
    const size_t first = IndexInSection(index) * cells;
    for (size_t position = 0; position < cells; ++position) {
        const ItemPtr item = first + position < items.size() ? items[first + position] : nullptr;
        BindPosition(position, item, position < sellNums.size() ? sellNums[position] : XItem::KOwnedCount);
    }
}

void XItemLine_Base::BindPosition(size_t position, const ItemPtr& item, int32_t sellNum) {
    XItem* alternate = position < mListXItemTwo.size() ? mListXItemTwo[position].Get() : nullptr;
    const bool isOnAlternate =
        item && alternate && sellNum == XItem::KOwnedCount && General::IsShowLoot(item->static_id());
    // Both cards are bound, one of them to nothing, so that a reused line does not keep the card
    // it showed before.
    BindCard(mListHeroGridSingle[position], isOnAlternate ? nullptr : item, sellNum);
    BindCard(alternate, isOnAlternate ? item : nullptr, sellNum);
}

// Without an item the card goes.
void XItemLine_Base::BindCard(XItem* card, const ItemPtr& item, int32_t sellNum) {
    if (!card) return;
    card->SetActive(item != nullptr);
    // Comes before the exit for a missing item, so that an emptied card is told to drop its
    // highlight too.
    if (card->mPrompt) General::RefreshPrompt(item && IsGuideCard(*item), *card->mPrompt);
    if (!item) return card->ShowOrder(0);

    card->mLineType = mType;
    card->mHost = this;
    card->RefreshInterfaceInfo(item, sellNum);
}
