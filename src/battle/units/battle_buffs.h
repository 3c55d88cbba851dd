#pragma once

#include <memory>
#include <vector>

#include "data/skills/skill_unit.h"

class BattleUnit;

// A unit's modifiers. They are neutral from the start of a turn, and hold the sum and the product of its scale buffs
// from the attack phase on.
struct BuffData {
    void Init() { *this = {}; }

    // The factor on each stat.
    float ams_atk() const { return Factor(&StatScales::mAtk); }
    float ams_damage() const { return Factor(&StatScales::mDamage); }
    float ams_direct_damage() const { return Factor(&StatScales::mDirectDamage); }
    float ams_rec() const { return Factor(&StatScales::mRec); }
    float ams_hp() const { return Factor(&StatScales::mHp); }
    float ams_max_hp() const { return Factor(&StatScales::mMaxHp); }

    StatScales mAdditions;
    StatScales mMultipliers{1, 1, 1, 1, 1, 1};

private:
    float Factor(float StatScales::*stat) const { return (1 + mAdditions.*stat) * mMultipliers.*stat; }
};

// Something that acts on a unit for a number of rounds: at their starts, or in their attack phases.
class BattleBuff {
public:
    static constexpr int KForever = -1;

    virtual ~BattleBuff() = default;

    void OnRound_Start(BattleUnit& unit);
    // True when the buff has run out instead.
    bool OnRound(BuffData& data);

    // Such a buff also acts at the moment it is added, which counts as its first round.
    const bool mExcute_AtRoundStart;

protected:
    BattleBuff(int rounds, bool actsAtRoundStart) : mExcute_AtRoundStart(actsAtRoundStart), maxRoundNums(rounds) {}

private:
    virtual void DoRoundEffect(BuffData&) {}
    virtual void DoRoundEffect_Start(BattleUnit&) {}
    bool Lasts(int round) const { return maxRoundNums == KForever || round <= maxRoundNums; }

    int maxRoundNums;
    int curRoundNums = 0;
    int curRoundStartNums = 0;
};

// Hurts or heals its bearer.
class BuffAddProp final : public BattleBuff {
public:
    BuffAddProp(int rounds, const PropAmounts& amounts) : BattleBuff(rounds, true), mAmounts(amounts) {}

private:
    void DoRoundEffect_Start(BattleUnit& unit) override;

    PropAmounts mAmounts;
};

class BuffAddScaleProp final : public BattleBuff {
public:
    BuffAddScaleProp(int rounds, const StatScales& additions) : BattleBuff(rounds, false), mAdditions(additions) {}

private:
    void DoRoundEffect(BuffData& data) override;

    StatScales mAdditions;
};

class BuffMulScaleProp final : public BattleBuff {
public:
    BuffMulScaleProp(int rounds, const StatScales& multipliers)
        : BattleBuff(rounds, false), mMultipliers(multipliers) {}

private:
    void DoRoundEffect(BuffData& data) override;

    StatScales mMultipliers;
};

// Lets a skill act again.
class BuffUsingSkill final : public BattleBuff {
public:
    BuffUsingSkill(int rounds, SkillPtr skill) : BattleBuff(rounds, true), mSkill(std::move(skill)) {}

private:
    void DoRoundEffect_Start(BattleUnit& unit) override;

    SkillPtr mSkill;
};

// The buffs of one unit, which owns this list, in the order of their coming.
class BattleBuffs {
public:
    explicit BattleBuffs(BattleUnit& unit) : mUnit(unit) {}

    void AddBuff(std::unique_ptr<BattleBuff> buff);
    void Clear() { mBuffs.clear(); }

    void OnRound_Start();
    // Drops the buffs that have run out.
    void OnRound(BuffData& data);

private:
    BattleUnit& mUnit;
    std::vector<std::unique_ptr<BattleBuff>> mBuffs;
};

// Scales on a whole side.
struct BuffGlobal {
    void Init() { *this = {}; }

    float atkScaleDeltaFriend = 0;
    float hpScaleDeltaFriend = 0;
    float recScaleDeltaFriend = 0;
    float atkScaleDeltaEnemy = 0;
    float hpScaleDeltaEnemy = 0;
    float recScaleDeltaEnemy = 0;
};
