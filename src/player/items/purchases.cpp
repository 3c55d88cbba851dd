/*
 * Handles chests, the gift leader, stamina, pack size and the event shops. Each Req method starts
 * an IE_ task whose callback writes the answer into the record. Gem balances are taken over from
 * the answer with SetItemNum, while chests and event goods are charged here from their table row
 * through PayPrice. Purchase counts and chest states live in the record's extend_info, which is
 * changed through WritableExtendInfo, and the shops' end times in a map of their own.
 */
#include <algorithm>

#include "data/cfg_mgr.h"
#include "data/rules/safe_numbers.h"
#include "framework/debug/xdebug.h"
#include "player/request.h"

namespace {

// The base pack is pointed out to a young player who could buy one and never has.
constexpr int32_t KPackHintGems = 500;
constexpr int32_t KPackHintEndLevel = 10;

// Chests and goods name their price alike. A missing row has been logged by its lookup.
template <class Row>
void PayPrice(XRole& role, const Row& row) {
    // Without a row there is no price to read, so nothing is taken.
    if (row) role.SubItemNum(static_cast<Msg::TItemType>(row->consume_type()), row->consume_id(), row->consume_num());
}

}  // namespace

// Null means that the record has no extend_info. It is not created here, so callers that write
// have to test the result.
Msg::RoleExtendInfo* XRole::WritableExtendInfo() {
    if (Record()->has_extend_info()) return Record()->mutable_extend_info();
    XDebug::LogError("The record has no extend_info");
    return nullptr;
}

// ---- Chests

ChestItemPtr XRole::GetChestItem(int32_t groupId) const {
    // Chests are matched by group, not by the chest id that ReqOpenChest sends.
    return Record().Find(ExtendInfo().chestitems(), &Msg::ChestItem::groupid, groupId);
}

// A chest whose end time is exactly now is already over. The time is read once, so that all chests
// are judged at the same moment.
std::vector<ChestItemPtr> XRole::GetActiveEventChestList() const {
    std::vector<ChestItemPtr> chests = RowsOf(RoleInfo(), ExtendInfo().chestitems());
    std::erase_if(chests, [now = CurServerTime()](const ChestItemPtr& chest) { return chest->endtime() <= now; });
    return chests;
}

// Purchases of every chest are added up, so buying any of them ends the hint. The gem limit is
// included and the level limit is not: 500 gems at level 9 show it, 500 gems at level 10 do not.
// The sum has 64 bits so that large counts cannot overflow it.
bool XRole::CanShowBasePackNewbieRect() const {
    int64_t bought = 0;
    for (const Msg::ChestItem& chest : ExtendInfo().chestitems()) bought += chest.buynums();
    return bought == 0 && Record()->gem() >= KPackHintGems && Record()->level() < KPackHintEndLevel;
}

void XRole::InsertOrUpdateChestItem(const Msg::ChestItem& chest) {
    // A group has one row at most, so a known chest is overwritten in place and only a new group
    // adds a row.
    if (const ChestItemPtr held = GetChestItem(chest.groupid())) {
        *held = chest;
    } else if (Msg::RoleExtendInfo* extendInfo = WritableExtendInfo()) {
        *extendInfo->add_chestitems() = chest;
    }
    Post(NotificationMsg::EventChestChangeNotify, EventOneInt(0));
}

void XRole::HandleEventChestChangeNotify(const Msg::EventChestChangeNotify& push) {
    for (const Msg::ChestItem& chest : push.items()) InsertOrUpdateChestItem(chest);
    Post(NotificationMsg::EventChestChangeNotify, EventOneInt(0));
}

void XRole::ReqOpenChest(int32_t id, Reply<Msg::OpenChestA> reply) {
    StartTask(IE_ReqOpenChest(id, std::move(reply)));
}

Task XRole::IE_ReqOpenChest(int32_t id, Reply<Msg::OpenChestA> reply) {
    Msg::OpenChestR request;
    request.set_id(id);
    return Request(request, std::move(reply), {.mApply = std::bind_front(&XRole::DoOpenChestA, this)});
}

// The price comes from the row of the chest named in the answer. The chest's own state is optional
// there, and without it the held one stays as it is.
void XRole::DoOpenChestA(const Msg::OpenChestA& answer) {
    AddItems(answer.items());
    PayPrice(*this, CfgMgr::GetRecordById<Config::chest>(answer.id()));
    if (answer.has_chestitem()) InsertOrUpdateChestItem(answer.chestitem());
}

void XRole::ReqChooseGiftLeader(int32_t index, Reply<Msg::ChooseGiftLeaderA> reply) {
    StartTask(IE_ReqChooseGiftLeader(index, std::move(reply)));
}

Task XRole::IE_ReqChooseGiftLeader(int32_t index, Reply<Msg::ChooseGiftLeaderA> reply) {
    Msg::ChooseGiftLeaderR request;
    request.set_leaderindex(index);
    const auto apply = [this](const Msg::ChooseGiftLeaderA& answer) {
        // An answer without a hero changes nothing and leaves the guide step open, so the choice
        // can be made again.
        if (answer.item_ary().empty()) return;
        if (answer.item_ary_size() > 1) XDebug::LogError("a.ItemAry.Count != 1");
        // Only the first hero counts, even when more arrive.
        const Msg::Item& leader = answer.item_ary(0);
        AddItemNum(Msg::EHero, leader.id(), 1, &leader);
        SetGuideBitDone(Msg::EGuide_ChooseHero);
    };
    return Request(request, std::move(reply), {.mApply = apply});
}

// ---- Stamina and pack size

void XRole::ReqBuyPveEnergy(int32_t id, Reply<Msg::BuyPveEnergyA> reply) {
    StartTask(IE_ReqBuyPveEnergy(id, std::move(reply)));
}

