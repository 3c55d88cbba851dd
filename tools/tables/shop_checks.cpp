/*
 * Checks what the player can buy or be sent: chests, event stores, stamina offers and mails. Most
 * checks look at one row and the rows that it names. The odds of a pack are worked out from its
 * loots groups over all its tiers and then compared with the percentages in its English and
 * Chinese texts. CheckShops ends each topic without asking whether it failed, so helpers that look
 * up a row again skip one that is missing.
 */
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string_view>

#include "data/rules/drops.h"
#include "data/rules/game_rules.h"
#include "data/x_consts.h"
#include "tables/checks.h"

namespace TableCompiler {
namespace {

using Chest = Config::chest::Record;

// An award on the wire has no room for a card's own id, so it cannot bring a card.
void CheckBringsNoCards(Checker& check, const Checker::Row& row, Checker::Column kindColumn) {
    // The column may hold one kind, as in a good, or a list, as in a mail; Values lets both go
    // through the same loop.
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
    // Only the awards that the chest names directly are held to this; the groups in loots_ids are
    // not looked into here.
    for (const Checker::Column column : {"speloot_types", "randloot_types"}) {
        for (const int32_t kind : Checker::Values(chest, column)) {
            check.Require(kind != Msg::EScrolls && kind != Msg::EExp, chest, column, "has no card in the opening show");
        }
    }
}

void CheckChest(Checker& check, const Chest& chest) {
    // The id is not free: code finds a chest by its group and tier, so a row under another id
    // would not be found that way.
    const int32_t id = GameRules::GetChestIdByGroupId(chest.group_id(), chest.cur_tier());
    check.Require(chest.id() == id, chest, "id", fmt::format("its group and tier make {}", id));
    check.InRange(chest, "cur_tier", 1, chest.max_tier());
    // Each row asks for all tiers of its group, from 1 to its own max_tier, so a gap is noticed
    // from whichever tier is present.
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

// The percentages that a text writes, in its order, each with the precision that it is written to.
struct Written {
    double mValue;
    // One unit of the last digit written: 0.1 for "12.5%" and 1 for "12%".
    double mPrecision;
};

// Looks for each percent sign and walks back over the digits and points before it. "Rare 12.5%,
// epic 3%" gives 12.5 to a precision of 0.1, then 3 to a precision of 1. The order matters,
// because CheckPackOdds compares by position.
std::vector<Written> PercentagesIn(std::string_view text) {
    std::vector<Written> found;
    for (size_t end = text.find('%'); end != std::string_view::npos; end = text.find('%', end + 1)) {
        size_t begin = end;
        // The cast is needed because isdigit is undefined for a negative char, which a byte of
        // Chinese text can be.
        while (begin > 0 && (std::isdigit(static_cast<unsigned char>(text[begin - 1])) || text[begin - 1] == '.')) {
            --begin;
        }
        const std::string number(text.substr(begin, end - begin));
        // A sign with no number right before it, such as "5 %" with a space, does not count as a
        // percentage.
        if (number.empty()) continue;
        const size_t point = number.find('.');
        // "12.50" has 5 characters and its point at 2, which leaves 5 - 2 - 1 = 2 decimals and a
        // precision of 0.01. Trailing zeros therefore make the comparison stricter.
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
        found.push_back({std::strtod(number.c_str(), nullptr), std::pow(10.0, -decimals)});
    }
    return found;
}

// The chance in percent of each star at which a group of the pack's tiers can draw, in the order of the drop lines;
// a group that draws at one star only has no odds to tell.
std::vector<double> PackOdds(Checker& check, const Chest& pack) {
    std::vector<double> odds;
    std::set<int32_t> told;
    for (int32_t tier = 1; tier <= pack.max_tier(); ++tier) {
        const ChestRow row =
            check.Tables().TryFind<Config::chest>(GameRules::GetChestIdByGroupId(pack.group_id(), tier));
        // CheckChest already asks for each tier, so a missing one is only passed over.
        if (!row) continue;
        for (const int32_t groupId : row->loots_ids()) {
            const LootsRow group = check.Tables().TryFind<Config::loots>(groupId);
            // A group that several tiers share is told once, at the first tier that draws from it.
            if (!group || !told.insert(groupId).second) continue;
            const auto weights = Drops::StarWeights(check.Tables(), *group);
            // The start value is 64 bits wide so that the sum is too.
            const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
            // With fewer than two positive weights the star is settled. Two of them, with none
            // negative, also keep the total above zero for the division below.
            if (std::ranges::count_if(weights, [](int32_t weight) { return weight > 0; }) < 2) continue;
            for (const int32_t weight : weights) {
                // Weights 3, 0 and 1 total 4 and give 75 and 25; the star with weight 0 is left
                // out, so the text must not write a 0% for it.
                if (weight > 0) odds.push_back(100.0 * weight / static_cast<double>(total));
            }
        }
    }
    return odds;
}

// Room for the error of a division in doubles, far below any precision that a text writes.
constexpr double KRoundingSlack = 1e-9;

// A pack's drop-rate page tells the odds that its rows make, rounded no further than it writes them.
void CheckPackOdds(Checker& check, const Chest& pack) {
    const std::string key = Drops::PackOddsKey(pack.group_id());
    // Needed besides the loop below, which compares nothing when no text has this key.
    check.HasText(pack, "group_id", key);
    const std::vector<double> odds = PackOdds(check, pack);
    // Only for the message: it shows the author the odds that the text should write, to two
    // decimals.
    std::string told;
    for (const double chance : odds) told += fmt::format(" {:.2f}%", chance);
    for (const auto& text : check.Rows<Config::string_resource>()) {
        if (text.key() != key) continue;
        for (const auto& [language, written] :
             {std::pair{"En", PercentagesIn(text.en())}, std::pair{"ZhCn", PercentagesIn(text.zhcn())}}) {
            // A differing count fails at once, which also keeps the index below within both lists.
            // Any other percentage in the text counts too and would shift the order.
            bool holds = written.size() == odds.size();
            for (size_t i = 0; holds && i < odds.size(); ++i) {
                // Half a unit either way is correct rounding. For odds of 33.333, "33.3%" is off
                // by 0.033 and within 0.05, while "33.4%" is off by 0.067 and fails.
                holds = std::abs(written[i].mValue - odds[i]) <= written[i].mPrecision / 2 + KRoundingSlack;
            }
            check.Require(
                holds, pack, "loots_ids",
                fmt::format("the {} text of {} does not give the odds that the rows make:{}", language, key, told));
        }
    }
}

void CheckLeaderPacks(Checker& check) {
    // The two lists go by the same index: the pack at i belongs to the leader at i, so they must
    // be changed together.
    for (size_t i = 0; i < GameRules::KNewbieHeroSingleChest.size(); ++i) {
        check.CodeNeeds<Config::chest>(GameRules::KNewbieHeroSingleChest[i]);
        const ChestRow pack = check.Tables().TryFind<Config::chest>(GameRules::KNewbieHeroSingleChest[i]);
        if (!pack) continue;
        check.HasText(*pack, "des2");
        const int32_t leader = GameRules::KNewbieHeroStaticIds[i];
        for (const Checker::Column column : {"speloot_ids", "big_show_item_ids"}) {
            const std::vector<int32_t> ids = Checker::Values(*pack, column);
            // The test for an empty list comes first because ids[0] may not be read without it.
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
        // Only what the good brings is held to this, not what it costs.
        CheckBringsNoCards(check, good, "item_type");
        check.NamesThings(good, "consume_type", "consume_id");
    }
    check.CodeNeeds<Config::event_shops>(XConsts::KDustShopId);
}

}  // namespace

void CheckShops(Checker& check) {
    for (const Chest& chest : check.Rows<Config::chest>()) CheckChest(check, chest);
    for (const int32_t id : XConsts::BASE_PACK_ID) check.CodeNeeds<Config::chest>(id);
    for (const Chest& chest : check.Rows<Config::chest>()) {
        // PackOdds walks the tiers itself, so the first tier stands for the whole group and the
        // others would repeat its problems.
        if (chest.cur_tier() == 1 && chest.loots_ids_size() > 0) CheckPackOdds(check, chest);
    }
    CheckLeaderPacks(check);
    CheckEventStores(check);

    for (const auto& offer : check.Rows<Config::pve_energy>()) {
        check.Require(offer.total() == offer.base() + offer.add(), offer, "total", "is not base + add");
        // Its line reads "{0} Stamina + {1} Bonus Stamina".
        check.InRange(offer, "add", 1);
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
