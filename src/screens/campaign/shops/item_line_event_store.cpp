/*
 * Fills one recycled line of the event store's list and handles the taps on it. Each binding drops
 * the former cards and buy handlers, then takes the goods for its positions from the store's two
 * parallel lists, makes their cards and writes price and stock. A purchase goes through the
 * server, and its callback redraws the cells and balances. All of this reaches the window through
 * XEventStore::sXEventStore, which must be set before a line is bound.
 */
#include "screens/campaign/shops/item_line_event_store.h"

#include "cards/card_painting.h"
#include "player/xrole.h"
#include "screens/campaign/card_layouts.h"
#include "screens/campaign/shops/xevent_store.h"
#include "screens/collection/card_view/xhero_details_evolve.h"
#include "screens/collection/relic_details/xrelic_details_single.h"
#include "ui/ui.h"
#include "ui/widgets/btn_animion.h"

REGISTER_COMPONENT(XItemLine_EventStore);

namespace {

constexpr int32_t KUnlimitedStock = -1;
constexpr float KGoodCardY = 83;
constexpr float KHeroGoodScale = 0.35f;
constexpr float KOtherGoodScale = 0.6f;

std::string StockText(const Config::event_goods::Record& good) {
    if (good.stock_num() == KUnlimitedStock) return Obrim::Translator::Get("UNLIMITED", "Unlimited");
    // With a stock of 5 and 2 already bought, 3 are left. The subtraction is done in 64 bits so
    // that it can't overflow.
    const int64_t left = int64_t{good.stock_num()} - XRole::instance()->GetGoodBuyNums(good.id());
    return Format(Obrim::Translator::Get("LEFTFMT", " Left"), left);
}

}  // namespace

void XItemLine_EventStore::ListFields(Fields& fields) {
    XItemLine_Base::ListFields(fields);
    fields.Required(NAMED(mListBtn, mListParent, mListLeft, mListCoinIcon, mListCoinNum));
    mListHeroGridSingle.resize(mListBtn.size());
}

void XItemLine_EventStore::_Do_ScrollCellIndex(int index) {
    ClearData();
    const XEventStore& store = *XEventStore::sXEventStore;
    std::vector<int32_t> counts(mListBtn.size());
    for (size_t position = 0; position < mListBtn.size(); ++position) {
        const size_t place = index * mListBtn.size() + position;
        mListBtn[position]->SetActive(place < store.mListItem.size());
        if (place >= store.mListItem.size()) continue;

        const Config::event_goods::Record& good = *store.mListGoodsStaticTable[place];
        ExtractMothed(store.mListItem[place]->type(), position);
        ShowOffer(good, position);
        counts[position] = good.item_num();
    }
    // Comes after the loop, when the cards of all positions exist. The counts are the amounts on
    // offer, as the items may be the player's own.
    RebindGrid(index, store.mListItem, counts);
}

// Lines are reused while scrolling. Without the removal a button would keep the handlers of its
// earlier goods, and one tap would buy those too.
void XItemLine_EventStore::ClearData() {
    for (Ref<XItem>& card : mListHeroGridSingle) {
        if (card) std::exchange(card, nullptr)->GetNode().DestroyAtOnce();
    }
    for (const Ref<Button>& button : mListBtn) button->mOnClick.RemoveAll(this);
}

void XItemLine_EventStore::ExtractMothed(Msg::TItemType type, size_t position) {
    const Ref<Node> card = BundleMgr::LoadBundleAsset(CardLayoutOf(type), mListParent[position]);
    card->SetLocalPosition(0, KGoodCardY);
    card->SetLocalScale(type == Msg::EHero ? KHeroGoodScale : KOtherGoodScale);
    card->GetOrAdd<BtnAnimion>();
    mListHeroGridSingle[position] = card->Get<XItem>();
}

void XItemLine_EventStore::ShowOffer(const Config::event_goods::Record& good, size_t position) {
    General::RefreshCoinIcon(static_cast<Msg::TItemType>(good.consume_type()), good.consume_id(),
                             *mListCoinIcon[position]);
    mListCoinNum[position]->SetText(std::to_string(good.consume_num()));
    mListLeft[position]->SetText(StockText(good));
    // The id is captured by value, because the record belongs to the store's list, which LoadGoods
    // replaces.
    mListBtn[position]->mOnClick.Add(this, [id = good.id()] { Buy(id); });
}

// Price and stock are the server's to check.
void XItemLine_EventStore::Buy(int32_t goodId) {
    // The callback captures nothing of the line, which may show other goods by the time the answer
    // arrives.
    XRole::instance()->ReqBuyEventGood(goodId, 1, [] {
        AnimationEffect::ShowTips(LM::Get("BUY_SUCCESS"));
        XEventStore::sXEventStore->mLoopVerS->RefreshCells();
        XEventStore::sXEventStore->UpdateCoinInfo();
    });
}

void XItemLine_EventStore::OnClick_InEventStore(const XItem& card) {
    if (card.mItem->type() == Msg::EGear) {
        Windowing::ShowForm<XRelicDetailsSingle>()->RefreshInterfaceInfo(card.mItem);
    } else if (card.mItem->type() == Msg::EHero) {
        Windowing::ShowForm<XheroDetailsEvolve>()->Refresh(card.mItem, TPosition::EEvolve);
    }
}
