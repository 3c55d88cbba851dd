/*
 * Paints the faces of relics, scrolls, loot, catalysts and other rewards. The painters of relics,
 * scrolls and stacks begin with Take, which ties the card to the item and gives a row that is
 * never null, and then fill in name, art, stars and numbers from both. RefreshEventStore picks the
 * painter by the item's type. RefreshAnything and the small XItemAnything component share
 * PaintReward, so such a reward looks the same in both.
 */
#include "cards/card_painting.h"
#include "cards/xitem.h"
#include "data/item_dynamic_data.h"
#include "data/x_consts.h"
#include "framework/resources/bundle_mgr.h"
#include "framework/resources/extensions.h"
#include "framework/text/translator.h"
#include "player/xrole.h"

REGISTER_COMPONENT(XItemAnything);

namespace {

constexpr float KStackArtScale = 0.8f;

std::string PowerLine(const ItemPtr& item) {
    return Obrim::Translator::Get("PWR", "PWR ") + std::to_string(XRole::GetDynamicData(item)->mPwr);
}

// None for a relic that suits every hero, so that a reused card does not keep the last one's sign.
SpritePtr CornerIcon(const Config::item::Record& row) {
    const General::AtlasSprite icon = General::GetGearLeftSprite(row);
    // An empty name returns null before the bundle is asked for a sprite.
    return icon.mName.empty() ? nullptr : BundleMgr::LoadSpriteByRes(icon.mAtlas, icon.mName);
}

void ShowStackArt(Image& icon, SpritePtr art) {
    // Undoes a hiding by the shift, which activating the parent would not do.
    Extensions::SetVisible(*icon.GetNode().Parent(), true);
    icon.SetSprite(std::move(art));
    icon.GetNode().SetLocalScale(KStackArtScale);
}

std::string StackCount(const Msg::Item& stack, int32_t sellNum) {
    // For a stack of 7, a sellNum of 0 gives "7", 3 gives "3" and 999 gives "x". A stack that
    // really holds 999 still shows its number when sellNum is 0.
    if (sellNum == XItem::KUnknownCount) return "x";
    return std::to_string(sellNum == XItem::KOwnedCount ? stack.nums() : sellNum);
}

// A material id of 0 is an empty slot of the recipe.
bool CanCraft(const Config::item::Record& catalyst) {
    // The ids and the amounts are parallel lists, so the shorter one bounds the loop and neither
    // is read past its end.
    const int materials = std::min(catalyst.material_ids_size(), catalyst.material_nums_size());
    bool hasMaterial = false;
    for (int index = 0; index < materials; ++index) {
        if (catalyst.material_ids(index) == 0) continue;
        const ItemPtr owned = XRole::instance()->GetItemAnyway(Msg::ECatalyst, catalyst.material_ids(index));
        // One short material settles it: with 2 of 2 and 1 of 3 owned, the second one returns
        // false. The test covers a single crafting and does not ask whether a missing material
        // could itself be crafted.
        if (owned->nums() < catalyst.material_nums(index)) return false;
        hasMaterial = true;
    }
    // Without the flag, a recipe that is empty or has only zero ids would count as craftable.
    return hasMaterial;
}

// A short count is green when the missing catalyst can be crafted from what the player has.
std::string MaterialCount(const Config::item::Record& catalyst, int32_t owned, int32_t needed) {
    // Enough gives plain text, such as 5/3. With 1 of 3 the colour covers "1/" and the 3 stays
    // plain.
    if (owned >= needed) return Format("{0}/{1}", owned, needed);
    return Format("<color={0}>{1}/</color>{2}", CanCraft(catalyst) ? "Green" : "Red", owned, needed);
}

void PaintReward(const Msg::Item& reward, int32_t amount, Image& icon, Text& name, Text& count) {
    // Called for the icon alone: the cost stays 0 and the answer about paying is dropped.
    General::RefreshCoinIcon(reward.type(), reward.static_id(), icon);
    // Experience is a reward but no currency, so it has no name among those.
    const bool isExp = reward.type() == Msg::EExp;
    name.SetText(isExp ? XConsts::GetItemTypeName(Msg::EExp)
                       : General::GetItemTypeName(reward.type(), reward.static_id()));
    count.SetText(std::to_string(amount));
}

}  // namespace

