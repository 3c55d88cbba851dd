#pragma once

#include <span>
#include <vector>

#include "cards/card_host.h"
#include "cards/card_types.h"
#include "cards/hero_back.h"
#include "data/tables/rows.h"
#include "engine/engine.h"
#include "player/record.h"

// The one card widget: a hero, relic, scroll, catalyst, loot or other reward in a list, a team slot or a show. Its
// layout (see Cards/) decides which face and which marks it has, and the fields of the others stay empty. A painter
// overwrites what it touches and leaves the rest as it was; an item without a table row gets a blank face.
//
// Parts vanish in two ways, which do not undo each other: "hidden" ones are shifted aside by Extensions::SetVisible,
// "deactivated" ones are switched off.
class XItem final : public Component, public HeroBack {
public:
    static constexpr int32_t KNoItem = -1;
    // As a count to show, these stand for the stack's own count and for "x".
    static constexpr int32_t KOwnedCount = 0;
    static constexpr int32_t KUnknownCount = 999;

    // ---- In a list (xitem.cpp)

    // Paints the face that the line type calls for, and then lets the host add its marks.
    void RefreshInterfaceInfo(const ItemPtr& item, int32_t sellNum = KOwnedCount);
    // Passes a tap on the card's own button to the host.
    void OnClick();

    // ---- Heroes (hero_face.cpp)

    // Position ENone gives the list layout, with the power; any other the large one, with the exp bar and the type.
    void ExtractMethodRefreshHeroInfo(const ItemPtr& item, TPosition position = TPosition::ENone);
    // The owned hero whose id is in mId.
    void RefreshInterfaceInfoForFormationHero();
    // The pictures that the list layout of a hero's face shows for this card, whatever its level: a screen that is
    // about to show the card can read them ahead and hold them.
    static std::vector<SpritePtr> HeroFaceArt(const Msg::Item& card);

    void RefreshHeroCardBack();
    void RefreshHeroBackSkill() { PaintSkills(mItem); }
    // These switch the sides and turn nothing.
    void SetFront() { ShowSide(false); }
    void SetBack() { ShowSide(true); }
    // Turns the card over.
    void OnClick_PackRewardShow();
    // Puts it front up at once, also in the middle of a turn.
    void ResetFrontBack();

    // ---- The other faces (item_faces.cpp)

    // With `isEditRelics` the empty slot's sign and caption are deactivated.
    void ExtractMethodRefreshRelicsInfo(const ItemPtr& item, bool isEditRelics = false);
    // The owned relic whose id is in mId.
    void RefreshInterfaceInfoForFormationRelic();
    void RefreshInterfaceInfoForScrolls(const ItemPtr& item);
    void RefreshInterfaceInfoInventoryLoot(const ItemPtr& item, int32_t sellNum = KOwnedCount);
    // With `isEvolve` the count reads "owned/needed".
    void RefreshInterfaceInfoInventoryCatalyst(const ItemPtr& item, int32_t sellNum = KOwnedCount,
                                               bool isEvolve = false, int32_t evolveNum = 0);
    // A reward that is no card. The card keeps its id.
    void RefreshAnything(const ItemPtr& item, int32_t sellNum = KOwnedCount);
    // Whichever of the faces suits the item's type.
    void RefreshEventStore(const ItemPtr& item, int32_t sellNum = KOwnedCount);

    // ---- Marks (xitem.cpp). The Show functions hide by the shift, and skip a part that the layout lacks.

    void ShowCard(bool isShown);
    void ShowSelected(bool isShown);
    void ShowClose(bool isShown);
    void ShowInUse(bool isShown);
    // The order badge with this number; 0 hides it.
    void ShowOrder(int order);
    // The card's place among the chosen ids, counted from 1; hidden when it is not among them.
    void ShowOrderIn(std::span<const int32_t> chosenIds);
    // On a loot face: what is left of the stack beside the chosen units. None left activates the in-use mask.
    void ShowLootLeft(std::span<const int32_t> chosenIds);
    // What selling this owned card brings.
    void ExtractMothedShowSellInfo(Msg::TItemType itemType, int32_t id);

