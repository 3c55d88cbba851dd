/*
 * Serves what players buy or are given: chests, a first leader, stamina, pack space and goods of
 * the event store. A purchase finds its row in the tables, checks that it is on offer, takes the
 * price through Inventory::Pay and then hands over the goods. Chest offers and store purchases are
 * also counted in the player's record, which decides what can be bought next. Answers report
 * balances after payment, so that the client can take them over.
 */
#include "data/rules/game_rules.h"
#include "data/rules/safe_numbers.h"
#include "server/requests/routes.h"
#include "server/world/inventory.h"
#include "server/world/lists.h"
#include "server/world/loot.h"
#include "server/world/refusal.h"
#include "server/world/schedule.h"
#include "server/world/upkeep.h"

namespace Server {
namespace {

constexpr int32_t KPackSizeStep = 10;
constexpr int32_t KPackSizeGems = 50;
// The largest size that EnlargePack may reach, not the largest it may start from.
constexpr int32_t KMaxPackSize = 500;
// Marks goods that do not run out.
constexpr int32_t KUnlimitedStock = -1;

// The player's row of the chest's group. A base pack gets one with its first purchase.
Msg::ChestItem& OfferOf(const Context& context, Msg::RoleExtendInfo& extend, const Config::chest::Record& chest) {
    Msg::ChestItem* offer = FindBy(*extend.mutable_chestitems(), &Msg::ChestItem::groupid, chest.group_id());
    if (!Schedule::IsBasePack(chest.id())) {
        // Other packs need an existing row at exactly this tier, and one whose time has not run
        // out. An end time equal to now is already too late.
        Require(offer && offer->tier() == chest.cur_tier() && offer->endtime() > context.mNow, TRefusal::ENotOnOffer);
    } else if (!offer) {
        offer = extend.add_chestitems();
        // The row starts with no purchases; OpenChest counts the first one.
        offer->set_groupid(chest.group_id());
        offer->set_tier(chest.cur_tier());
    }
    return *offer;
}

void OpenChest(Context& context, const Msg::OpenChestR& request, Msg::OpenChestA& answer) {
    // Set first, so that a refused answer still names the chest.
    answer.set_id(request.id());
    const auto& chest = Found(context.mTables.TryFind<Config::chest>(request.id()), TRefusal::ENotOnOffer);
    Msg::RoleInfo& info = *context.Actor().mutable_info();
    Msg::ChestItem& offer = OfferOf(context, *info.mutable_extend_info(), chest);
    Require(info.level() >= chest.need_level(), TRefusal::ERankTooLow);

    Inventory inventory(context.mTables, context.Actor());
    inventory.Pay(Amount(chest.consume_type(), chest.consume_id(), chest.consume_num()));
    // Drawn only after payment has gone through. Each draw is granted and listed in the answer.
    for (const Msg::AwardItem& amount : DrawChestContents(context.mTables, chest, context.mRandom)) {
        inventory.Grant(amount, *answer.mutable_items());
    }
    offer.set_buynums(offer.buynums() + 1);
    // The offer moves up a tier and stops at the last: with a maximum of 5, tier 2 becomes 3 and
    // tier 5 stays 5. OfferOf compares this tier, so the next purchase must name the chest of the
    // new tier.
    if (!Schedule::IsBasePack(chest.id())) offer.set_tier(std::min(chest.cur_tier() + 1, chest.max_tier()));

    *answer.mutable_chestitem() = offer;
    // Read after both payment and contents, since a chest may change either balance.
    answer.set_cur_gold(info.gold());
    answer.set_cur_gem(info.gem());
}

void GiveLeader(Context& context, const Msg::ChooseGiftLeaderR& request, Msg::ChooseGiftLeaderA& answer) {
    const auto& leaders = GameRules::KNewbieHeroStaticIds;
    Require(request.leaderindex() >= 0 && request.leaderindex() < std::ssize(leaders), TRefusal::EBadRequest);
    Msg::RoleInfo& info = *context.Actor().mutable_info();
    // The guide bit doubles as the record that the gift was taken. It is set below once the card
    // has been added, and a second choice is then refused.
    Require((info.guidebits() & Msg::EGuide_ChooseHero) == 0, TRefusal::ELeaderAlreadyChosen);
    *answer.add_item_ary() =
        Inventory(context.mTables, context.Actor()).AddCard(Msg::EHero, leaders[request.leaderindex()]);
    MarkGuideStep(info, Msg::EGuide_ChooseHero);
}

void BuyStamina(Context& context, const Msg::BuyPveEnergyR& request, Msg::BuyPveEnergyA& answer) {
    answer.set_id(request.id());
    const auto& offer = Found(context.mTables.TryFind<Config::pve_energy>(request.id()), TRefusal::ENotOnOffer);
    Inventory inventory(context.mTables, context.Actor());
    inventory.Pay(Amount(Msg::EGem, offer.price()));
    // Added up in 64 bits, because two large table values could overflow 32. A sum of
    // 4,000,000,000 is brought down to the limit and does not wrap to a negative number.
    inventory.Add(Amount(Msg::EPVE_Energy, Saturate(int64_t{offer.base()} + offer.add())));

    Msg::Energy& stamina = *inventory.FindEnergy(Msg::EPVE_Energy);
    // Brought up to the present time before it is copied, so that the client gets the current
    // state.
    Refill(stamina, context.mNow);
    *answer.mutable_energy() = stamina;
    answer.set_gem(context.Actor().info().gem());
}

void SendEnergy(Context& context, const Msg::ChangeEnergyR& request, Msg::ChangeEnergyA& answer) {
    // A kind of energy that the player has no entry for is refused.
    const Msg::Energy* energy = Inventory(context.mTables, context.Actor()).FindEnergy(request.type());
    *answer.mutable_data() = Found(energy, TRefusal::EBadRequest);
}

void EnlargePack(Context& context, const Msg::AddCardPackSizeR&, Msg::AddCardPackSizeA& answer) {
    Msg::RoleInfo& info = *context.Actor().mutable_info();
    // Reads the record anew at each call, so the second report gives the size and gems after the
    // purchase.
    const auto report = [&] {
        answer.set_newcardpacksize(info.cardpacksize());
        answer.set_gem(info.gem());
    };
    // A client may take both numbers even from a refusal.
    report();
    // From 490 the step reaches exactly 500 and is allowed; from 500 it is refused.
    Require(info.cardpacksize() + KPackSizeStep <= KMaxPackSize, TRefusal::EPackAtLimit);
    Inventory(context.mTables, context.Actor()).Pay(Amount(Msg::EGem, KPackSizeGems));
    info.set_cardpacksize(info.cardpacksize() + KPackSizeStep);
    report();
}

void OpenStore(Context& context, const Msg::RefreshEventShopR& request, Msg::RefreshEventShopA& answer) {
    Require(context.mTables.TryFind<Config::event_shops>(request.shop_id()) != nullptr, TRefusal::ENotOnOffer);
    // Sent in either case, even when the purchases below are left out.
    answer.set_endtime(Schedule::StockEnd(context.mNow));
    const Msg::LimitGoodBuyDatas& bought = context.Actor().info().extend_info().goodbuydatas();
    // Equal times mean that the client already holds these purchases, so neither the flag nor the
    // list is sent.
    if (request.lasttimeoflimitgoodchanged() == bought.lasttimeoflimitgoodchanged()) return;
    answer.set_refreshedflag(1);
    *answer.mutable_datas() = bought;
}

// The client takes the price off once whatever the count, so only single purchases keep both records alike.
void BuyGood(Context& context, const Msg::BuyEventGoodR& request, Msg::BuyEventGoodA& answer) {
    Require(request.nums() == 1, TRefusal::EBadRequest);
    const auto& good = Found(context.mTables.TryFind<Config::event_goods>(request.goodid()), TRefusal::ENotOnOffer);
    const Msg::AwardItem goods = Amount(good.item_type(), good.item_id(), good.item_num());
    // The goods are added as an amount and not as single cards, so only kinds that stack can be
    // sold here.
    Require(GameRules::CanStack(goods.awardtype()), TRefusal::ENotOnOffer);

    auto& counts = *context.Actor().mutable_info()->mutable_extend_info()->mutable_goodbuydatas()->mutable_datas();
    Msg::LimitGoodBuyData* bought = FindBy(counts, &Msg::LimitGoodBuyData::goodid, good.id());
    // A new row counts 0 purchases, so the stock check below also works for the first one.
    if (!bought) bought = counts.Add();
    // With a stock of 3, a player who has bought 2 may buy one more. The count is the player's
    // own, so others do not use up this stock.
    Require(good.stock_num() == KUnlimitedStock || bought->nums() < good.stock_num(), TRefusal::ESoldOut);
    // Needed for a row just added; an existing one already has this id.
    bought->set_goodid(good.id());
    bought->set_nums(bought->nums() + 1);

    Inventory inventory(context.mTables, context.Actor());
    inventory.Pay(Amount(good.consume_type(), good.consume_id(), good.consume_num()));
    inventory.Add(goods);
    *answer.add_awarditems() = goods;
}

}  // namespace

void AddShopRoutes(Routes& routes) {
    routes.Add(OpenChest);
    routes.Add(GiveLeader);
    routes.Add(BuyStamina);
    routes.Add(SendEnergy);
    routes.Add(EnlargePack);
    routes.Add(OpenStore);
    routes.Add(BuyGood);
}

}  // namespace Server
