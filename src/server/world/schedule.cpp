/*
 * Works out from the clock and the tables which stock, packs and activities are current and when
 * each gives way to the next. StockEnd and TimedPackEnd round the time up to a boundary counted
 * from zero, so a caller can keep the result as a stamp and compare it later. ActivityAt places a
 * moment within a campaign's repeating cycle, and ActivitiesAt gathers the results for the
 * campaigns that count as activities.
 */
#include "server/world/schedule.h"

#include "data/rules/game_rules.h"
#include "data/x_consts.h"
#include "server/world/lists.h"

namespace Server::Schedule {
namespace {

constexpr int64_t KTimedPackPeriod = 3 * KDay;

// The end is later than now even on a boundary: with a period of 86400, 86399 gives 86400 and
// 86400 gives 172800.
int64_t EndOfPeriod(int64_t now, int64_t period) {
    return (now / period + 1) * period;
}

Msg::BattleActivity State(const Config::campaign::Record& campaign, Msg::TActivityStatus status, int64_t until) {
    Msg::BattleActivity state;
    state.set_campaign_id(campaign.campaign_id());
    state.set_status(status);
    state.set_nexttime(until);
    return state;
}

}  // namespace

int64_t StockEnd(int64_t now) {
    return EndOfPeriod(now, KDay);
}

int64_t TimedPackEnd(int64_t now) {
    return EndOfPeriod(now, KTimedPackPeriod);
}

bool IsBasePack(int32_t chestId) {
    return Contains(XConsts::BASE_PACK_ID, chestId);
}

std::vector<int32_t> TimedPackGroups(const TableSet& tables) {
    std::vector<int32_t> groups;
    for (const ChestRow& chest : tables.Rows<Config::chest>()) {
        const bool isTimed = !IsBasePack(chest->id()) && !Contains(GameRules::KNewbieHeroSingleChest, chest->id());
        // Only a row of tier 1 adds its group, so rows for later tiers do not repeat it.
        if (isTimed && chest->cur_tier() == 1) groups.push_back(chest->group_id());
    }
    return groups;
}

Msg::BattleActivity ActivityAt(const Config::campaign::Record& campaign, int64_t now) {
    const int64_t opensAfter = campaign.waiting_dur();
    const int64_t closesAfter = opensAfter + campaign.opening_dur();
    // Waiting 10, opening 20 and closing 5 make a cycle of 35 that opens at 10 and closes at 30.
    // The cycle is the divisor further down, so one of zero must return before that.
    const int64_t cycle = closesAfter + campaign.closing_dur();
    // Its card counts down all the same, so one that is always open counts to its store's next stock.
    if (!campaign.is_schedule() || cycle <= 0) return State(campaign, Msg::EAS_Opening, StockEnd(now));

    const int64_t start = campaign.schedule_start();
    if (now < start) return State(campaign, Msg::EAS_Waiting, start + opensAfter);
    // With a start of 100 and that cycle of 35, a now of 185 lies in the cycle begun at 170, which
    // is open until 200.
    const int64_t cycleStart = now - (now - start) % cycle;
    // The schedule's end is held against the start of the cycle, so a cycle begun before it still
    // runs its full length. An end of 0 sets no limit.
    if (campaign.schedule_end() > 0 && cycleStart >= campaign.schedule_end()) {
        Msg::BattleActivity over = State(campaign, Msg::EAS_Closing, 0);
        over.set_iscloseforever(true);
        return over;
    }
    if (now < cycleStart + opensAfter) return State(campaign, Msg::EAS_Waiting, cycleStart + opensAfter);
    if (now < cycleStart + closesAfter) return State(campaign, Msg::EAS_Opening, cycleStart + closesAfter);
    // A card has no look for "closing", and the next opening is what a player wants to know.
    return State(campaign, Msg::EAS_Waiting, cycleStart + cycle + opensAfter);
}

Msg::BattleActivities ActivitiesAt(const TableSet& tables, int64_t now) {
    Msg::BattleActivities activities;
    for (const CampaignRow& campaign : tables.Rows<Config::campaign>()) {
        if (GameRules::IsActivity(*campaign)) *activities.add_datas() = ActivityAt(*campaign, now);
    }
    return activities;
}

}  // namespace Server::Schedule
