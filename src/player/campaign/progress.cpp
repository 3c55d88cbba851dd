/*
 * Works out how far the player has come in each campaign and which campaign activities to list,
 * from the player's record and the config tables. Stars are kept as level rows inside campaign
 * entries: SetBattleStar writes them, the getters look one up or add them, and the last row counts
 * as the latest level passed. The next level comes from joining that row with the campaign's
 * config row. For activities, the record's list is filtered, thinned for the exclusive types and
 * sorted by config value. HandleBattleActivity overwrites a held activity, so a later listing
 * starts from the new data.
 */
#include <algorithm>
#include <array>

#include "data/cfg_mgr.h"
#include "data/rules/game_rules.h"
#include "data/rules/safe_numbers.h"
#include "framework/debug/xdebug.h"
#include "player/xrole.h"

namespace {

// Of each of these kinds of activity only one is listed at a time.
constexpr std::array KExclusiveTypes{Msg::ECampaignType_EDailyDungeon, Msg::ECampaignType_EGear};

struct ListedActivity {
    // Points into the record's own list, so an entry must not outlive a change to that list.
    // GetShowCampainIds drops its entries before it returns.
    const Msg::BattleActivity* mActivity;
    CampaignRow mCampaign;

    bool IsOpen() const { return mActivity->status() == Msg::EAS_Opening; }
};

// Keeps the first open activity of the type, or else the one that comes next.
void KeepOneOfType(std::vector<ListedActivity>& activities, Msg::TCampaignType type) {
    const auto isOfType = [type](const ListedActivity& entry) { return entry.mCampaign->campaign_type() == type; };
    const Msg::BattleActivity* chosen = nullptr;
    for (const ListedActivity& entry : activities) {
        if (!isOfType(entry)) continue;
        // An open activity wins over whatever was chosen before. Among closed ones the smallest
        // nexttime wins, and a tie keeps the earlier: with closed ones at 500 and 300 the second
        // is chosen, unless an open one follows.
        if (entry.IsOpen() || !chosen || entry.mActivity->nexttime() < chosen->nexttime()) chosen = entry.mActivity;
        if (entry.IsOpen()) break;
    }
    // Compares by address, so two activities of the same campaign still count as different ones.
    // If none is of this type, nothing is erased.
    std::erase_if(activities,
                  [&](const ListedActivity& entry) { return isOfType(entry) && entry.mActivity != chosen; });
}

template <class Condition>
int32_t SumStars(const Msg::CampaignInfo& info, int32_t campaignId, Condition counts) {
    // The sum is made in 64 bits and narrowed once at the end, so adding many rows cannot overflow
    // on the way.
    int64_t stars = 0;
    for (const Msg::CampaignData& campaign : info.campaigndatas()) {
        if (campaign.id() != campaignId) continue;
        for (const Msg::LevelData& level : campaign.leveldatas()) stars += counts(level.battleid()) ? level.star() : 0;
    }
    return Saturate(stars);
}

// A campaign's entry stands at the position of its id.
bool HasEntry(const Msg::CampaignInfo& info, int32_t campaignId) {
    return campaignId >= 0 && campaignId < info.campaigndatas_size();
}

}  // namespace

// An id outside the list gives a blank campaign instead of null, so callers can read its levels
// without a check and find none.
std::shared_ptr<const Msg::CampaignData> XRole::CampaignData(int32_t id) const {
    if (!HasEntry(Record()->campaign_info(), id)) return std::make_shared<Msg::CampaignData>();
    return Record().Hold(Record()->campaign_info().campaigndatas(id));
}

int32_t XRole::GetBattleStar(int32_t battleId) const {
    const auto campaign = CampaignData(GameRules::CampaignIdFromBattleId(battleId));
    const int index = IndexOf(campaign->leveldatas(), &Msg::LevelData::battleid, battleId);
    return index < 0 ? 0 : campaign->leveldatas(index).star();
}

// Keeps the best result: 3 stars followed by 2 leaves 3. A campaign without an entry is logged and
// nothing is stored.
void XRole::SetBattleStar(int32_t battleId, int32_t star) {
    const int32_t campaignId = GameRules::CampaignIdFromBattleId(battleId);
    if (!HasEntry(Record()->campaign_info(), campaignId)) {
        return XDebug::LogErrorFormat("The record has no campaign {0}", campaignId);
    }
    auto& levels = *Record()->mutable_campaign_info()->mutable_campaigndatas(campaignId)->mutable_leveldatas();
    const int index = IndexOf(levels, &Msg::LevelData::battleid, battleId);
    // A level seen for the first time goes to the end of the list, and GetPassedLevelInfo reads
    // that end. Replaying an old level reuses its row and so does not move the player's progress
    // back.
    Msg::LevelData& level = index < 0 ? *levels.Add() : levels[index];
    level.set_battleid(battleId);
    level.set_star(std::max(level.star(), star));
}

int32_t XRole::GetBattleStarAll(int32_t campaignId) const {
    return SumStars(Record()->campaign_info(), campaignId, [](int32_t) { return true; });
}