    void ListFields(Fields& fields) override;

    TLineType mLineType = TLineType::ENone;
    // Empty for a card outside a list, whose screen connects mBtn itself.
    Ref<CardHost> mHost;
    ItemPtr mItem;
    // The item's instance id.
    int32_t mId = KNoItem;
    bool mIfBack = false;

    // The common parts. The order badge is the parent of mSelectedNum.
    Ref<Button> mBtn;
    Ref<Button> mBtnClose;
    Ref<Node> mCard;
    Ref<Node> mSelectedIcon;
    Ref<Node> mInUseMask;
    Ref<Text> mSelectedNum;
    Ref<Node> mPrompt;
    Ref<Image> mSellCoin;
    Ref<Text> mSellMoney;

    // The hero's face.
    Ref<Image> mHeroBg, mHeroIcon, mElementIcon;
    Ref<Image> mHeroFrameLeft, mHeroFrameRight, mHeroFrameUp, mHeroFrameDown;
    Ref<Text> mHeroName, mHeroType;
    Ref<Image> mHeroTypeBg;
    Ref<Text> mHeroLv1, mHeroLv2;  // Of the large layout and of the list layout.
    Ref<Image> mExpIcon;
    Ref<Text> mHeroAck, mHeroRecovery, mHeroHealth, mHeroPwr;
    std::vector<Ref<Node>> mListGoStars, mListGoStarsBg;
    Ref<Image> mAwakenBg;
    Ref<Text> mAwakenLv;
    Ref<Image> mHeroMode1, mHeroMode2;  // The leader skill and the battle skill.

    // The flip: what turns, what only the front shows, and the labels that both sides show.
    Ref<Node> mRectTraHero, mRectTraCardBack;
    Ref<Node> mAttributeInfo, mAttributeBg;
    Ref<Text> mName, mTypeRace;

    // The relic's face, and the sign and caption of its empty slot.
    Ref<Image> mIconRelics, mLeftBallRelics, mRightBallRelics;
    Ref<Text> mNameRelics, mLvRelics, mPwrRelics;
    std::vector<Ref<Image>> mListImageType;
    std::vector<Ref<Node>> mListGoStarRelics;
    Ref<Image> mEditRelicsPlus;
    Ref<Text> mEditRelicsLv;

    // The scroll's face.
    Ref<Image> mIconScrolls, mLeftBallScrolls, mRightBallScrolls;
    Ref<Text> mNameScrolls, mLvScrolls, mPwrScrolls;
    std::vector<Ref<Image>> mListImageTypeScrolls;
    std::vector<Ref<Node>> mListGoStarScrolls;

    // The faces of stacks and of other rewards.
    Ref<Image> mLootIcon, mCatalystsIcon, mAnythingIcon;
    Ref<Text> mLootName, mCatalystsName, mAnythingName;
    Ref<Text> mLootNum, mCatalystsNum, mAnythingNum;
    std::vector<Ref<Node>> mListGoStarsForCatalysts;

private:
    void OnFirstFrame() override;

    // Makes this the card of the item, and gives the item's table row, which is blank where the table has none.
    ItemRow Take(const ItemPtr& item);
    bool PaintFaceOfLine(const ItemPtr& item, int32_t sellNum);

    void PaintHeroFrame(const Config::item::Record& row);
    void PaintHeroStats(bool isLarge);
    void PaintHeroLevel(const ItemRow& row, bool isLarge);
    void PaintHeroBadges(const Config::item::Record& row, bool isLarge);
    void ShowSide(bool isBack);

    Tween mFlip;
};

// The icon, name and amount of a reward that is no card.
class XItemAnything final : public Component {
public:
    void Refresh(const ItemPtr& item);

    void ListFields(Fields& fields) override;

    Ref<Image> mIcon;
    Ref<Text> mName;
    Ref<Text> mNum;
};
