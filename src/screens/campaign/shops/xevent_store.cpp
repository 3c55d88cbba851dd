/*
 * Opens a store with the offers the server reports, and keeps its balances and countdown current.
 * Open asks the server first, and the answer leads to Refresh, which sets the shop, has the lines
 * counted and then refills the list. Counting also loads the goods that the lines read. OnTick
 * renews the countdown until EventClose stops it.
 */
#include "screens/campaign/shops/xevent_store.h"

#include "cards/card_painting.h"
#include "data/cfg_mgr.h"
#include "screens/campaign/store/xstore.h"
#include "screens/campaign/time_left.h"
#include "screens/common/frame_timer.h"
#include "screens/common/section_ruler.h"
#include "ui/ui.h"

namespace {

class PrefabNameRulerOfEventStore final : public SectionRuler {
public:
    PrefabNameRulerOfEventStore() : SectionRuler({"Prefabs/Main/ItemLine_EventStore"}) {}

private:
    // Loads the goods before counting them, so that the number of lines fits the lists the lines
    // will index.
    std::vector<int> CountLines() override {
        XEventStore::sXEventStore->LoadGoods();
        return {LinesFor(XEventStore::sXEventStore->mListItem.size())};
    }
};

}  // namespace

REGISTER_COMPONENT(XEventStore);
REGISTER_COMPONENT(PrefabNameRulerOfEventStore);

void XEventStore::Open(int32_t shopId) {
    // An unknown id ends here, before any request is sent.
    if (!CfgMgr::GetRecordById<Config::event_shops>(shopId)) return;
    XRole::instance()->ReqRefreshEventShop(shopId, [shopId](const Msg::RefreshEventShopA& answer) {
        Windowing::ShowForm<XEventStore>()->Refresh(shopId, answer.endtime());
    });
}

void XEventStore::ShowBalance(const Config::event_shops::Record& shop, int slot, Image& icon, Text& amount) {
    // Types and ids are parallel lists, and a slot counts only if both have it: with two types and
    // one id, slot 1 is hidden. The slot must not be negative.
    const bool hasCurrency = slot < shop.coin_types_size() && slot < shop.coin_ids_size();
    icon.SetActive(hasCurrency);
    amount.SetActive(hasCurrency);
    if (!hasCurrency) return;
    const auto type = static_cast<Msg::TItemType>(shop.coin_types(slot));
    General::RefreshCoinIcon(type, shop.coin_ids(slot), icon);
    amount.SetText(std::to_string(XRole::instance()->GetItemNum(type, shop.coin_ids(slot))));
}

void XEventStore::ListFields(Fields& fields) {
    fields.Required(NAMED(mName, mListCoinIcon, mListCoinNum, mLoopVerS, mCountDown, mBtnBack));
}

void XEventStore::OnCreated() {
    sXEventStore = this;
    mBtnBack->mOnClick.Add(this, &XEventStore::EventClose);
}

void XEventStore::Refresh(int32_t shopId, int64_t endTime) {
    // Set before the lines are counted, because LoadGoods takes the shop from here.
    mShopId = shopId;
    mShopStatic = CfgMgr::GetRecordById<Config::event_shops>(shopId);
    if (!mShopStatic) return EventClose();
    mEndTime = endTime;
    mIsRefreshEndIn = true;

    mName->SetText(LM::Get(mShopStatic->name()));
    UpdateCoinInfo();
    mLoopVerS->prefabSource.mPrefabNameRuleProvider->SetLineNums();
    mLoopVerS->RefillCells(0);
    // Written at once, as OnTick would otherwise leave the old text standing until its first
    // interval has passed.
    ShowCountDown();
}

// Both lists come from one result, so the same index means the same good in each. Replace them
// together.
void XEventStore::LoadGoods() {
    General::ShopGoods goods = General::GetListGoods(mShopId);
    mListGoodsStaticTable = std::move(goods.mRows);
    mListItem = std::move(goods.mItems);
}

// Each icon stands on the ground of its slot, which goes with it.
void XEventStore::UpdateCoinInfo() {
    for (int slot = 0; slot < std::ssize(mListCoinIcon); ++slot) {
        const Node& icon = mListCoinIcon[slot]->GetNode();
        // Must precede the next line, which copies the icon's new state to its ground. The list of
        // amounts needs an entry for each icon, or at() throws.
        ShowBalance(*mShopStatic, slot, *mListCoinIcon[slot], *mListCoinNum.at(slot));
        icon.Parent()->SetActive(icon.IsActive());
    }
}

void XEventStore::OnTick() {
    // The flag is tested first, so no time is counted while the window is closed.
    if (mIsRefreshEndIn && HasElapsed(mRefreshEndInTime, mRefreshEndInCD)) ShowCountDown();
}

void XEventStore::ShowCountDown() {
    const std::string format = Obrim::Translator::Get("STR_NEW_OFFERS", "NEW OFFERS IN: {0}");
    mCountDown->SetText(Format(format, " " + TimeLeftText(mEndTime)));
}

void XEventStore::EventClose() {
    // Stops the countdown and clears its timer, so the next opening starts with a whole interval.
    // Refresh also ends here when the shop has no row.
    mIsRefreshEndIn = false;
    mRefreshEndInTime = 0;
    XStore::sXStore->UpdateDustStoreCoinInfo();
    (*sOnClosed)();
    CloseUIForm();
}