void XItem::ExtractMethodRefreshRelicsInfo(const ItemPtr& item, bool isEditRelics) {
    const ItemRow row = Take(item);
    mNameRelics->SetText(LM::Get(row->name()));
    mIconRelics->SetSprite(General::GetRelics(row->res_name() + "_card"));
    General::SetStarNum(mListGoStarRelics, row->cur_star());
    if (mPwrRelics) mPwrRelics->SetText(PowerLine(item));
    mLvRelics->SetText(std::to_string(item->powerup_level()));
    mLeftBallRelics->SetSprite(CornerIcon(*row));
    // The list may be empty in a layout, and front() of an empty vector is undefined.
    if (!mListImageType.empty()) mListImageType.front()->SetSprite(General::GetMainAtlasSprite("Unlimited"));

    // A later paint without the flag does not activate these two again.
    if (isEditRelics) {
        mEditRelicsLv->SetActive(false);
        mEditRelicsPlus->SetActive(false);
    }
}

void XItem::RefreshInterfaceInfoForFormationRelic() {
    ExtractMethodRefreshRelicsInfo(XRole::instance()->GetItemAnyway(Msg::EGear, mId));
}

void XItem::RefreshInterfaceInfoForScrolls(const ItemPtr& item) {
    const ItemRow row = Take(item);
    mNameScrolls->SetText(LM::Get(row->name()));
    General::SetStarNum(mListGoStarScrolls, row->cur_star());
    mPwrScrolls->SetText(PowerLine(item));
    mLvScrolls->SetText(std::to_string(item->powerup_level()));
    mLeftBallScrolls->SetSprite(CornerIcon(*row));
}

void XItem::RefreshInterfaceInfoInventoryLoot(const ItemPtr& item, int32_t sellNum) {
    // Loot is the one face here whose painter also activates the card itself, so a deactivated
    // loot card comes back when it is painted.
    SetActive(true);
    const ItemRow row = Take(item);
    ShowStackArt(*mLootIcon, General::GetLoot(row->res_name() + "_card"));
    mLootName->SetText(LM::Get(row->name()));
    mLootNum->SetText(StackCount(*item, sellNum));
}

void XItem::RefreshInterfaceInfoInventoryCatalyst(const ItemPtr& item, int32_t sellNum, bool isEvolve,
                                                  int32_t evolveNum) {
    const ItemRow row = Take(item);
    ShowStackArt(*mCatalystsIcon, General::GetCatalysts(row->res_name() + "_card"));
    mCatalystsName->SetText(LM::Get(row->name()));
    General::SetStarNum(mListGoStarsForCatalysts, row->cur_star());
    // When evolving, sellNum is ignored and the owned count is set against evolveNum.
    mCatalystsNum->SetText(isEvolve ? MaterialCount(*row, item->nums(), evolveNum) : StackCount(*item, sellNum));
}

void XItem::RefreshAnything(const ItemPtr& item, int32_t sellNum) {
    // Sets mItem without going through Take, so mId still names the item painted before, and
    // whatever looks up by mId goes on using that one.
    mItem = item;
    const int32_t amount = sellNum == KOwnedCount ? item->nums() : sellNum;
    PaintReward(*item, amount, *mAnythingIcon, *mAnythingName, *mAnythingNum);
}

void XItem::RefreshEventStore(const ItemPtr& item, int32_t sellNum) {
    switch (item->type()) {
        // Heroes, relics and scrolls have no count on their faces, so sellNum is not passed on.
        case Msg::EHero: return ExtractMethodRefreshHeroInfo(item);
        case Msg::EGear: return ExtractMethodRefreshRelicsInfo(item);
        case Msg::ECatalyst: return RefreshInterfaceInfoInventoryCatalyst(item, sellNum);
        case Msg::ELoot: return RefreshInterfaceInfoInventoryLoot(item, sellNum);
        case Msg::EScrolls: return RefreshInterfaceInfoForScrolls(item);
        default: return RefreshAnything(item, sellNum);
    }
}

void XItemAnything::ListFields(Fields& fields) {
    fields.Required(NAMED(mIcon, mName, mNum));
}

void XItemAnything::Refresh(const ItemPtr& item) {
    // Keeps no reference to the item; a changed amount needs another call.
    PaintReward(*item, item->nums(), *mIcon, *mName, *mNum);
}
