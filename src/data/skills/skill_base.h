#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/skills/skill_cond.h"
#include "data/skills/skill_text.h"
#include "data/skills/skill_unit.h"
#include "messages/msg.pb.h"

// The values are those of the skill table.
enum class TSkillTargetType : int32_t { ETarget_None, ETarget_HeroAndEnemy, ETarget_Ball };
enum class TSkillHeroTargetRange : int32_t {
    ERange_None,
    ERange_Self,
    ERange_AFriend,
    ERange_AEnemy,
    ERange_AllFriends,
    ERange_AllEnemys,
    ERange_All,  // Matches nobody.
};

// A row of the skill table that can describe itself and act on a battle; this base does nothing when it acts.
// SkillFactory makes skills, and they never change afterwards.
class SkillBase : public std::enable_shared_from_this<SkillBase> {
public:
    virtual ~SkillBase() = default;

    virtual void LoadConfig(SkillRow row);

    std::string GetName() const;
    virtual std::string GetDesc() const;
    virtual std::string GetLeaderDesc() const;
    // The heroes of one of a player's teams that this skill favours, in slot order.
    std::vector<Msg::Item> GetRalatedItem(const Msg::RoleInfo& player, int32_t formationIndex) const;

    // The cast: a leader skill at the battle's start, or a tapped battle skill.
    virtual void Apply(SkillUnit& /*self*/) const {}
    // The turn of a buff that carries this skill.
    virtual void Apply_InBuff(SkillUnit& /*self*/) const {}
    // Further moments, which no battle announces.
    virtual void Apply_OnStart(SkillUnit& /*self*/) const {}
    virtual void Apply_OnTurn(SkillUnit& /*self*/) const {}
    virtual void Apply_AtOnce(SkillUnit& /*self*/) const {}

    bool IsCondOK(SkillUnit& self) const;
    // Heroes first, then enemies.
    std::vector<SkillUnit*> GetTargetRange(SkillUnit& self) const;
    bool IsMatchTargetRange(const SkillUnit& self, const SkillUnit& unit) const;

    SkillRow mRecord;
    TSkillTargetType mTargetType = TSkillTargetType::ETarget_None;
    TSkillHeroTargetRange mTargetRange = TSkillHeroTargetRange::ERange_None;
    // Filters on the targets: a tag of 0 and an element of -1 let everybody pass.
    Msg::TTag_HeroType mTagHeroType = Msg::ETag_HeroType_None;
    Msg::TTag_HeroRace mTagHeroRace = Msg::ETag_HeroRace_None;
    int32_t mTargetElement = -1;
    // How long its buffs last; -1 is for ever.
    int32_t mContinueRounds = 1;
    int32_t mMaxEnergy = 0;
    int32_t mCD = 0;
    bool mIsActive = false;
    StatScales mAdditions;
    StatScales mMultipliers;

protected:
    // Logs what looks wrong in the row. It never stops a skill from being made.
    virtual void CheckData() const;
    // Logs "Skill <id> <problem>" unless the row is as expected.
    void Expect(bool holds, std::string_view problem) const;

    SkillText::Values mDict;

private:
    void _LoadBaseConfig();
    bool PassesFilters(const ItemRow& item) const;

    std::vector<std::unique_ptr<SkillCondBase>> mConds;
};

// A skill that has an energy bar and a cool-down, and no effect.
class SkillActiveBase : public SkillBase {};
