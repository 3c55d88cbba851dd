/*
 * Rotates a pack's featured items, one card and one model at a time, behind a cover that fades in,
 * hides the swap and fades out. Start clears the previous show, makes all the models up front and
 * begins with a random entry. OnTick then runs two independent timers, one for the next entry and
 * one for the card's level. Stop ends both timers and the cover's tween, and empties the lists
 * they work on.
 */
#include "screens/campaign/store/pack_big_show.h"

#include "cards/card_painting.h"
#include "data/x_consts.h"
#include "data/x_game_config.h"
#include "player/xrole.h"
#include "screens/campaign/store/pack_contents.h"
#include "screens/collection/card_view/xhero_details_evolve.h"
#include "screens/collection/crafting/xcatelyst_synthesis.h"
#include "screens/collection/relic_details/xrelic_details_single.h"
#include "screens/common/frame_timer.h"
#include "screens/main/menu/xmenu.h"
#include "ui/ui.h"

REGISTER_COMPONENT(PackBigShow);

namespace {

constexpr float KBobHeight = 20;
constexpr float KBobTime = 1;
// The wait for the next entry begins when the cover is fully down, so the 0.8 seconds of its
// lifting are part of the 6. A full turn takes about 6 + 1.2 = 7.2 seconds.
constexpr float KCoverInTime = 1.2f;
constexpr float KCoverOutTime = 0.8f;

// A copy at its last level and fully awakened, or else as it starts.
ItemPtr AtLevelEnd(const Msg::Item& item, bool isMax) {
    // Works on a copy, so the item passed in keeps its own levels.
    const ItemPtr copy = CopyOf(item);
    copy->set_powerup_level(isMax ? XGameConfig::MaxLevelOfStaticItem(XRole::_GetStaticItem(item.static_id())) : 1);
    copy->set_awaken_level(isMax ? XGameConfig::KMaxAwakenLevel : 0);
    return copy;
}

}  // namespace

void PackBigShow::ListFields(Fields& fields) {
    fields.Required(NAMED(mItemParent, mListItem, mTra3dHero, mTraRelicsScrolls, mCGBlackMask, mBtnOnClick));
}

void PackBigShow::OnCreated() {
    for (const Ref<XItem>& card : mListItem) {
        // The resting places are taken here, before any bobbing has moved the cards, because
        // StartBobbing returns to them.
        mListFristPos.push_back(card->GetNode().LocalPosition());
        // The item is read at the tap, not now, so the details are those of whatever the card
        // shows by then.
        card->mBtn->mOnClick.Add(this, [card] { OpenDetails(card->mItem); });
    }
    mListTweener.resize(mListItem.size());
    // While the cover comes down there is no wait, and a further tap does nothing.
    mBtnOnClick->mOnClick.Add(this, [this] {
        if (mIsCheckBigShowAni) SwitchEntry();
    });
    XMenu::sXMenu->Adaptation(*mItemParent);
}

void PackBigShow::Start(const Config::chest::Record& pack) {
    Stop();
    StartBobbing();
    for (const int32_t id : pack.big_show_item_ids()) {
        const ItemRow row = FindPackItem(id);
        if (!row) continue;
        mFeatured.push_back(row);
        // Added even when the model is empty, so that an index means the same entry in both lists.
        // An id without a row is left out of both.
        mList3dHero.push_back(MakeModel(*row));
    }
    // With nothing to feature, the cards stay hidden and both timers stay off, as Stop left them.
    if (mFeatured.empty()) return XDebug::LogErrorFormat("Pack {0} has no big show", pack.id());
    ShowEntry(Random::Range(0, static_cast<int>(mFeatured.size())));
}

void PackBigShow::Stop() {
    mIsCheckBigShowAni = mIsCheckItemLvAni = false;
    mBigShowAniTime = mItemLvAniTime = 0;
    // Killed before the lists are cleared, because its completion divides by the number of
    // featured items and indexes them.
    mBigShowTweener.Kill();
    mCGBlackMask->SetAlpha(0);

    for (const Ref<XItem>& card : mListItem) card->SetActive(false);
    mFeatured.clear();
    mList3dHero.clear();
    General::DestroyChild(*mTra3dHero);
    General::DestroyChild(*mTraRelicsScrolls);
}

void PackBigShow::StartBobbing() {
    for (size_t type = 0; type < mListItem.size(); ++type) {
        Node& card = mListItem[type]->GetNode();
        // The old tween goes first, or it would keep moving the card away from its resting place.
        // The height is reckoned from that place, so repeated starts don't add up: a card resting
        // at 100 moves between 100 and 120.
        mListTweener[type].Kill();
        card.SetLocalPosition(mListFristPos[type]);
        mListTweener[type] = Tweens::LocalMoveY(card, mListFristPos[type].y + KBobHeight, KBobTime)
                                 .SetLoops(Tween::KForever, TLoop::EBackAndForth);
    }
}

