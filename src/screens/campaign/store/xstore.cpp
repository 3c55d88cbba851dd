/*
 * Repaints the store page from the role's present state. Refresh goes through the sections in
 * turn, pairs each cell with a pack by position, and hides the cells that have nothing to sell.
 * The page keeps no copy of the packs or of the guide's step, so whoever changes them has to call
 * Refresh again, as XPackDetails does once a leader is chosen.
 */
#include "screens/campaign/store/xstore.h"

#include "cards/card_painting.h"
#include "data/cfg_mgr.h"
#include "data/x_consts.h"
#include "data/x_game_config.h"
#include "player/xrole.h"
#include "screens/campaign/shops/xevent_store.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XStore);

namespace {

bool IsOnSale(int32_t chestId) {
    const ChestRow pack = CfgMgr::GetRecordById<Config::chest>(chestId);
    // An unknown id counts as not on sale, and the null test must come first. The level is
    // inclusive: a need_level of 5 admits a player at level 5.
    return pack && XRole::instance()->RoleInfo()->level() >= pack->need_level();
}

}  // namespace

void XStore::ListFields(Fields& fields) {
    fields.Required(NAMED(mScrollRect, mLimted, mBase, mChooseYourLeader, mPrompt, mXPackRewardShow));
    fields.Required(NAMED(mListEventPacks, mListBasePacks, mListChooseYourLeader));
    fields.Required(NAMED(mDustStore, mBtnDust, mDustNum, mBtnSettings, mGoMain, mGoOpenChest, mBtnOk));
}

void XStore::OnCreated() {
    sXStore = this;
    mBtnDust->mOnClick.Add(this, [] { XEventStore::Open(XConsts::KDustShopId); });
    mBtnSettings->mOnClick.Add(this, &XStore::EventSettings);
    mBtnOk->mOnClick.Add(this, &XStore::EventOk);
}

void XStore::Refresh() {
    ScrollToTop();
    RefreshTimedPacks();
    RefreshBasePacks();
    UpdateDustStoreCoinInfo();
    RefreshLeaderPacks();
    RefreshBasePackPrompt();
}

// The first-purchase hint waits until the guide is done, so that one arrow shows at a time. While it shows, the base
// packs move down to give its arrow room below the section's title.
void XStore::RefreshBasePackPrompt() {
    const XRole& role = *XRole::instance();
    const bool isPrompt = role.CanShowBasePackNewbieRect() && role.CurGuideBit() == Msg::EGuide_None;
    General::RefreshPrompt(isPrompt, *mPrompt);
    if (const Ref<LayoutGroup> row = mListBasePacks.front()->GetNode().Parent()->Get<LayoutGroup>()) {
        // Set in both cases, so that the room goes away again with the hint.
        row->SetPadding({0, isPrompt ? General::KPromptArrowRoom : 0, 0, 0});
    }
}

// Packs and cells pair by position, so a pack that is not on sale leaves its cell hidden.
void XStore::RefreshTimedPacks() {
    const std::vector<ChestItemPtr> chests = XRole::instance()->GetActiveEventChestList();
    bool isAnyShown = false;
    for (size_t place = 0; place < mListEventPacks.size(); ++place) {
        // The bound is tested before chests[place] is read. With 3 chests of which the second
        // needs a higher level, cells 0 and 2 show and cell 1 leaves a gap; chests beyond the last
        // cell are not shown.
        const bool isShown = place < chests.size() && IsOnSale(XPackItem::PackIdOf(*chests[place]));
        mListEventPacks[place]->SetActive(isShown);
        if (isShown) mListEventPacks[place]->Refresh(chests[place]);
        isAnyShown |= isShown;
    }
    // The section goes when none of its cells shows.
    mLimted->SetActive(isAnyShown);
}

void XStore::RefreshBasePacks() {
    for (size_t place = 0; place < mListBasePacks.size(); ++place) {
        const bool isShown = place < XConsts::BASE_PACK_ID.size() && IsOnSale(XConsts::BASE_PACK_ID[place]);
        mListBasePacks[place]->SetActive(isShown);
        if (isShown) mListBasePacks[place]->Refresh(XConsts::BASE_PACK_ID[place]);
    }
}

void XStore::RefreshLeaderPacks() {
    const bool isChoosing = XRole::instance()->CurGuideBit() == Msg::EGuide_ChooseHero;
    // The leaders' row and heading take the place of the base section, so the two are never on
    // together.
    mListChooseYourLeader.front()->GetNode().Parent()->SetActive(isChoosing);
    mChooseYourLeader->SetActive(isChoosing);
    mBase->SetActive(!isChoosing);
    if (!isChoosing) return;
    for (size_t place = 0; place < mListChooseYourLeader.size(); ++place) {
        // The cell's position is also the index that XPackDetails::ChooseLeader finds and sends.
        // at() throws if the layout has more cells than the list has ids.
        mListChooseYourLeader[place]->RefreshChooseYourLeader(XGameConfig::KNewbieHeroSingleChest.at(place));
    }
}

void XStore::UpdateDustStoreCoinInfo() {
    // Touches the number alone, so a changed balance can be shown without the scroll to the top
    // and the repaint that Refresh brings.
    mDustNum->SetText(std::to_string(XRole::instance()->GetItemAnyway(Msg::ELoot, XConsts::DustMoneyId)->nums()));
}

void XStore::EventSettings() {
    Windowing::ShowForm("XFormSetting");
}

void XStore::EventOk() {
    mGoOpenChest->SetActive(false);
    mGoMain->SetActive(true);
}
