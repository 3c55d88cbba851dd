/*
 * Turns experience into levels and prices the growth of cards, reading the rows from the table set
 * it is given. Players and cards are counted differently: a player's experience is used up level
 * by level, while a card's is compared with the running totals in its level table. The hero and
 * gear versions share the same templates and differ only in the table they read.
 */
#include "data/rules/growth.h"

#include "data/rules/game_rules.h"
#include "data/rules/safe_numbers.h"

namespace Growth {
namespace {

constexpr int32_t KSameElementBonusPercent = 50;

template <class LevelTable>
int32_t ExpToNextLevel(const TableSet& tables, int32_t level, int32_t topLevel) {
    // Checked before the lookup, so a card at the top does not ask for a row beyond it.
    if (level >= topLevel) return GameRules::KUnreachable;
    // A card table keeps the cost of a step in the row of the level reached, so level 3 reads row
    // 4. Config::exp keeps it in the row of the level left.
    const auto next = tables.Find<LevelTable>(level + 1);
    return next ? next->need_exp() : 0;
}

template <class LevelTable>
CardLevel WalkLevels(const TableSet& tables, const Msg::Item& card, int32_t expAdded) {
    CardLevel reached{card.powerup_level(), card.remainexp()};
    const ItemRow item = tables.Find<Config::item>(card.static_id());
    const auto current = tables.Find<LevelTable>(card.powerup_level());
    if (!item || !current) return reached;

    // The card stores only its surplus over the current level, so the level's own total is added
    // back first.
    const int64_t total = int64_t{current->need_total_exp()} + card.remainexp() + expAdded;
    // Starts from level 1 because the total alone decides the level. With totals 0, 100 and 250
    // and a cap of 3, a level 2 card with 20 left that gains 200 has 320, so it reaches level 3
    // with 70 left. A cap of 0 skips the loop and leaves the card unchanged.
    for (int32_t level = 1; level <= GameRules::MaxLevelOfStaticItem(*item); ++level) {
        const auto row = tables.Find<LevelTable>(level);
        if (!row) continue;
        // Stopping here relies on the totals rising with the level.
        if (total < row->need_total_exp()) break;
        reached = {level, Saturate(total - row->need_total_exp())};
    }
    return reached;
}

}  // namespace

PlayerLevel CalLevelAndExp(const TableSet& tables, int32_t exp) {
    PlayerLevel result{.mRemainExp = exp};
    // The row count serves as the highest id to try, so ids are expected to run from 1 without
    // gaps.
    const int32_t rowCount = tables.Get<Config::exp>()->records_size();
    for (int32_t id = 1; id <= rowCount; ++id) {
        const auto row = tables.Find<Config::exp>(id);
        if (!row) continue;
        // With costs 10, 20 and 30, 35 experience pays for two levels and gives level 3 with 5
        // left.
        if (result.mRemainExp < row->need_exp()) break;
        result.mRemainExp = Saturate(int64_t{result.mRemainExp} - row->need_exp());
        ++result.mLevel;
    }

    // The top level has no row of its own.
    auto row = tables.TryFind<Config::exp>(result.mLevel);
    // With the same costs, 100 experience gives level 4 with 40 left. Row 4 does not exist, so the
    // need shown is the 30 of row 3.
    if (!row) row = tables.Find<Config::exp>(result.mLevel - 1);
    if (row) result.mNeedExp = row->need_exp();
    return result;
}

FeedExp GetHeroOrGearExpProvided(const TableSet& tables, const Msg::Item& eater, std::span<const Msg::Item> cards,
                                 std::span<const int32_t> lootIds) {
    const ItemRow eaterRow = tables.Find<Config::item>(eater.static_id());
    int64_t base = 0;
    int64_t bonus = 0;
    for (const Msg::Item& card : cards) {
        const ItemRow row = tables.Find<Config::item>(card.static_id());
        if (!row) continue;
        const int64_t exp = GameRules::ExpOfCard(*row, card.powerup_level(), row->cur_star());
        base += exp;
        if (eater.type() == Msg::EHero && eaterRow && eaterRow->element_type() == row->element_type()) {
            // Rounded down for each card, not for the sum: two cards of 25 give 12 + 12 = 24.
            bonus += exp * KSameElementBonusPercent / 100;
        }
    }
    for (const int32_t lootId : lootIds) {
        // A loot gives its flat experience, with no level, star or element bonus.
        if (const ItemRow row = tables.Find<Config::item>(lootId)) base += row->exp_provide();
    }
    // The total is saturated from the full 64-bit sums, so at the limit it can be less than base
    // plus bonus.
    return {Saturate(base + bonus), Saturate(base), Saturate(bonus)};
}

int32_t GetHeroOrGearNextExp(const TableSet& tables, const Msg::Item& card) {
    switch (card.type()) {
        case Msg::EHero:
            return ExpToNextLevel<Config::hero_exp>(tables, card.powerup_level(), GameRules::KMaxHeroLevel);
        case Msg::EGear:
            return ExpToNextLevel<Config::gear_exp>(tables, card.powerup_level(), GameRules::KMaxGearLevel);
        default: return GameRules::KUnreachable;
    }
}

CardLevel GetHeroUpToLevel(const TableSet& tables, const Msg::Item& hero, int32_t expAdded) {
    return WalkLevels<Config::hero_exp>(tables, hero, expAdded);
}

CardLevel GetGearUpToLevel(const TableSet& tables, const Msg::Item& relic, int32_t expAdded) {
    return WalkLevels<Config::gear_exp>(tables, relic, expAdded);
}

CardLevel GetUpToLevel(const TableSet& tables, const Msg::Item& card, int32_t expAdded) {
    return card.type() == Msg::EHero ? GetHeroUpToLevel(tables, card, expAdded)
                                     : GetGearUpToLevel(tables, card, expAdded);
}

int32_t GetAwakenMoney(const TableSet& tables, const Msg::Item& hero) {
    const ItemRow row = tables.Find<Config::item>(hero.static_id());
    // The price rises with each awakening: base 10 at star 5, awakened twice, costs 10 * (5 + 2) =
    // 70.
    return row ? Saturate(row->awaken_base() * (int64_t{row->cur_star()} + hero.awaken_level())) : 0;
}

int32_t GetEvolveMoney(const TableSet& tables, const Msg::Item& item) {
    const ItemRow row = tables.Find<Config::item>(item.static_id());
    if (!row) return GameRules::KUnreachable;
    const auto priceIn = [&](const auto& prices) {
        // A star outside the list must not look free, so the fallback is KUnreachable instead of
        // the usual 0. At star 4 a hero costs 70000 and a catalyst 5000.
        return EntryOr(prices, row->cur_star(), "the evolve price table", GameRules::KUnreachable);
    };
    switch (item.type()) {
        case Msg::EHero: return priceIn(GameRules::KHeroEvolveMoneyTable);
        case Msg::ECatalyst: return priceIn(GameRules::KCatelystEvolveMoneyTable);
        case Msg::EGear: return 0;
        default: return GameRules::KUnreachable;
    }
}

}  // namespace Growth
