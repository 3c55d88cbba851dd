/*
 * Answers questions about the player's teams: who stands in them, what they add up to, and what
 * their slots look like after a change. Teams are read through XRole::instance(), and a
 * ViewedPlayer object makes those reads go to another player's record while it lives. The
 * functions that prepare a change work on copies of the slots of all teams and leave the record
 * alone. Searches share PositionOf, whose -1 some callers pass on and others turn into 0.
 */
#include <algorithm>

#include "data/item_dynamic_data.h"
#include "data/rules/safe_numbers.h"
#include "framework/debug/xdebug.h"
#include "player/helpers/general_method.h"
#include "player/xrole.h"

namespace Obrim::XMainGeneralMethod {
namespace {

// A team that the record lacks reads as an empty one.
FormationPtr TeamAt(int index) {
    const FormationPtr formation = XRole::instance()->GetFormation(index);
    return formation ? formation : std::make_shared<Msg::Formation>();
}

FormationPtr CurrentTeamOf(const RoleInfoPtr& viewed) {
    std::optional<ViewedPlayer> view;
    // Made only for a viewed player, and it ends when this function returns. A caller that goes on
    // to read items of that player needs a ViewedPlayer of its own.
    if (viewed) view.emplace(viewed);
    return TeamAt(XRole::sCurFormationIndex);
}

// Every type other than EHero reads the relics, so a caller with an unchecked type must test it
// first. The result is a reference into the formation and is valid only as long as that lives.
const SlotIds& SlotsOf(const Msg::Formation& formation, Msg::TItemType type) {
    return type == Msg::EHero ? formation.hero_ids() : formation.gear_ids();
}

// The slots of all teams, in full, with 0 for every empty one.
FormationIds CopyAllSlots(Msg::TItemType type) {
    FormationIds teams;
    for (int index = 0; index < KFormationCount; ++index) {
        const FormationPtr formation = TeamAt(index);
        std::vector<int32_t>& slots = teams.emplace_back();
        for (const int32_t id : SlotsOf(*formation, type)) slots.push_back(std::max(id, 0));
        // Fills a short list with zeros and cuts a long one, so that every slot index below
        // KFormationSlots exists. Slots 7 and -1 become 7 and 0, followed by zeros.
        slots.resize(KFormationSlots);
    }
    return teams;
}

TeamSums SumTeam(const Msg::Formation& formation) {
    TeamSums sums{.mTeamName = formation.name()};
    for (const Msg::TItemType type : {Msg::EHero, Msg::EGear}) {
        for (const ItemDynamicDataPtr& stats : XRole::instance()->GetSlotStats(type, SlotsOf(formation, type))) {
            AddSaturated(sums.mPwr, stats->mPwr);
            AddSaturated(sums.mHp, stats->mHp);
            AddSaturated(sums.mRecovery, stats->mRecovery);
            // Relics, and heroes without a config row, get -1 and so add no attack. Their power,
            // health and recovery still count.
            const int32_t element = type == Msg::EHero && stats->mRecord ? stats->mRecord->element_type() : -1;
            if (element >= 0 && element < Msg::ECount) AddSaturated(sums.mAttacks[element], stats->mAttack);
        }
    }
    return sums;
}

template <class Range, class Projection = std::identity>
int PositionOf(const Range& range, int32_t id, Projection projection = {}) {
    const auto found = std::ranges::find(range, id, projection);
    return found == range.end() ? -1 : static_cast<int>(found - range.begin());
}

}  // namespace

bool GetIfInTheFormation(Msg::TItemType type, int32_t id) {
    for (int index = 0; index < KFormationCount; ++index) {
        if (GetIfInTheFormation(type, id, index)) return true;
    }
    return false;
}

bool GetIfInTheFormation(Msg::TItemType type, int32_t id, int formationIndex) {
    if (type != Msg::EHero && type != Msg::EGear) {
        XDebug::Log("error:Msg.TItemType not hero or relics");
        return false;
    }
    // The temporary team lives until the end of this statement, which keeps the slots valid during
    // the search.
    return PositionOf(SlotsOf(*TeamAt(formationIndex), type), id) >= 0;
}

FormationIds ExtractMothedGetFormationArr(Msg::TItemType type, int slot, int32_t id) {
    FormationIds teams = CopyAllSlots(type);
    std::vector<int32_t>& current = teams.at(XRole::sCurFormationIndex);
    // The card must leave its old slot before it enters the new one, or it would be wiped from
    // both. Moving 4 to slot 0 of 7, 9, 4 gives 7, 9, 0 and then 4, 9, 0, so 7 leaves the team. An
    // id of 0 changes nothing in this step.
    std::ranges::replace(current, id, 0);
    // at() throws for a slot outside the team instead of writing past its end.
    current.at(slot) = id;
    return teams;
}

FormationIds ExtractMothedGetFormationArr(Msg::TItemType type) {
    FormationIds teams = CopyAllSlots(type);
    std::ranges::fill(teams.at(XRole::sCurFormationIndex), 0);
    return teams;
}

TeamSums GetElementDamagePwrHp() {
    return SumTeam(*TeamAt(XRole::sCurFormationIndex));
}

TeamSums GetElementDamagePwrHp(const RoleInfoPtr& viewed, const Msg::Formation& formation) {
    // Has to stay alive through SumTeam, which fetches the stats of the slots through
    // XRole::instance().
    const ViewedPlayer view(viewed);
    return SumTeam(formation);
}

LineUpRelics GetLineUpRelicsData(const Msg::Item& item, const RoleInfoPtr& viewed) {
    const FormationPtr formation = CurrentTeamOf(viewed);
    std::optional<ViewedPlayer> view;
    if (viewed) view.emplace(viewed);

    LineUpRelics lineUp;
    for (const int32_t id : formation->gear_ids()) {
        if (id == 0) continue;
        // Taken before the relic is added, so the size is its place among the filled slots. With
        // slots 5, 0, 8 relic 8 gets 1, while GetLineUpRelicsIndex gives 2 because it counts the
        // empty slot.
        if (viewed && id == item.id()) lineUp.mIndex = static_cast<int>(lineUp.mRelics.size());
        lineUp.mRelics.push_back(XRole::instance()->GetItemAnyway(Msg::EGear, id));
    }
    return lineUp;
}

int GetLineUpRelicsIndex(int32_t id, const RoleInfoPtr& viewed) {
    const int slot = PositionOf(CurrentTeamOf(viewed)->gear_ids(), id);
    if (slot < 0) XDebug::LogError("查找的装备id不在阵容上");
    return slot;
}

int GetRelicsIndex(int32_t id, const ItemList& relics) {
    const int index = PositionOf(relics, id, &Msg::Item::id);
    if (index < 0) XDebug::LogError("查找的装备id不在背包中");
    return index;
}

int GetLineUpCardIndex(const Msg::Item& item, const ItemList& cards) {
    // A result of 0 can mean the first card or no match, so this cannot be used to test whether
    // the card is there.
    return std::max(0, PositionOf(cards, item.id(), &Msg::Item::id));
}

int GetLineUpCardIndex(const Msg::Item& item, std::span<const int32_t> heroIds) {
    return std::max(0, PositionOf(heroIds, item.id()));
}

}  // namespace Obrim::XMainGeneralMethod
