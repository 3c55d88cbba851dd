#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/rows.h"

// All that a skill knows of a battle. The battle implements the two classes below; skills keep no pointer to either
// beyond a call.

class SkillBase;
class SkillUnit;

// Skills hold no state of their own, so a card and its running buffs share them.
using SkillPtr = std::shared_ptr<const SkillBase>;

// One number for each stat that a buff can scale: six additions or six multipliers.
struct StatScales {
    float mAtk = 0;
    float mDamage = 0;
    float mDirectDamage = 0;
    float mRec = 0;
    float mHp = 0;
    float mMaxHp = 0;
};

// What a property buff does to its bearer each round. Damage already includes the element's factor.
struct PropAmounts {
    int32_t mDamage = 0;
    int32_t mDirectDamage = 0;
    int32_t mHeal = 0;
};

// The two sides and the board.
class SkillBattle {
public:
    // In row order and in slot order. Dead units may be among them.
    virtual std::vector<SkillUnit*> Heroes() = 0;
    virtual std::vector<SkillUnit*> Enemies() = 0;
    // The enemy that the player has marked, while its object is shown; else none.
    virtual SkillUnit* TappedEnemy() = 0;

    virtual float GetElementScale(int32_t attacker, int32_t defender) const = 0;

    // Types are Msg::TElement values. As a source -1 is any type, as a destination a random one.
    virtual int32_t GetBallNums(int32_t type, int32_t minLevel) const = 0;
    virtual void ChangeBallType(int32_t source, int32_t destination, int32_t count) = 0;
    virtual void ChangeBallLevel(int32_t source, int32_t destination, int32_t level, int32_t count) = 0;

protected:
    ~SkillBattle() = default;
};

// A hero card or an enemy, as caster or as target.
class SkillUnit {
public:
    virtual SkillBattle& Battle() = 0;

    virtual bool IsHero() const = 0;
    virtual ItemRow Record() const = 0;
    virtual int32_t GetElementType() const = 0;
    virtual int32_t GetCurHp() const = 0;
    virtual float GetHpPercent() const = 0;
    // With the modifiers of the moment.
    virtual int32_t GetBaseTotalAttack() const = 0;
    virtual int32_t GetTotalMaxHp() const = 0;
    virtual int32_t GetTotalRecovery() const = 0;

    // Each adds one kind of buff, for that many rounds; -1 is for ever.
    virtual void AddPropBuff(int32_t rounds, const PropAmounts& amounts) = 0;
    virtual void AddAddScaleBuff(int32_t rounds, const StatScales& additions) = 0;
    virtual void AddMulScaleBuff(int32_t rounds, const StatScales& multipliers) = 0;
    // The buff calls the skill's Apply_InBuff with this unit: at once, and at each later round's start.
    virtual void AddUsingSkillBuff(int32_t rounds, SkillPtr skill) = 0;

protected:
    ~SkillUnit() = default;
};