Task XRole::IE_ReqBuyPveEnergy(int32_t id, Reply<Msg::BuyPveEnergyA> reply) {
    Msg::BuyPveEnergyR request;
    request.set_id(id);
    const auto apply = [this](const Msg::BuyPveEnergyA& answer) {
        // The answer carries the new gem balance, not the price, so it is set instead of
        // subtracted.
        SetItemNum(Msg::EGem, 0, answer.gem());
        // An absent message would read as one full of zeros, so the held energy is replaced only
        // when a new one came.
        if (answer.has_energy()) SetEnergy(answer.energy());
    };
    return Request(request, std::move(reply), {.mApply = apply});
}

void XRole::ReqChangeEnergy(Msg::TItemType type, Reply<Msg::ChangeEnergyA> reply) {
    StartTask(IE_ReqChangeEnergy(type, std::move(reply)));
}

Task XRole::IE_ReqChangeEnergy(Msg::TItemType type, Reply<Msg::ChangeEnergyA> reply) {
    Msg::ChangeEnergyR request;
    request.set_type(type);
    // This callback goes in as mOnAnyAnswer, unlike the mApply of the other requests here, and so
    // has to cope with an answer that brings no data.
    const auto store = [this](const Msg::ChangeEnergyA& answer) {
        if (answer.has_data()) SetEnergy(answer.data());
    };
    return Request(request, std::move(reply), {.mOnAnyAnswer = store});
}

void XRole::ReqAddCardPackSize(Reply<Msg::AddCardPackSizeA> reply) {
    StartTask(IE_ReqAddCardPackSize(std::move(reply)));
}

Task XRole::IE_ReqAddCardPackSize(Reply<Msg::AddCardPackSizeA> reply) {
    const auto apply = [this](const Msg::AddCardPackSizeA& answer) {
        Record()->set_cardpacksize(answer.newcardpacksize());
        SetItemNum(Msg::EGem, 0, answer.gem());
    };
    return Request(Msg::AddCardPackSizeR(), std::move(reply), {.mApply = apply});
}

// ---- Event shops

int64_t XRole::GetShopEndTime(int32_t shopId) const {
    // A shop that has not been refreshed since this object was created has no entry and answers 0.
    const auto found = mShopEndTimes.find(shopId);
    return found == mShopEndTimes.end() ? 0 : found->second;
}

int32_t XRole::GetGoodBuyNums(int32_t goodId) const {
    const auto bought = Record().Find(ExtendInfo().goodbuydatas().datas(), &Msg::LimitGoodBuyData::goodid, goodId);
    return bought ? bought->nums() : 0;
}

// Adds to the count of one good. A new row starts at 0, so both cases share the same sum: the
// first purchase gives 1, and a row at 3 goes to 4. The addition is done in 64 bits so that it
// cannot overflow before Saturate narrows it.
void XRole::AddGoodBuyStockNums(int32_t goodId, int32_t num) {
    if (!ExtendInfo().has_goodbuydatas()) return XDebug::LogError("The record has no goodBuyDatas");
    auto& counts = *WritableExtendInfo()->mutable_goodbuydatas()->mutable_datas();
    const int index = IndexOf(counts, &Msg::LimitGoodBuyData::goodid, goodId);
    Msg::LimitGoodBuyData& bought = index < 0 ? *counts.Add() : counts[index];
    bought.set_goodid(goodId);
    bought.set_nums(Saturate(int64_t{bought.nums()} + num));
}

void XRole::ReqRefreshEventShop(int32_t id, Reply<Msg::RefreshEventShopA> reply) {
    StartTask(IE_ReqRefreshEventShop(id, std::move(reply)));
}

Task XRole::IE_ReqRefreshEventShop(int32_t id, Reply<Msg::RefreshEventShopA> reply) {
    Msg::RefreshEventShopR request;
    request.set_shop_id(id);
    // Tells the server which state of the limited goods is held here, so that it can leave the
    // data out when nothing has changed.
    request.set_lasttimeoflimitgoodchanged(ExtendInfo().goodbuydatas().lasttimeoflimitgoodchanged());
    const auto apply = [this, id](const Msg::RefreshEventShopA& answer) {
        // The end time is stored even when the flag below says that the goods are the same as
        // before.
        mShopEndTimes[id] = answer.endtime();
        if (answer.refreshedflag() == 0) return;
        if (Msg::RoleExtendInfo* extendInfo = WritableExtendInfo()) {
            // The old purchase data is released and handed to the record to retire, not
            // overwritten. Releasing leaves the field unset, so the next line fills a fresh
            // message and rows of the old one are not altered.
            Record().Retire(extendInfo->release_goodbuydatas());
            *extendInfo->mutable_goodbuydatas() = answer.datas();
        }
    };
    return Request(request, std::move(reply), {.mApply = apply});
}

void XRole::ReqBuyEventGood(int32_t id, int32_t nums, Reply<Msg::BuyEventGoodA> reply) {
    StartTask(IE_ReqBuyEventGood(id, nums, std::move(reply)));
}

Task XRole::IE_ReqBuyEventGood(int32_t id, int32_t nums, Reply<Msg::BuyEventGoodA> reply) {
    Msg::BuyEventGoodR request;
    request.set_goodid(id);
    request.set_nums(nums);
    // Price and stock count once, whatever number was asked for.
    const auto apply = [this, id](const Msg::BuyEventGoodA& answer) {
        AddAwardItemList(answer.awarditems());
        // The good is the one from the request, as captured by the callback.
        PayPrice(*this, CfgMgr::GetRecordById<Config::event_goods>(id));
        AddGoodBuyStockNums(id, 1);
    };
    return Request(request, std::move(reply), {.mApply = apply});
}
