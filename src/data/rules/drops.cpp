/*
 * Works out from the table rows which item ids a stage can drop and how a group's draw is weighted
 * by star. Both walks treat an item's higher stars as the ids that follow its own, and both stop
 * at the lower of the row's top star and KMaxStar.
 */
#include "data/rules/drops.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/rules/game_rules.h"
#include "data/rules/safe_numbers.h"

namespace Drops {
namespace {

// The where-to-get lines count a star beyond the end of a group's weights as one that drops.
constexpr int32_t KUnlistedStarWeight = 1;

// A star beyond the end of the weights can drop.
bool DropsAtStar(const Config::loots::Record* group, int32_t star) {
    // Stars count from 1 and the weights from 0. With weights {0, 5}, star 1 is out, while star 2
    // and the unlisted star 3 drop.
    return !group || star < 1 || star > group->star_weights_size() || group->star_weights(star - 1) != 0;
}

// An id names its whole line, from the row's own star up.
void DealItemForBattle(const TableSet& tables, int32_t itemId, const Config::loots::Record* group,
                       std::vector<int32_t>& ids) {
    const ItemRow row = itemId < 1 ? nullptr : tables.TryFind<Config::item>(itemId);
    if (!row || row->cur_star() < 0) return;
    for (int32_t star = row->cur_star(); star <= std::min(row->max_star(), GameRules::KMaxStar); ++star) {
        // Id 500 with stars 3 to 5 gives 500, 501 and 502. The sum is made in 64 bits, as ids come
        // from the tables.
        const int32_t id = Saturate(int64_t{itemId} + star - row->cur_star());
        if (DropsAtStar(group, star) && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
}

}  // namespace

std::vector<int32_t> ItemsOfBattle(const TableSet& tables, const Config::battle::Record& battle) {
    std::vector<int32_t> ids;
    if (const LootsRow group = battle.loots_id() > 0 ? tables.TryFind<Config::loots>(battle.loots_id()) : nullptr) {
        for (const int32_t itemId : group->loot_ids()) DealItemForBattle(tables, itemId, group.get(), ids);
    }
    // The two lists run in parallel, so entries without a partner in the shorter one are ignored.
    // These items have no group, so no star is ruled out.
    for (int i = 0; i < std::min(battle.speloot_type_size(), battle.speloot_id_size()); ++i) {
        if (GameRules::IsItemKind(battle.speloot_type(i)))
            DealItemForBattle(tables, battle.speloot_id(i), nullptr, ids);
    }
    return ids;
}

std::array<int32_t, GameRules::KMaxStar> StarWeights(const TableSet& tables, const Config::loots::Record& group) {
    std::array<bool, GameRules::KMaxStar> held{};
    for (const int32_t id : group.loot_ids()) {
        const ItemRow first = tables.TryFind<Config::item>(id);
        // A star below 1 would index before the start of `held`.
        if (!first || first->cur_star() < 1) continue;
        for (int32_t star = first->cur_star(); star <= std::min(first->max_star(), GameRules::KMaxStar); ++star) {
            // Only ids that have a row count, so a gap in an item's stars leaves that star without
            // weight.
            if (tables.TryFind<Config::item>(Saturate(int64_t{id} + star - first->cur_star()))) held[star - 1] = true;
        }
    }
    std::array<int32_t, GameRules::KMaxStar> weights{};
    for (int i = 0; i < GameRules::KMaxStar; ++i) {
        const int32_t weight = i < group.star_weights_size() ? group.star_weights(i) : KUnlistedStarWeight;
        // With weights {10, -5} and items at stars 1 to 3, the result is {10, 0, 1, 0, 0, 0}.
        if (held[i]) weights[i] = std::max(weight, 0);
    }
    return weights;
}

std::string PackOddsKey(int32_t groupId) {
    return fmt::format("PACK_ODDS_{}", groupId);
}

}  // namespace Drops
