/*
 * Binds the parts of the card, chooses its face by the line type, and handles taps and marks.
 * RefreshInterfaceInfo runs a painter, which stores the item and its id, and then hands the card
 * to the host for marks. OnClick, ShowOrderIn and ShowLootLeft work from that stored state, so
 * they mean something only after a paint.
 */
#include "cards/xitem.h"

#include <algorithm>

#include "cards/card_painting.h"
#include "framework/resources/extensions.h"
#include "player/xrole.h"

REGISTER_COMPONENT(XItem);

namespace {

void ShowPart(Node* part, bool isShown) {
    if (part) Extensions::SetVisible(*part, isShown);
}

}  // namespace

void XItem::ListFields(Fields& fields) {
    // Every other type is given by the card's line.
    fields.Choice("mLineType", mLineType,
                  {{"ENone", TLineType::ENone}, {"EPackRewardShow", TLineType::EPackRewardShow}});
    // Optional throughout, since a layout binds just the parts of its own face. The line type
    // therefore has to suit the layout, because the painters use most of their parts untested.
    fields.Optional(NAMED(mBtnClose, mCard, mSelectedIcon, mInUseMask, mSelectedNum, mPrompt, mSellCoin, mSellMoney));

    fields.Optional(NAMED(mHeroBg, mHeroIcon, mElementIcon, mHeroName, mHeroType, mHeroTypeBg));
    fields.Optional(NAMED(mHeroFrameLeft, mHeroFrameRight, mHeroFrameUp, mHeroFrameDown));
    fields.Optional(NAMED(mHeroLv1, mHeroLv2, mExpIcon, mHeroAck, mHeroRecovery, mHeroHealth, mHeroPwr));
    fields.Optional(NAMED(mListGoStars, mListGoStarsBg, mAwakenBg, mAwakenLv, mHeroMode1, mHeroMode2));
    fields.Optional(NAMED(mRectTraHero, mRectTraCardBack, mAttributeInfo, mAttributeBg, mName, mTypeRace));
    ListBackFields(fields);

    fields.Optional(NAMED(mIconRelics, mLeftBallRelics, mRightBallRelics, mNameRelics, mLvRelics, mPwrRelics));
    fields.Optional(NAMED(mListImageType, mListGoStarRelics, mEditRelicsPlus, mEditRelicsLv));
    fields.Optional(NAMED(mIconScrolls, mLeftBallScrolls, mRightBallScrolls, mNameScrolls, mLvScrolls, mPwrScrolls));
    fields.Optional(NAMED(mListImageTypeScrolls, mListGoStarScrolls));
    fields.Optional(NAMED(mLootIcon, mLootName, mLootNum, mAnythingIcon, mAnythingName, mAnythingNum));
    fields.Optional(NAMED(mCatalystsIcon, mCatalystsName, mCatalystsNum, mListGoStarsForCatalysts));

    // Taken here so that a screen can connect a card that has not been active yet.
    mBtn = GetNode().Get<Button>();
}

void XItem::OnFirstFrame() {
    if (mBtn) mBtn->mOnClick.Add(this, &XItem::OnClick);
}

void XItem::OnClick() {
    // A card without a host, or one not painted yet, ignores the tap.
    if (mHost && mItem) mHost->OnCardClick(*this);
}

// The item must not be null. The table is searched by the static id, while mId keeps the instance
// id. The blank record lets painters read fields freely; its id of 0 is what PaintHeroFrame
// recognises it by.
ItemRow XItem::Take(const ItemPtr& item) {
    mItem = item;
    mId = item->id();
    const ItemRow row = XRole::_GetStaticItem(item->static_id());
    return row ? row : std::make_shared<Config::item::Record>();
}

void XItem::RefreshInterfaceInfo(const ItemPtr& item, int32_t sellNum) {
    // The face comes first because the marks build on it, for instance by replacing the loot
    // count. Where no face was painted the host is not called.
    if (PaintFaceOfLine(item, sellNum) && mHost) mHost->ShowMarks(*this);
}

bool XItem::PaintFaceOfLine(const ItemPtr& item, int32_t sellNum) {
    using enum TLineType;
    // The two power-up lists can hold loot among heroes or relics. This has to be asked before the
    // switch, which would paint such loot with a hero's or a relic's face.
    const bool isFeedList = mLineType == EPowerUpHero || mLineType == EPowerUpRelics;
    if (isFeedList && General::IsShowLoot(item->static_id())) {
        RefreshInterfaceInfoInventoryLoot(item, sellNum);
        return true;
    }
    switch (mLineType) {
        case ETeams:
        case EEditHero:
        case EPowerUpHero:
        case ESelectSacrificeCard:
        case ESellHeroes:
        case EAddCard:
        case ECollection_Hero: ExtractMethodRefreshHeroInfo(item); return true;
        case EEditRelics:
        case ERelics:
        case EPowerUpRelics:
        case ESellRelics:
        case EEquipRelics:
        case ECollection_Relics: ExtractMethodRefreshRelicsInfo(item); return true;
        case EScrolls: RefreshInterfaceInfoForScrolls(item); return true;
        case EInventoryLoot: RefreshInterfaceInfoInventoryLoot(item, sellNum); return true;
        case EInventoryCatalyst: RefreshInterfaceInfoInventoryCatalyst(item, sellNum); return true;
        case EEventStore: RefreshEventStore(item, sellNum); return true;
        // Lines without a face here, such as ENone or ECodex, leave the card untouched, including
        // its mItem and mId.
        default: return false;
    }
}

void XItem::ShowCard(bool isShown) {
    ShowPart(mCard, isShown);
}

void XItem::ShowSelected(bool isShown) {
    ShowPart(mSelectedIcon, isShown);
}

void XItem::ShowClose(bool isShown) {
    // The button is tested before its node is asked for, which ShowPart's own null test would come
    // too late to cover.
    if (mBtnClose) ShowPart(&mBtnClose->GetNode(), isShown);
}

void XItem::ShowInUse(bool isShown) {
    ShowPart(mInUseMask, isShown);
}

void XItem::ShowOrder(int order) {
    if (!mSelectedNum) return;
    // The whole badge, the number's parent, is shown or hidden. At 0 the old number stays in the
    // hidden label.
    ShowPart(mSelectedNum->GetNode().Parent(), order > 0);
    if (order > 0) mSelectedNum->SetText(std::to_string(order));
}

void XItem::ShowOrderIn(std::span<const int32_t> chosenIds) {
    // With chosen ids 14, 9, 22 and an mId of 9 the offset is 1, so the badge reads 2. If an id
    // occurs twice, its first place counts.
    const auto found = std::find(chosenIds.begin(), chosenIds.end(), mId);
    ShowOrder(found == chosenIds.end() ? 0 : static_cast<int>(found - chosenIds.begin()) + 1);
}

void XItem::ShowLootLeft(std::span<const int32_t> chosenIds) {
    const int32_t left = mItem->nums() - General::GetSelectLootNum(chosenIds, mId);
    mLootNum->SetText(std::to_string(left));
    // A stack of 5 with 5 chosen leaves 0 and activates the mask. This is separate from the shift
    // in ShowInUse: a mask shifted away there stays out of sight even when activated here.
    mInUseMask->SetActive(left < 1);
}

void XItem::ExtractMothedShowSellInfo(Msg::TItemType itemType, int32_t id) {
    // Looks the item up by the arguments and not by mItem, and needs a layout with both sell
    // widgets.
    General::ShowSellPrice(*XRole::instance()->GetItemAnyway(itemType, id), *mSellCoin, *mSellMoney);
}
