/*
 * Reads the fields that skills share from a table row, and answers who a skill may act on and
 * whether it may act now. LoadConfig has to run before anything else, since the checks, texts and
 * filters read mRecord or values copied from it. Derived classes call it first and then add their
 * own fields. During a battle, IsCondOK gates the action and GetTargetRange narrows both sides to
 * the targets through IsMatchTargetRange and PassesFilters. The same filters pick the favoured
 * heroes of a formation outside battle.
 */
#include "data/skills/skill_base.h"

#include <algorithm>

#include "data/cfg_mgr.h"
#include "data/x_game_const.h"
#include "engine/core/random.h"
#include "framework/debug/xdebug.h"
#include "framework/text/translator.h"

void SkillBase::LoadConfig(SkillRow row) {
    // Comes first because Expect, like everything below, goes through mRecord.
    mRecord = std::move(row);
    mTargetType = static_cast<TSkillTargetType>(mRecord->target_type());
    mTargetRange = static_cast<TSkillHeroTargetRange>(mRecord->target_range());
    mTagHeroRace = static_cast<Msg::TTag_HeroRace>(mRecord->tag_herorace());
    mTagHeroType = static_cast<Msg::TTag_HeroType>(mRecord->tag_herotype());
    mTargetElement = mRecord->target_element();

    Expect(mRecord->round_nums() != 0, "round nums should not be 0");
    // A row with 0 rounds is logged and then treated as 1 round; a negative number such as -1
    // passes unchanged.
    mContinueRounds = mRecord->round_nums() != 0 ? mRecord->round_nums() : 1;
    mIsActive = mRecord->is_active() == 1;
    mMaxEnergy = mRecord->max_energy();
    mCD = mRecord->cd();

    // CheckData is not called from here: a derived class runs it once its own fields are filled,
    // as its override may read them.
    _LoadBaseConfig();
    // A number below 1 means the row has no condition. To ask for a board without certain balls, a
    // row can use "<" with 1, which holds only for a count of 0.
    if (mRecord->cond1_n() >= 1) mConds.push_back(std::make_unique<SkillCond1>(*mRecord));
}

void SkillBase::_LoadBaseConfig() {
    const Config::skill::Record& row = *mRecord;
    mMultipliers = {row.ms_atk(), row.ms_damage(), row.ms_direct_damage(), row.ms_rec(), row.ms_hp(), row.ms_max_hp()};
    mAdditions = {row.as_atk(), row.as_damage(), row.as_direct_damage(), row.as_rec(), row.as_hp(), row.as_max_hp()};
    mDict = {
        {SkillConst::target_element, row.target_element()},
        {SkillConst::ms_atk, row.ms_atk()},
        {SkillConst::ms_damage, row.ms_damage()},
        {SkillConst::ms_direct_damage, row.ms_direct_damage()},
        {SkillConst::ms_rec, row.ms_rec()},
        {SkillConst::ms_hp, row.ms_hp()},
        {SkillConst::ms_max_hp, row.ms_max_hp()},
        {SkillConst::as_atk, row.as_atk()},
        {SkillConst::as_damage, row.as_damage()},
        {SkillConst::as_direct_damage, row.as_direct_damage()},
        {SkillConst::as_rec, row.as_rec()},
        {SkillConst::as_hp, row.as_hp()},
        {SkillConst::as_max_hp, row.as_max_hp()},
        {SkillConst::round_nums, row.round_nums()},
    };
}

// A multiplier that was left out of the row reads 0, and would wipe its stat out.
void SkillBase::CheckData() const {
    // Only the multipliers are tested, since an addition of 0 simply changes nothing.
    for (const auto& [name, value] : mDict) {
        if (name.starts_with("ms_") && value == 0) XDebug::LogErrorFormat("skill {0} {1} err", mRecord->id(), name);
    }
}

void SkillBase::Expect(bool holds, std::string_view problem) const {
    if (!holds) XDebug::LogErrorFormat("Skill {0} {1}", mRecord->id(), problem);
}

std::string SkillBase::GetName() const {
    return LM::Get(mRecord->name());
}

