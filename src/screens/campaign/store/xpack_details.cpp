/*
 * Runs the window of one pack from Refresh to the start of the opening show. Refresh turns on one
 * of two groups: the leader's, whose button sends a choice, or the offer's, whose button sends a
 * request to open the chest. Both answers end in StartShow, which leaves through EventBack and
 * hands the items to the store's reward show. The pack's row and chest item stay in members
 * between these steps, so the buttons, the answers and the countdown read what the last Refresh
 * stored.
 */
#include "screens/campaign/store/xpack_details.h"

#include <algorithm>

#include "data/cfg_mgr.h"
#include "data/x_game_config.h"
#include "screens/campaign/store/xactivity_pack_drop_rate.h"
#include "screens/campaign/store/xstore.h"
#include "screens/campaign/time_left.h"
#include "screens/common/frame_timer.h"
#include "screens/main/menu/xnavigator.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XPackDetails);

void XPackDetails::ListFields(Fields& fields) {
    fields.Required(NAMED(mBtnBack, mTitle, mBigShow, mOne, mOneDes1, mOneDes2, mOneIcon, mOneOpenPack));
    fields.Required(NAMED(mTwo, mTwoName, mTwoPrice, mTwoCoinIocn, mContents, mTwoBtnDropRate, mTwoOpenPack));
    fields.Required(NAMED(mTwoOpenPackMask, mEndIn));
}

void XPackDetails::OnCreated() {
    sXPackDetails = this;
    mBtnBack->mOnClick.Add(this, &XPackDetails::EventBack);
    mOneOpenPack->mOnClick.Add(this, &XPackDetails::ChooseLeader);
    mTwoOpenPack->mOnClick.Add(this, &XPackDetails::OpenPack);
    // The handler is added once but reads the row at each tap, so it opens the rates of the pack
    // shown at that moment.
    mTwoBtnDropRate->mOnClick.Add(
        this, [this] { Windowing::ShowForm<XActivityPackDropRate>()->Refresh(mPackStaticTable->id()); });
}

void XPackDetails::Refresh(int32_t packId, bool isShowEndIn, ChestItemPtr chestItem, bool isChooseYourLeader) {
    mIsChooseLeader = isChooseYourLeader;
    // The window may have been closed without its back step, with the countdown of a timed pack still running.
    mIsRefreshEndIn = false;
    mChestItem = std::move(chestItem);
    mPackStaticTable = CfgMgr::GetRecordById<Config::chest>(packId);
    // EventBack instead of a bare close, so that a show still running from the last pack stops and
    // the pages come back.
    if (!mPackStaticTable) return EventBack();

    XMenu::sXMenu->mNormal->SetActive(false);
    mTitle->Show(*mPackStaticTable);
    mBigShow->Start(*mPackStaticTable);
    mOne->SetActive(isChooseYourLeader);
    mTwo->SetActive(!isChooseYourLeader);
    if (isChooseYourLeader) {
        ShowLeader();
    } else {
        ShowOffer(isShowEndIn);
    }
}

void XPackDetails::ShowLeader() {
    const Config::chest::Record& pack = *mPackStaticTable;
    mOneDes1->SetText(LM::Get(pack.des()));
    mOneDes2->SetText(LM::Get(pack.des2()));
    // A pack that features nothing, or an item that FindPackItem refuses, leaves the icon without
    // a sprite.
    const ItemRow leader = pack.big_show_item_ids().empty() ? nullptr : FindPackItem(pack.big_show_item_ids(0));
    mOneIcon->SetSprite(leader ? PackItemPicture(*leader) : nullptr);
}

void XPackDetails::ShowOffer(bool isShowEndIn) {
    const Config::chest::Record& pack = *mPackStaticTable;
    mTwoName->SetText(LM::Get(pack.des()));
    mContents->Show(pack, PackContents::TPlace::EDetails);

    // Whether the gems suffice is left to the server, whose refusal says what is missing.
    const bool isMoneyEnough = ShowPackPrice(pack, *mTwoCoinIocn, *mTwoPrice);
    // A pack for gems keeps a live button even when isMoneyEnough is false; with any other
    // currency the button is then masked and dead.
    const bool canOpen = isMoneyEnough || pack.consume_type() == Msg::EGem;
    mTwoOpenPackMask->SetActive(!canOpen);
    mTwoOpenPack->SetInteractable(canOpen);

    // Both are needed, because ShowEndIn reads the end time through mChestItem without a check of
    // its own.
    mIsRefreshEndIn = isShowEndIn && mChestItem;
    mEndIn->GetNode().Parent()->SetActive(mIsRefreshEndIn);
    // Written at once, since OnTick would leave the last pack's text standing until the first
    // interval is over.
    if (mIsRefreshEndIn) ShowEndIn();
}

void XPackDetails::OnTick() {
    // The flag is tested first, so the timer is left alone while no countdown runs.
    if (mIsRefreshEndIn && HasElapsed(mRefreshEndInTime, mRefreshEndInCD)) ShowEndIn();
}

void XPackDetails::ShowEndIn() {
    mEndIn->SetText(Obrim::Translator::Instance().GetText("ENDS", "END ") + " " + TimeLeftText(mChestItem->endtime()));
}

void XPackDetails::EventBack() {
    mBigShow->Stop();
    mIsRefreshEndIn = false;
    mRefreshEndInTime = 0;
    XMenu::sXMenu->mNormal->SetActive(true);
    CloseUIForm();
}

// ---- Opening

void XPackDetails::OpenPack() {
    const auto showItems = [this](const Msg::OpenChestA& answer) { StartShow(CopiesOf(answer.items())); };
    XRole::instance()->ReqOpenChest(mPackStaticTable->id(), {this, showItems});
}

void XPackDetails::ChooseLeader() {
    const auto& packs = XGameConfig::KNewbieHeroSingleChest;
    // The server is told the pack's place in the list and not its id: the second pack is sent as
    // 1. XStore::RefreshLeaderPacks deals out its cells from the same list.
    const auto index = static_cast<int32_t>(std::ranges::find(packs, mPackStaticTable->id()) - packs.begin());
    XRole::instance()->ReqChooseGiftLeader(index, {this, &XPackDetails::OnLeaderChosen});
}

void XPackDetails::OnLeaderChosen() {
    XMenu& menu = *XMenu::sXMenu;
    menu.mIsNeedChooseYourLeader = false;
    menu.mIsNeedSetLeader = true;
    menu.RefreshPrompt(true, XMenu::CARDS);
    // The store reads the guide's step again here, and its leaders give way to the base packs if
    // that step is past.
    XStore::sXStore->Refresh();

    ItemList leader;
    const auto& heroIds = mPackStaticTable->speloot_ids();
    // This callback receives no items, so the hero to present is the first fixed entry of the
    // pack. Without entries the show gets an empty list.
    if (!heroIds.empty()) leader.push_back(XRole::instance()->GetItemAnyway(Msg::EHero, heroIds[0]));
    StartShow(leader);
}

void XPackDetails::StartShow(const ItemList& items) {
    PlaySound(XSoundConst::Sfx_se_ui_packageopen);
    // Closing clears neither mPackStaticTable nor mIsChooseLeader, and the show started below
    // still needs them.
    EventBack();
    XPackRewardShow& show = *XStore::sXStore->mXPackRewardShow;
    show.SetActive(true);
    show.Refresh(mPackStaticTable, items);
    XNavigator::sXNavigator->SetActive(false);
}
