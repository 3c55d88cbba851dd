/*
 * Rolls the random drops of battles and chests. Dice holds the generator: Count decides how many
 * things drop, DrawFromGroup picks that many items by star, and DrawByChance rolls each row of a
 * set of columns by itself. Both draw functions append to one list; a battle then merges equal
 * things through AddUp, while a chest keeps its draws apart. All rolls share the caller's
 * generator, so changing their order changes the outcome for a given seed.
 */
#include "server/world/loot.h"

#include <algorithm>
#include <array>

#include "data/rules/drops.h"
#include "data/rules/game_rules.h"
#include "data/rules/safe_numbers.h"
#include "server/world/inventory.h"

namespace Server {
namespace {

using Column = google::protobuf::RepeatedField<int32_t>;

constexpr int32_t KCertain = 10000;

// Five parallel columns of things that each drop by a chance of their own.
struct ChanceColumns {
    // The length of this column sets the number of rows; the others are read at the same index.
    const Column& mTypes;
    const Column& mIds;
    const Column& mChances;
    const Column& mLeast;
    const Column& mMost;
};

int32_t Cell(const Column& column, int index) {
    return EntryOr(column, index, "a loot column");
}

class Dice {
public:
    Dice(const TableSet& tables, std::mt19937& random) : mTables(tables), mRandom(random) {}

    // How many drop: none when the chance, in ten-thousandths, fails.
    int32_t Count(int32_t chance, int32_t least, int32_t most) {
        // Rolls 1 to 10000, so a chance of 2500 succeeds for 1 to 2500, a quarter of the time, and
        // a chance of 0 fails. The inner max keeps the range valid when most lies below least: 3
        // and 0 give exactly 3.
        return Between(1, KCertain) <= chance ? Between(least, std::max(least, most)) : 0;
    }

    void DrawFromGroup(int32_t groupId, int32_t count, Amounts& drawn) {
        const LootsRow group = mTables.Find<Config::loots>(groupId);
        if (!group) return;
        const ItemsByStar items = ItemsOf(*group);
        const std::array<int32_t, GameRules::KMaxStar> weights = Drops::StarWeights(mTables, *group);
        // The distribution needs at least one positive weight, so a group without one drops
        // nothing.
        if (std::ranges::max(weights) == 0) return;

        std::discrete_distribution<size_t> starIndex(weights.begin(), weights.end());
        for (int32_t draw = 0; draw < count; ++draw) {
            // The number drawn is the star minus one, matching the places that ItemsOf fills.
            const std::vector<ItemRow>& choices = items[starIndex(mRandom)];
            const ItemRow& item = choices[Between(0, static_cast<int32_t>(choices.size()) - 1)];
            drawn.push_back(Amount(item->item_type(), item->id(), 1));
        }
    }

    void DrawByChance(const ChanceColumns& columns, Amounts& drawn) {
        for (int i = 0; i < columns.mTypes.size(); ++i) {
            const int32_t count = Count(Cell(columns.mChances, i), Cell(columns.mLeast, i), Cell(columns.mMost, i));
            // A failed roll still appends an entry, with a count of 0. AddUp leaves such entries
            // out of battle rewards.
            drawn.push_back(Amount(columns.mTypes[i], Cell(columns.mIds, i), count));
        }
    }

private:
    using ItemsByStar = std::array<std::vector<ItemRow>, GameRules::KMaxStar>;

    int32_t Between(int32_t least, int32_t most) { return std::uniform_int_distribution(least, most)(mRandom); }

    // An id of a group names its whole line, from the row's own star up.
    ItemsByStar ItemsOf(const Config::loots::Record& group) const {
        ItemsByStar items;
        for (const int32_t id : group.loot_ids()) {
            const ItemRow first = mTables.Find<Config::item>(id);
            // A star below 1 would index before the start of the array.
            if (!first || first->cur_star() < 1) continue;
            for (int32_t star = first->cur_star(); star <= std::min(first->max_star(), GameRules::KMaxStar); ++star) {
                // The stars of a line have consecutive ids. A row of star 2 with a maximum of 4
                // contributes id, id + 1 and id + 2, filed under stars 2, 3 and 4; a missing row
                // is skipped.
                const ItemRow row = mTables.Find<Config::item>(Saturate(int64_t{id} + star - first->cur_star()));
                if (row) items[star - 1].push_back(row);
            }
        }
        return items;
    }

    const TableSet& mTables;
    std::mt19937& mRandom;
};

}  // namespace

Amounts DrawBattleRewards(const TableSet& tables, const Config::battle::Record& battle, std::mt19937& random) {
    Dice dice(tables, random);
    Amounts drawn = {Amount(Msg::EExp, battle.role_exp()), Amount(Msg::EGold, battle.gold_nums())};
    if (battle.loots_id() > 0) {
        const int32_t count = dice.Count(battle.loots_rand10000(), battle.loots_nums_min(), battle.loots_nums_max());
        dice.DrawFromGroup(battle.loots_id(), count, drawn);
    }
    dice.DrawByChance({battle.speloot_type(), battle.speloot_id(), battle.speloot_rand10000(),
                       battle.speloot_nums_min(), battle.speloot_nums_max()},
                      drawn);
    Amounts rewards;
    // Merging happens after all rolls: 100 gold from the battle and 20 from a special drop become
    // one entry of 120.
    for (const Msg::AwardItem& amount : drawn) AddUp(rewards, amount);
    return rewards;
}

Amounts DrawChestContents(const TableSet& tables, const Config::chest::Record& chest, std::mt19937& random) {
    Dice dice(tables, random);
    Amounts drawn;
    for (int i = 0; i < chest.loots_ids_size(); ++i) {
        const int32_t count = dice.Count(Cell(chest.loots_rands10000(), i), Cell(chest.loots_nums_mins(), i),
                                         Cell(chest.loots_nums_maxs(), i));
        dice.DrawFromGroup(chest.loots_ids(i), count, drawn);
    }
    for (int i = 0; i < chest.speloot_types_size(); ++i) {
        // These contents are fixed and take no roll.
        drawn.push_back(Amount(chest.speloot_types(i), Cell(chest.speloot_ids(), i), Cell(chest.speloot_nums(), i)));
    }
    dice.DrawByChance({chest.randloot_types(), chest.randloot_ids(), chest.randloot_rands10000(),
                       chest.randloot_nums_mins(), chest.randloot_nums_maxs()},
                      drawn);
    return drawn;
}

// Amounts below 1 are ignored, and things stay in the order in which they first appeared. The sum
// is made in 64 bits and then saturated, so large amounts do not wrap around.
void AddUp(Amounts& amounts, const Msg::AwardItem& amount) {
    if (amount.awardnum() < 1) return;
    for (Msg::AwardItem& listed : amounts) {
        if (listed.awardtype() != amount.awardtype() || listed.awardid() != amount.awardid()) continue;
        listed.set_awardnum(Saturate(int64_t{listed.awardnum()} + amount.awardnum()));
        return;
    }
    amounts.push_back(amount);
}

}  // namespace Server
