/*
 * Turns the saved teams of the player, or of a viewed one, into forms that screens can read
 * without checks. At picks the team, Slots pads its ids to full length, and Card looks up each id;
 * HeroesInRow joins the last two.
 */
#include "screens/main/teams/team_record.h"

#include <algorithm>
#include <array>

#include "framework/math/game_math.h"
#include "framework/text/translator.h"
#include "player/xrole.h"

namespace TeamRecord {

FormationPtr At(int index, const RoleInfoPtr& viewed) {
    const RoleInfoPtr record = viewed ? viewed : XRole::instance()->RoleInfo();
    const auto& teams = record->extend_info().formations();
    // An index out of range, such as -1 or the size itself, gives a new empty team and not null,
    // so callers may dereference the result at once.
    if (index < 0 || index >= teams.size()) return std::make_shared<Msg::Formation>();
    return PartOf(record, teams.Get(index));
}

FormationPtr Current(const RoleInfoPtr& viewed) {
    return At(XRole::sCurFormationIndex, viewed);
}

std::vector<int32_t> Slots(const Msg::Formation& team, Msg::TItemType type) {
    std::vector<int32_t> slots;
    for (const int32_t id : type == Msg::EHero ? team.hero_ids() : team.gear_ids()) {
        slots.push_back(std::max(id, KEmptySlot));
    }
    // Ids 7, -1, 9 become 7, 0, 9, 0, 0, while a sixth id would be cut off.
    slots.resize(KFormationSlots, KEmptySlot);
    return slots;
}

ItemPtr Card(Msg::TItemType type, int32_t id, const RoleInfoPtr& viewed) {
    // Never read by name: it has to live until the lookup below has returned.
    const ViewedPlayer view(viewed);
    return XRole::instance()->GetItemAnyway(type, id);
}

ItemList HeroesInRow(const Msg::Formation& team, const RoleInfoPtr& viewed) {
    // The leader's slot stands in the middle. Ids 11, 0, 13, 14, 15 by slot come out as 11, 14,
    // 15, 13.
    constexpr std::array KSlotsFromLeft{0, 3, KLeaderSlot, 2, 1};
    const std::vector<int32_t> ids = Slots(team, Msg::EHero);
    ItemList heroes;
    for (const int slot : KSlotsFromLeft) {
        if (ids[slot] == KEmptySlot) continue;
        ItemPtr hero = Card(Msg::EHero, ids[slot], viewed);
        // A slot may still name a hero that is no longer owned; there is nothing of it to show.
        if (XRole::_GetStaticItem(hero->static_id())) heroes.push_back(std::move(hero));
    }
    return heroes;
}

std::string PowerLine(int32_t power) {
    return Obrim::Translator::Get("PWR", "PWR") + "  " + GameMath::GetDoubleString(power);
}

}  // namespace TeamRecord
