/*
 * Reads and changes what a player owns, whatever way the record stores it. CountOf and SetCount
 * choose the place by type, and Add and Pay are built on the two: read the count, work out the new
 * one, write it back. Grant sends cards to AddCard and everything else to Add. Team slots refer to
 * cards by id, with 0 for an empty slot, so removing a card touches the teams as well.
 */
#include "server/world/inventory.h"

#include "data/rules/game_rules.h"
#include "data/rules/growth.h"
#include "data/rules/safe_numbers.h"
#include "server/world/lists.h"
#include "server/world/refusal.h"

namespace Server {
namespace {

// Above every id of the item table, because screens list cards and stacks side by side and tell them apart by id.
constexpr int32_t KFirstCardId = 10000001;

bool IsStack(Msg::TItemType type) {
    return type == Msg::ECatalyst || type == Msg::ELoot;
}

TRefusal ShortageOf(Msg::TItemType type) {
    if (type == Msg::EGold) return TRefusal::ENotEnoughGold;
    if (type == Msg::EGem) return TRefusal::ENotEnoughGems;
    if (type == Msg::EPVE_Energy) return TRefusal::ENotEnoughStamina;
    // Relies on the order of the enum: types numbered above EPVE_Energy are reported as keys, the
    // rest as items.
    return type > Msg::EPVE_Energy ? TRefusal::ENotEnoughKeys : TRefusal::ENotEnoughItems;
}

}  // namespace

Msg::AwardItem Amount(int32_t type, int32_t id, int32_t count) {
    Msg::AwardItem amount;
    amount.set_awardtype(static_cast<Msg::TItemType>(type));
    // An id means something for item kinds alone. Clearing it elsewhere lets two amounts of gold
    // match by type and id, whatever the table row holds.
    amount.set_awardid(GameRules::IsItemKind(type) ? id : 0);
    amount.set_awardnum(count);
    return amount;
}

TeamSlots& SlotsOf(Msg::Formation& team, Msg::TItemType type) {
    return type == Msg::EHero ? *team.mutable_hero_ids() : *team.mutable_gear_ids();
}

Inventory::Inventory(const TableSet& tables, Saved::Player& player)
    : mTables(tables), mPlayer(player), mInfo(*player.mutable_info()) {}

Msg::Item& Inventory::Card(Msg::TItemType type, int32_t id) {
    return Found(FindBy(ListOf(type), &Msg::Item::id, id), TRefusal::ENoSuchCard);
}

bool Inventory::StandsInATeam(Msg::TItemType type, int32_t id) {
    auto& teams = *mInfo.mutable_extend_info()->mutable_formations();
    return std::any_of(teams.begin(), teams.end(), [&](auto& team) { return Contains(SlotsOf(team, type), id); });
}

Msg::Item& Inventory::AddCard(Msg::TItemType type, int32_t staticId) {
    // Counts on from the last id given, so a removed card's id is not handed out again. A counter
    // at 0 gives max(1, 10000001) = 10000001, and the next card gets 10000002.
    mPlayer.set_last_card_id(std::max(mPlayer.last_card_id() + 1, KFirstCardId));
    Msg::Item& card = *ListOf(type).Add();
    card.set_id(mPlayer.last_card_id());
    card.set_static_id(staticId);
    card.set_type(type);
    card.set_powerup_level(1);
    card.set_nums(1);
    return card;
}

void Inventory::RemoveCard(Msg::TItemType type, int32_t id) {
    EraseBy(ListOf(type), &Msg::Item::id, id);
    for (Msg::Formation& team : *mInfo.mutable_extend_info()->mutable_formations()) {
        TeamSlots& slots = SlotsOf(team, type);
        // The slot is emptied, not erased, so the other cards of the team keep their positions.
        std::replace(slots.begin(), slots.end(), id, 0);
    }
}

void Inventory::Add(const Msg::AwardItem& amount) {
    // Summed in 64 bits, since two int32 counts can overflow. A negative amount stops at zero: 5
    // held and -8 added leaves 0.
    const int64_t count = int64_t{CountOf(amount.awardtype(), amount.awardid())} + amount.awardnum();
    SetCount(amount.awardtype(), amount.awardid(), std::max(Saturate(count), 0));
}

void Inventory::Grant(const Msg::AwardItem& amount, ItemList& granted) {
    if (GameRules::HasDynamicData(amount.awardtype())) {
        // Each card has an id of its own and so an entry of its own: an amount of 3 heroes lists
        // three items.
        for (int i = 0; i < amount.awardnum(); ++i) *granted.Add() = AddCard(amount.awardtype(), amount.awardid());
        return;
    }
    if (amount.awardnum() < 1) return;
    Add(amount);
    // The entry holds what was gained, not the new total.
    Msg::Item& item = *granted.Add();
    item.set_type(amount.awardtype());
    item.set_id(amount.awardid());
    item.set_static_id(amount.awardid());
    item.set_nums(amount.awardnum());
}

void Inventory::Pay(const Msg::AwardItem& price) {
    // A negative price would pass the next check and raise the count: 10 - (-5) = 15.
    Require(price.awardnum() >= 0, TRefusal::ENotOnOffer);
    const int32_t held = CountOf(price.awardtype(), price.awardid());
    Require(held >= price.awardnum(), ShortageOf(price.awardtype()));
    SetCount(price.awardtype(), price.awardid(), held - price.awardnum());
}

Msg::Energy* Inventory::FindEnergy(int32_t type) {
    return FindBy(*mInfo.mutable_extend_info()->mutable_energies(), &Msg::Energy::type, type);
}

ItemList& Inventory::ListOf(Msg::TItemType type) {
    Require(GameRules::IsItemKind(type), TRefusal::EBadRequest);
    // The lists are indexed by type, so a record with too few is first filled up with empty ones.
    // Even a mere count of a stack can therefore add empty lists to the record.
    auto& lists = *mInfo.mutable_extend_info()->mutable_items_ary();
    while (lists.size() < Msg::EDBCount) lists.Add();
    return *lists[type].mutable_item_ary();
}

int32_t Inventory::CountOf(Msg::TItemType type, int32_t id) {
    if (IsStack(type)) {
        const Msg::Item* stack = FindBy(ListOf(type), &Msg::Item::id, id);
        return stack ? stack->nums() : 0;
    }
    // Energies come before the switch: a type that has an energy entry in the record is read from
    // there. A type found in neither place counts as 0, and SetCount drops what is written to it.
    if (const Msg::Energy* energy = FindEnergy(type)) return energy->cur();
    switch (type) {
        case Msg::EGold: return mInfo.gold();
        case Msg::EGem: return mInfo.gem();
        case Msg::EExp: return mInfo.exp();
        case Msg::EVipXp: return mInfo.vipxp();
        case Msg::EGuildGemGifts: return mInfo.gemgiftnums();
        default: return 0;
    }
}

void Inventory::SetCount(Msg::TItemType type, int32_t id, int32_t count) {
    if (IsStack(type)) return SetStack(type, id, count);
    if (Msg::Energy* energy = FindEnergy(type)) return energy->set_cur(count);
    switch (type) {
        case Msg::EGold: return mInfo.set_gold(count);
        case Msg::EGem: return mInfo.set_gem(count);
        case Msg::EVipXp: return mInfo.set_vipxp(count);
        case Msg::EGuildGemGifts: return mInfo.set_gemgiftnums(count);
        case Msg::EExp: return SetExp(count);
        default: return;
    }
}

// The level follows from the experience, so both must be written together.
void Inventory::SetExp(int32_t exp) {
    mInfo.set_exp(exp);
    mInfo.set_level(Growth::CalLevelAndExp(mTables, exp).mLevel);
}

void Inventory::SetStack(Msg::TItemType type, int32_t id, int32_t count) {
    ItemList& stacks = ListOf(type);
    // An empty stack has no row, which is why CountOf reads a missing row as 0.
    if (count == 0) return EraseBy(stacks, &Msg::Item::id, id);
    Msg::Item* stack = FindBy(stacks, &Msg::Item::id, id);
    if (!stack) stack = stacks.Add();
    stack->set_type(type);
    stack->set_id(id);
    stack->set_static_id(id);
    stack->set_nums(count);
}

}  // namespace Server