int32_t XRole::GetHaveStarOfSection(int32_t campaignId, int32_t sectionId) const {
    return SumStars(Record()->campaign_info(), campaignId,
                    [sectionId](int32_t battleId) { return GameRules::SectionIdFromBattleId(battleId) == sectionId; });
}

LevelInfo XRole::GetPassedLevelInfo(int32_t campaignId) const {
    const auto campaign = CampaignData(campaignId);
    if (campaign->leveldatas().empty()) return {};
    // The last row is taken, not the highest battle id, so the order of the rows matters.
    const int32_t battleId = campaign->leveldatas().rbegin()->battleid();
    return {GameRules::SectionIdFromBattleId(battleId), GameRules::LevelIdFromBattleId(battleId), battleId};
}

// With level_nums of 5 and 8, passing 1-3 gives 1-4, passing 1-5 gives 2-1, and passing 2-8 gives
// 2-8 again because there is no third section. Without a config row the passed level comes back as
// it is.
LevelInfo XRole::GetNextLevelInfo(int32_t campaignId) const {
    const LevelInfo passed = GetPassedLevelInfo(campaignId);
    const CampaignRow campaign = GetCampaignRecordByID(campaignId);
    if (!campaign) return passed;

    LevelInfo next{.mSection = 1, .mLevel = 1};
    if (passed != LevelInfo{}) {
        // Sections count from 1 but level_nums from 0, hence the minus one.
        const bool isSectionDone = passed.mLevel >= EntryOr(campaign->level_nums(), passed.mSection - 1, "level_nums");
        next.mSection = isSectionDone ? passed.mSection + 1 : passed.mSection;
        next.mLevel = isSectionDone ? 1 : passed.mLevel + 1;
    }
    next.mBattleId = GameRules::BattleId(campaignId, next.mSection, next.mLevel);
    // After the last section the passed level is returned, so a caller can tell the end by getting
    // the same level twice.
    return next.mSection > campaign->section_ids_size() ? passed : next;
}

CampaignRow XRole::GetCampaignRecordByID(int32_t id) {
    return CfgMgr::GetRecordByCampaignId(id);
}

BattleRow XRole::GetBattleRecord(int32_t battleId) {
    return CfgMgr::GetRecordById<Config::battle>(battleId);
}

int32_t XRole::GetCampaignMaxSectionByCampaignID(int32_t id) {
    const CampaignRow campaign = GetCampaignRecordByID(id);
    return campaign ? campaign->section_ids_size() : 0;
}

int32_t XRole::GetSectionMaxLevel(int32_t campaignId, int32_t sectionIndex) {
    const CampaignRow campaign = GetCampaignRecordByID(campaignId);
    if (!campaign) return 0;
    // Here the section counts from 0, unlike mSection. An index past the end takes the last
    // section: 4 in a list of two reads position 1.
    return EntryOr(campaign->level_nums(), std::min(sectionIndex, campaign->level_nums_size() - 1), "level_nums");
}

// ---- Activities

ActivityPtr XRole::CampaignActiveData(int32_t campaignId) const {
    return Record().Find(Record()->battle_activities().datas(), &Msg::BattleActivity::campaign_id, campaignId);
}

// Both campaigns must have a row.
std::strong_ordering XRole::_CompareCampainIdBySortValue(int32_t firstId, int32_t secondId) {
    return GetCampaignRecordByID(firstId)->sort_val() <=> GetCampaignRecordByID(secondId)->sort_val();
}

// Leaves out activities without a config row, those above the player's level, those closed for
// good and the newbie campaigns. The check for the row also meets the precondition of
// _CompareCampainIdBySortValue below.
std::vector<int32_t> XRole::GetShowCampainIds() const {
    std::vector<ListedActivity> activities;
    for (const Msg::BattleActivity& activity : Record()->battle_activities().datas()) {
        const CampaignRow campaign = GetCampaignRecordByID(activity.campaign_id());
        if (!campaign || Record()->level() < campaign->show_level() || activity.iscloseforever()) continue;
        if (campaign->campaign_type() != Msg::ECampaignType_ENewbie) activities.push_back({&activity, campaign});
    }
    for (const Msg::TCampaignType type : KExclusiveTypes) KeepOneOfType(activities, type);

    std::vector<int32_t> ids;
    for (const ListedActivity& entry : activities) {
        const int32_t id = entry.mActivity->campaign_id();
        // Other types may hold several activities of one campaign, but the result names each
        // campaign once, at its first place.
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
    // The stable sort leaves campaigns with equal sort values in the order of the record.
    std::ranges::stable_sort(
        ids, [](int32_t first, int32_t second) { return std::is_lt(_CompareCampainIdBySortValue(first, second)); });
    return ids;
}

void XRole::HandleBattleActivity(const Msg::BattleActivity& push) {
    // A push for a campaign that the record does not hold is not added, yet the notification goes
    // out in both cases. The copy comes first, so a listener finds the new data.
    if (const ActivityPtr held = CampaignActiveData(push.campaign_id())) *held = push;
    Post(NotificationMsg::BattleActivity, EventOneInt(push.campaign_id()));
}
