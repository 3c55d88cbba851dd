/*
 * Starts and ends campaign battles and adds up the strength of the squad that fights them.
 * Starting one records the supporter and clears the old battle info; GetBattleInfo then builds the
 * squad on first use and caches it. Ending one applies the answer to the player's record, items
 * and stars, and hands Request a last action that dismisses supporter and squad. The supporter
 * list and its cool-downs are kept here as well.
 */
#include "data/rules/safe_numbers.h"
#include "data/x_game_config.h"
#include "framework/text/translator.h"
#include "player/request.h"
#include "ui/effects/animation_effect.h"

namespace {

// Makes a temporary hero from the supporter's brief, with the head id serving as both ids, so that
// its stats come from the same GetDynamicData as other items.
ItemDynamicDataPtr StatsOfSupporter(const Msg::RoleBriefInfo& supporter) {
    const auto hero = std::make_shared<Msg::Item>();
    hero->set_type(Msg::EHero);
    hero->set_id(supporter.headid());
    hero->set_static_id(supporter.headid());
    hero->set_powerup_level(supporter.headlv());
    hero->set_awaken_level(supporter.headawakenlv());
    return XRole::GetDynamicData(hero);
}

}  // namespace

bool XRole::IsNewbieBattle() const {
    return Record()->passedfirstbattle() == 0;
}

bool XRole::IsFirstSomeBattle() const {
    // Stays true on replays until the battle has all its stars.
    return XGameConfig::IsOpeningBattle(mCurBattleID) && GetBattleStar(mCurBattleID) < XGameConfig::KStarsPerBattle;
}

std::shared_ptr<BattleFormationInfo> XRole::GetBattleInfo() {
    // Callers share one object. A change of formation or gear does not show in it until the cache
    // has been cleared.
    if (mBattleInfoCache) return mBattleInfoCache;
    mBattleInfoCache = std::make_shared<BattleFormationInfo>();
    BattleFormationInfo& squad = *mBattleInfoCache;

    squad.formation = GetFormation(sCurFormationIndex);
    if (!squad.formation) squad.formation = std::make_shared<Msg::Formation>();
    squad.heroItems = GetSlotStats(Msg::EHero, squad.formation->hero_ids());
    const std::vector<ItemDynamicDataPtr> relics = GetSlotStats(Msg::EGear, squad.formation->gear_ids());

    for (const ItemDynamicDataPtr& hero : squad.heroItems) {
        for (const ItemDynamicDataPtr& relic : relics) {
            // Every relic strengthens every hero, and does so before the totals are taken. Heroes
            // with 100 and 80 attack and one relic of 10 become 110 and 90, so teamAtk is 200.
            AddSaturated(hero->mAttack, relic->mAttack);
            AddSaturated(hero->mHp, relic->mHp);
            AddSaturated(hero->mRecovery, relic->mRecovery);
        }
        AddSaturated(squad.teamAtk, hero->mAttack);
        AddSaturated(squad.teamDef, hero->mHp);
        AddSaturated(squad.teamCarTotalStar, hero->mRecord ? hero->mRecord->cur_star() : 0);
        ++squad.teamCardNums;
    }

    if (mLastSupportBrief && mLastSupportBrief->headid() > 0) {
        // Added after the loop, so the ally gets no relic bonus and is left out of the team
        // totals. With four heroes, heroItems then holds five entries while teamCardNums stays 4.
        const ItemDynamicDataPtr ally = squad.heroItems.emplace_back(StatsOfSupporter(*mLastSupportBrief));
        squad.allyAtk = ally->mAttack;
        squad.allyDef = ally->mHp;
    }
    return mBattleInfoCache;
}

void XRole::ReqStartBattle(int32_t battleId, int64_t supporterId, Reply<Msg::StartBattleA> reply,
                           BriefInfoPtr supporterBrief) {
    StartTask(IE_ReqStartBattle(battleId, supporterId, std::move(reply), std::move(supporterBrief)));
}