std::string SkillBase::GetDesc() const {
    return mRecord->is_leader() == 1 ? GetLeaderDesc() : SkillText::Fill(LM::Get(mRecord->des()), mDict);
}

std::string SkillBase::GetLeaderDesc() const {
    return LM::Get("SKILL_LEADER_DES");
}

std::vector<Msg::Item> SkillBase::GetRalatedItem(const Msg::RoleInfo& player, int32_t formationIndex) const {
    std::vector<Msg::Item> favoured;
    const Msg::RoleExtendInfo& holdings = player.extend_info();
    // Both the index and the item lists come from the player's data, so they are checked before
    // use; if either falls short, the result is empty.
    if (formationIndex < 0 || formationIndex >= holdings.formations_size()) return favoured;
    if (holdings.items_ary_size() <= Msg::EHero) return favoured;

    const auto& heroes = holdings.items_ary(Msg::EHero).item_ary();
    for (const int32_t id : holdings.formations(formationIndex).hero_ids()) {
        const auto hero = std::ranges::find(heroes, id, &Msg::Item::id);
        // Skips slots whose id is 0 or less and ids that are not among the player's heroes. The
        // iterator may be dereferenced only after this test.
        if (id <= 0 || hero == heroes.end()) continue;
        if (PassesFilters(CfgMgr::GetRecordById<Config::item>(hero->static_id()))) favoured.push_back(*hero);
    }
    return favoured;
}

bool SkillBase::IsCondOK(SkillUnit& self) const {
    // With no conditions all_of is true, so an unconditional skill always acts.
    return std::ranges::all_of(mConds, [&](const auto& condition) { return condition->IsOK(self); });
}

std::vector<SkillUnit*> SkillBase::GetTargetRange(SkillUnit& self) const {
    using enum TSkillHeroTargetRange;
    // Any other target type, balls included, yields no units here.
    if (mTargetType != TSkillTargetType::ETarget_HeroAndEnemy) return {};

    // No range spans both sides, so the matches are all heroes or all enemies.
    SkillBattle& battle = self.Battle();
    std::vector<SkillUnit*> matches = battle.Heroes();
    std::ranges::copy(battle.Enemies(), std::back_inserter(matches));
    // Null entries go first in the test, because the match dereferences the unit.
    std::erase_if(matches, [&](const SkillUnit* unit) { return !unit || !IsMatchTargetRange(self, *unit); });
    // The ranges that want a single unit continue below. Returning early on an empty list also
    // means that no random pick is made from nothing, and that a marked enemy counts only while
    // some enemy matches.
    if (matches.empty() || (mTargetRange != ERange_AFriend && mTargetRange != ERange_AEnemy)) return matches;

    // The player's choice holds even against the filters.
    if (mTargetRange == ERange_AEnemy && self.IsHero() && battle.TappedEnemy()) return {battle.TappedEnemy()};
    return {matches[Engine::Random::Range(0, static_cast<int>(matches.size()))]};
}

bool SkillBase::IsMatchTargetRange(const SkillUnit& self, const SkillUnit& unit) const {
    using enum TSkillHeroTargetRange;
    // Applies to the caster too: a skill aimed at itself finds nobody if the caster is dead or
    // fails the filters.
    if (unit.GetCurHp() < 1 || !PassesFilters(unit.Record())) return false;
    switch (mTargetRange) {
        case ERange_Self: return &unit == &self;
        case ERange_AFriend:
        // Sides are relative to the caster, so for an enemy its friends are the other enemies. The
        // caster itself counts as a friend.
        case ERange_AllFriends: return unit.IsHero() == self.IsHero();
        case ERange_AEnemy:
        case ERange_AllEnemys: return unit.IsHero() != self.IsHero();
        default: return false;
    }
}

bool SkillBase::PassesFilters(const ItemRow& item) const {
    // A unit or item without a table row can't be matched against tags, so it fails even when no
    // filter is set.
    if (!item) return false;
    if (mTagHeroRace != Msg::ETag_HeroRace_None && mTagHeroRace != item->tag_herorace()) return false;
    if (mTagHeroType != Msg::ETag_HeroType_None && mTagHeroType != item->tag_herotype()) return false;
    return mTargetElement == XGameConst::KAnyElement || mTargetElement == item->element_type();
}
