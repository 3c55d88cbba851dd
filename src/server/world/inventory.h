#pragma once

#include <cstdint>

#include "data/tables/table_set.h"
#include "messages/saved.pb.h"

namespace Server {

inline constexpr int KTeamCount = 6;
inline constexpr int KTeamSize = 5;

using ItemList = google::protobuf::RepeatedPtrField<Msg::Item>;
using TeamSlots = google::protobuf::RepeatedField<int32_t>;

// An amount of anything: a price, a reward or a drop. The type is a Msg::TItemType, as the tables hold it.
Msg::AwardItem Amount(int32_t type, int32_t id, int32_t count);
inline Msg::AwardItem Amount(Msg::TItemType type, int32_t count) {
    return Amount(type, 0, count);
}

// The hero slots or the relic slots of a team.
TeamSlots& SlotsOf(Msg::Formation& team, Msg::TItemType type);

// A view of what one player owns. It changes the record exactly as the client changes its own copy.
class Inventory {
public:
    Inventory(const TableSet& tables, Saved::Player& player);

    // Refuses an id that is not one of the player's cards. The card is valid until its list changes.
    Msg::Item& Card(Msg::TItemType type, int32_t id);
    bool StandsInATeam(Msg::TItemType type, int32_t id);
    Msg::Item& AddCard(Msg::TItemType type, int32_t staticId);
    // Also takes it out of the teams.
    void RemoveCard(Msg::TItemType type, int32_t id);

    // Adds to a stack, a currency or an energy.
    void Add(const Msg::AwardItem& amount);
    // Adds anything, cards too, and lists it as the client applies it.
    void Grant(const Msg::AwardItem& amount, ItemList& granted);
    // Refuses a price that the player cannot pay.
    void Pay(const Msg::AwardItem& price);

    Msg::Energy* FindEnergy(int32_t type);

private:
    ItemList& ListOf(Msg::TItemType type);
    int32_t CountOf(Msg::TItemType type, int32_t id);
    void SetCount(Msg::TItemType type, int32_t id, int32_t count);
    void SetExp(int32_t exp);
    void SetStack(Msg::TItemType type, int32_t id, int32_t count);

    const TableSet& mTables;
    Saved::Player& mPlayer;
    Msg::RoleInfo& mInfo;
};

}  // namespace Server