Task XRole::IE_ReqStartBattle(int32_t battleId, int64_t supporterId, Reply<Msg::StartBattleA> reply,
                              BriefInfoPtr supporterBrief) {
    // This is a plain function that returns a task, so the supporter is set and the old squad
    // cleared during the call itself, before the task is awaited.
    mLastSupportBrief = std::move(supporterBrief);
    // A battle that was quit sent no end, so its squad is still there.
    ClearBattleInfo();

    Msg::StartBattleR request;
    request.set_battleid(battleId);
    request.set_supportroleid(supporterId);
    const auto apply = [this](const Msg::StartBattleA& answer) {
        if (answer.has_energy()) SetEnergy(answer.energy());
    };
    return Request(request, std::move(reply), {.mApply = apply});
}

void XRole::ReqEndBattle(const Msg::EndBattleR& request, Reply<Msg::EndBattleA> reply) {
    StartTask(IE_ReqEndBattle(request, std::move(reply)));
}

Task XRole::IE_ReqEndBattle(const Msg::EndBattleR& request, Reply<Msg::EndBattleA> reply) {
    const auto keepResult = [this](const Msg::EndBattleA& answer) {
        // Stored before the stamp, so that whoever reacts to EndBattle finds the new result.
        mEndBattleA = CopyOf(answer);
        Stamp(NotificationMsg::EndBattle);
    };
    const auto dismissSquad = [this] {
        mLastSupportBrief = nullptr;
        ClearBattleInfo();
    };
    // The battle id is bound by value from the request, so applying the answer does not depend on
    // the caller's request still being there.
    const auto apply = std::bind_front(&XRole::ApplyBattleEnd, this, request.battleid());
    return Request(request, std::move(reply), {.mApply = apply, .mAfterReply = keepResult, .mFinally = dismissSquad});
}

// Won or lost, the battle counts for the guide.
void XRole::ApplyBattleEnd(int32_t battleId, const Msg::EndBattleA& answer) {
    if (battleId == XGameConfig::KNewbieBattleID) {
        // This is what turns IsNewbieBattle false.
        Record()->set_passedfirstbattle(1);
    } else {
        SetGuideBitDone(Msg::EGuide_StartCampaign);
    }
    AddItems(answer.awarditems());
    // An answer without stars leaves the stored ones as they are, so a lost replay does not wipe
    // an earlier result.
    if (answer.starnums() > 0) SetBattleStar(battleId, answer.starnums());
    if (answer.levelup() != 0) AnimationEffect::ShowTips(Obrim::Translator::Get("LEVEL_UP", "Role Level Up"));
}

// ---- Supporters

std::optional<int64_t> XRole::NextSupportTime(int64_t roleId) const {
    std::optional<int64_t> time;
    for (const Msg::SupportedItem& coolDown : mSupportedItemArry) {
        // The last match wins: entries of 100 and then 200 for one role give 200. A role without
        // an entry gives none.
        if (coolDown.roleid() == roleId) time = coolDown.nextsupporttime();
    }
    return time;
}

void XRole::ReqSupporterList(Reply<Msg::SupporterListA> reply) {
    StartTask(IE_ReqSupporterList(std::move(reply)));
}

Task XRole::IE_ReqSupporterList(Reply<Msg::SupporterListA> reply) {
    // The copy replaces the previous list as a whole; nothing is merged.
    const auto keep = [this](const Msg::SupporterListA& answer) { mSupporterList = CopyOf(answer); };
    return Request(Msg::SupporterListR(), std::move(reply), {.mOnAnyAnswer = keep});
}

void XRole::NotifyThankSupporterN(int64_t supporterId) {
    Msg::ThankSupporterN thanks;
    thanks.set_supporterid(supporterId);
    // Goes out through Send instead of Request, so no reply is passed along.
    Send(thanks);
}