// Empty for a hero without a model.
Ref<Node> PackBigShow::MakeModel(const Config::item::Record& row) {
    if (row.item_type() != Msg::EHero) {
        const Ref<Node> model =
            BundleMgr::LoadBundleAsset("Prefabs/Main/pack3dRelicsScroll", mTraRelicsScrolls, row.res_name());
        model->Get<Image>()->SetSprite(PackItemPicture(row));
        return model;
    }
    const Ref<Node> model = BundleMgr::LoadBundleAsset(XConsts::KModelFolder + row.model_res_name(), mTra3dHero);
    // The table holds a percentage: 150 gives a scale of 1.5. The cast comes before the division
    // to keep the fraction.
    if (model) model->SetLocalScale(static_cast<float>(row.big_show100()) / 100);
    return model;
}

void PackBigShow::ShowEntry(int index) {
    const Config::item::Record& row = *mFeatured[index];
    const auto type = static_cast<Msg::TItemType>(row.item_type());
    mBigShowIndex = index;
    // The item type's number serves as the index into mListItem, so the cards must be listed in
    // the order of the enum, and a featured type needs a card there.
    mItemIndex = type;
    for (int card = 0; card < std::ssize(mListItem); ++card) mListItem[card]->SetActive(card == mItemIndex);
    mListItem[mItemIndex]->RefreshEventStore(XRole::instance()->GetItemAnyway(type, row.id()), XItem::KUnknownCount);
    for (int entry = 0; entry < std::ssize(mList3dHero); ++entry) {
        if (mList3dHero[entry]) mList3dHero[entry]->SetActive(entry == index);
    }
    mIsCheckItemLvAni = XGameConfig::HasDynamicData(type);
    // This also starts the wait anew after each switch. A lone entry has no successor, so neither
    // the timer nor a tap sets off a switch.
    mIsCheckBigShowAni = mFeatured.size() > 1;
}

void PackBigShow::OnTick() {
    if (mIsCheckBigShowAni && HasElapsed(mBigShowAniTime, mBigShowAniCD)) SwitchEntry();
    if (mIsCheckItemLvAni && HasElapsed(mItemLvAniTime, mItemLvAniCD)) FlipLevel();
}

void PackBigShow::SwitchEntry() {
    // Lowered first, so that neither the timer nor a further tap starts a second switch under the
    // cover. The time is cleared as well: after a tap at 4 seconds, the next entry still gets its
    // full 6.
    mIsCheckBigShowAni = false;
    mBigShowAniTime = 0;
    // A tap soon after a switch can find the cover still lifting. That fade has to end, or two
    // tweens would pull at the same alpha.
    mBigShowTweener.Kill();
    mBigShowTweener = Tweens::Fade(*mCGBlackMask, 1, KCoverInTime).OnComplete([this] {
        // Runs under the full cover, which hides the swap. The remainder leads from the last entry
        // to the first: of three, 2 is followed by 0.
        ShowEntry((mBigShowIndex + 1) % static_cast<int>(mFeatured.size()));
        mBigShowTweener = Tweens::Fade(*mCGBlackMask, 0, KCoverOutTime);
    });
}

void PackBigShow::FlipLevel() {
    XItem& card = *mListItem[mItemIndex];
    mIsItemLvMax = !mIsItemLvMax;
    // AtLevelEnd sets both levels outright, so it doesn't matter which end the card's present item
    // is at.
    card.RefreshEventStore(AtLevelEnd(*card.mItem, mIsItemLvMax), XItem::KUnknownCount);
}

// Loot has no details.
void PackBigShow::OpenDetails(const ItemPtr& item) {
    if (item->type() == Msg::EHero) {
        // A hero opens at its last level whichever end the card shows, while a relic's details get
        // the card's item as it is.
        Windowing::ShowForm<XheroDetailsEvolve>()->Refresh(AtLevelEnd(*item, true), TPosition::EEvolve);
    } else if (item->type() == Msg::EGear) {
        Windowing::ShowForm<XRelicDetailsSingle>()->RefreshInterfaceInfo(item);
    } else if (item->type() == Msg::ECatalyst) {
        constexpr bool KIsPack = true;
        Windowing::ShowForm<XCatelystSynthesis>()->RefreshInterfaceInfo(item, KIsPack);
    }
}
