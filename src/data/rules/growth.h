#pragma once

#include <cstdint>
#include <span>

#include "data/tables/table_set.h"
#include "messages/msg.pb.h"

// How players and cards grow, and what it costs. The answers to growth requests carry no results, so the client and the
// server both work them out here. A missing row is logged and counts as nothing.
namespace Growth {

struct PlayerLevel {
    int32_t mLevel = 1;
    int32_t mRemainExp = 0;
    // From this level to the next.
    int32_t mNeedExp = 1;

    bool operator==(const PlayerLevel&) const = default;
};

struct CardLevel {
    int32_t mLevel = 0;
    int32_t mRemainExp = 0;

    bool operator==(const CardLevel&) const = default;
};

struct FeedExp {
    int32_t mTotal = 0;
    int32_t mBase = 0;
    // For heroes fed to a hero of their own element.
    int32_t mBonus = 0;

    bool operator==(const FeedExp&) const = default;
};

// The level that a player's total experience reaches.
PlayerLevel CalLevelAndExp(const TableSet& tables, int32_t exp);

// What feeding gives the eater. A loot's id stands in the list once for each unit fed.
FeedExp GetHeroOrGearExpProvided(const TableSet& tables, const Msg::Item& eater, std::span<const Msg::Item> cards,
                                 std::span<const int32_t> lootIds);

// From the card's level to the next; GameRules::KUnreachable at the top and for other kinds.
int32_t GetHeroOrGearNextExp(const TableSet& tables, const Msg::Item& card);

// Where added experience takes a card. The level stops at its star's cap and the surplus stays in the remainder. When
// the tables lack a row that is needed, the card stays as it is.
CardLevel GetHeroUpToLevel(const TableSet& tables, const Msg::Item& hero, int32_t expAdded);
CardLevel GetGearUpToLevel(const TableSet& tables, const Msg::Item& relic, int32_t expAdded);
// One of the two, by the card's type.
CardLevel GetUpToLevel(const TableSet& tables, const Msg::Item& card, int32_t expAdded);

// In units of the loot GameRules::KStaticID_AwakenMoney.
int32_t GetAwakenMoney(const TableSet& tables, const Msg::Item& hero);

// In gold; GameRules::KUnreachable for what cannot evolve.
int32_t GetEvolveMoney(const TableSet& tables, const Msg::Item& item);

}  // namespace Growth
