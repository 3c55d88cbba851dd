/*
 * Completes a role record and moves its time-bound parts to the given moment. BringUpToDate first
 * adds the missing lists, then derives the level, which sets the stamina limit, and then handles
 * energies, packs and stock. What is due is decided by comparing stamps in the record with the
 * clock, so no timer has to run between calls.
 */
#include "server/world/upkeep.h"

#include <fmt/format.h>

#include "data/rules/game_rules.h"
#include "data/rules/growth.h"
#include "server/world/inventory.h"
#include "server/world/lists.h"
#include "server/world/schedule.h"

namespace Server {
namespace {

constexpr int64_t KStaminaInterval = 2 * Schedule::KMinute;
constexpr int32_t KActivityEnergyMax = 8;
constexpr int64_t KActivityEnergyInterval = 30 * Schedule::KMinute;
constexpr int32_t KLastCampaignId = GameRules::CampaignIdFromBattleId(GameRules::KNewbieBattleID);

// Lists only grow here, so entries that a record already has keep their places and contents.
void AddMissingLists(Msg::RoleInfo& info) {
    Msg::RoleExtendInfo& extend = *info.mutable_extend_info();
    while (extend.items_ary_size() < Msg::EDBCount) extend.add_items_ary();

    for (int index = extend.formations_size(); index < KTeamCount; ++index) {
        extend.add_formations()->set_name(fmt::format("Team {}", index + 1));
    }
    for (Msg::Formation& team : *extend.mutable_formations()) {
        // Short teams are padded with 0 and longer ones cut, so each place up to KTeamSize can be
        // read by index.
        team.mutable_hero_ids()->Resize(KTeamSize, 0);
        team.mutable_gear_ids()->Resize(KTeamSize, 0);
    }

    auto& campaigns = *info.mutable_campaign_info()->mutable_campaigndatas();
    while (campaigns.size() <= KLastCampaignId) campaigns.Add();
    // A campaign's id is its index. That is why the loop above runs while the size is at most the
    // last id: a last id of 3 needs four entries.
    for (int id = 0; id < campaigns.size(); ++id) campaigns[id].set_id(id);
}

void RefillEnergies(Msg::RoleInfo& info, int64_t now) {
    auto& energies = *info.mutable_extend_info()->mutable_energies();
    // This counts through the enum, so the energy types must stay consecutive from EPVE_Energy to
    // EGearEnergy.
    for (int type = Msg::EPVE_Energy; type <= Msg::EGearEnergy; ++type) {
        const bool isStamina = type == Msg::EPVE_Energy;
        const int32_t max = isStamina ? info.level() + GameRules::KStaminaAboveLevel : KActivityEnergyMax;
        Msg::Energy* energy = FindBy(energies, &Msg::Energy::type, type);
        if (!energy) {
            energy = energies.Add();
            energy->set_type(static_cast<Msg::TItemType>(type));
            // Only a new energy is filled to the top; an existing one keeps its amount, even one
            // above the limit.
            energy->set_cur(max);
        }
        energy->set_max(max);
        energy->set_fillinterval(isStamina ? KStaminaInterval : KActivityEnergyInterval);
        // Refill reads the limit and the interval, so both are set before it.
        Refill(*energy, now);
    }
}

void RenewTimedPacks(const TableSet& tables, Msg::RoleExtendInfo& extend, int64_t now) {
    const int64_t end = Schedule::TimedPackEnd(now);
    for (const int32_t group : Schedule::TimedPackGroups(tables)) {
        Msg::ChestItem* pack = FindBy(*extend.mutable_chestitems(), &Msg::ChestItem::groupid, group);
        if (!pack) pack = extend.add_chestitems();
        // A matching stamp means that the pack belongs to the running period and keeps its tier. A
        // pack just added has the stamp 0 and goes on to be set up.
        if (pack->endtime() == end) continue;
        pack->set_groupid(group);
        pack->set_tier(1);
        // The old end has to be copied before the next line overwrites it.
        pack->set_lastendtime(pack->endtime());
        pack->set_endtime(end);
    }
}

// The stamp of the bought counts is the end of the stock that they were bought from.
void RenewStock(Msg::LimitGoodBuyDatas& bought, int64_t now) {
    // Any other stamp renews the stock, a later one too, so a clock that was set back also clears
    // the counts.
    if (bought.lasttimeoflimitgoodchanged() == Schedule::StockEnd(now)) return;
    bought.set_lasttimeoflimitgoodchanged(Schedule::StockEnd(now));
    bought.clear_datas();
}

}  // namespace

void BringUpToDate(const TableSet& tables, int64_t now, Msg::RoleInfo& info) {
    AddMissingLists(info);
    // Experience decides the level; whatever level was saved is overwritten.
    info.set_level(Growth::CalLevelAndExp(tables, info.exp()).mLevel);
    RefillEnergies(info, now);
    RenewTimedPacks(tables, *info.mutable_extend_info(), now);
    RenewStock(*info.mutable_extend_info()->mutable_goodbuydatas(), now);
}

void Refill(Msg::Energy& energy, int64_t now) {
    // The interval is a divisor below, so it must be above zero.
    const int64_t interval = energy.fillinterval();
    int64_t next = energy.nextfilltime();
    // A countdown longer than its interval is left over from a clock that has been set back.
    if (next == 0 || next > now + interval) next = now + interval;
    if (now >= next && energy.cur() < energy.max()) {
        // With an interval of 120, a next fill at 1000 and a now of 1250, 250 / 120 + 1 gives 3
        // points, and the next fill moves to 1360. Time already waited towards the next point is
        // thus kept.
        const int64_t gained = (now - next) / interval + 1;
        // The sum is capped while it is still 64 bits wide, so a very long absence cannot overflow
        // the narrower amount.
        energy.set_cur(static_cast<int32_t>(std::min<int64_t>(energy.cur() + gained, energy.max())));
        next += gained * interval;
    }
    // A full energy stores 0, which means no countdown; the first call that finds it below its
    // limit starts a whole interval.
    energy.set_nextfilltime(energy.cur() < energy.max() ? next : 0);
}

}  // namespace Server
