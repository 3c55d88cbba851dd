#include "data/rules/game_rules.h"
#include "data/x_consts.h"
#include "tables/checks.h"

namespace TableCompiler {
namespace {

using Chest = Config::chest::Record;

// An award on the wire has no room for a card's own id, so it cannot bring a card.
void CheckBringsNoCards(Checker& check, const Checker::Row& row, Checker::Column kindColumn) {
    for (const int32_t kind : Checker::Values(row, kindColumn)) {
        check.Require(GameRules::CanStack(static_cast<Msg::TItemType>(kind)), row, kindColumn, "cannot bring a card");
    }
}

void CheckChestContents(Checker& check, const Chest& chest) {
    check.Parallel(chest, {"loots_ids", "loots_rands10000", "loots_nums_mins", "loots_nums_maxs"});
    check.Names<Config::loots>(chest, "loots_ids");
    check.Parallel(chest, {"speloot_types", "speloot_ids", "speloot_nums"});
    check.NamesThings(chest, "speloot_types", "speloot_ids");
    check.Parallel(
        chest, {"randloot_types", "randloot_ids", "randloot_rands10000", "randloot_nums_mins", "randloot_nums_maxs"});
    check.NamesThings(chest, "randloot_types", "randloot_ids");
    for (const Checker::Column column : {"speloot_types", "randloot_types"}) {
        for (const int32_t kind : Checker::Values(chest, column)) {
            check.Require(kind != Msg::EScrolls && kind != Msg::EExp, chest, column, "has no card in the opening show");
        }
    }
}

void CheckChest(Checker& check, const Chest& chest) {
    const int32_t id = GameRules::GetChestIdByGroupId(chest.group_id(), chest.cur_tier());
    check.Require(chest.id() == id, chest, "id", fmt::format("its group and tier make {}", id));
    check.InRange(chest, "cur_tier", 1, chest.max_tier());
    for (int32_t tier = 1; tier <= chest.max_tier(); ++tier) {
        check.NamesRow<Config::chest>(chest, "max_tier", GameRules::GetChestIdByGroupId(chest.group_id(), tier));
    }
    check.InRange(chest, "quality", 1);
    check.HasText(chest, "name");
    check.HasText(chest, "des");
    check.NotEmpty(chest, "big_show_item_ids");
    check.Names<Config::item>(chest, "big_show_item_ids");
    check.NotEmpty(chest, "little_show_item_ids");
    check.MayName<Config::item>(chest, "little_show_item_ids");
    check.NamesThings(chest, "consume_type", "consume_id");
    CheckChestContents(check, chest);
}

void CheckLeaderPacks(Checker& check) {
    for (size_t i = 0; i < GameRules::KNewbieHeroSingleChest.size(); ++i) {
        check.CodeNeeds<Config::chest>(GameRules::KNewbieHeroSingleChest[i]);
        const ChestRow pack = check.Tables().TryFind<Config::chest>(GameRules::KNewbieHeroSingleChest[i]);
        if (!pack) continue;
        check.HasText(*pack, "des2");
        const int32_t leader = GameRules::KNewbieHeroStaticIds[i];
        for (const Checker::Column column : {"speloot_ids", "big_show_item_ids"}) {
            const std::vector<int32_t> ids = Checker::Values(*pack, column);
            check.Require(!ids.empty() && ids[0] == leader, *pack, column, fmt::format("must begin with {}", leader));
        }
    }
}

void CheckEventStores(Checker& check) {
    for (const auto& store : check.Rows<Config::event_shops>()) {
        check.HasText(store, "name");
        check.NotEmpty(store, "coin_types");
        check.Parallel(store, {"coin_types", "coin_ids"});
        check.NamesThings(store, "coin_types", "coin_ids");
    }
    for (const auto& good : check.Rows<Config::event_goods>()) {
        check.Names<Config::event_shops>(good, "shop_id");
        check.InRange(good, "stock_num", -1);
        check.InRange(good, "item_num", 1);
        check.NamesThings(good, "item_type", "item_id");
        CheckBringsNoCards(check, good, "item_type");
        check.NamesThings(good, "consume_type", "consume_id");
    }
    check.CodeNeeds<Config::event_shops>(XConsts::KDustShopId);
}

}  // namespace

void CheckShops(Checker& check) {
    for (const Chest& chest : check.Rows<Config::chest>()) CheckChest(check, chest);
    for (const int32_t id : XConsts::BASE_PACK_ID) check.CodeNeeds<Config::chest>(id);
    CheckLeaderPacks(check);
    CheckEventStores(check);

    for (const auto& offer : check.Rows<Config::pve_energy>()) {
        check.Require(offer.total() == offer.base() + offer.add(), offer, "total", "is not base + add");
    }
    for (const auto& mail : check.Rows<Config::normal_mail>()) {
        check.HasText(mail, "name");
        check.HasText(mail, "des");
        check.Parallel(mail, {"speloot_type", "speloot_id", "speloot_nums"});
        check.NamesThings(mail, "speloot_type", "speloot_id");
        CheckBringsNoCards(check, mail, "speloot_type");
    }
}

}  // namespace TableCompiler
