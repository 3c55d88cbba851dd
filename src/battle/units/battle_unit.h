#pragma once

#include <cstdint>

#include "battle/units/battle_buffs.h"
#include "data/skills/skill_unit.h"
#include "engine/engine.h"

// What a hit came from: a hero's attack ball, or a skill's buff.
enum class TDamageType { ENone, EMerge, ESkill };

// A fighter, hero card or enemy: its stats, and the buffs through which skills act on it.
class BattleUnit : public Component, public SkillUnit {
public:
    // ---- Stats. A total is the stat with the modifiers of the moment.

    bool IsHero() const override { return false; }
    ItemRow Record() const override { return nullptr; }
    int32_t GetElementType() const final { return mElementType; }
    int32_t GetCurHp() const final { return mCurHP; }
    float GetHpPercent() const override;
    int32_t GetBaseTotalAttack() const final;
    // Of the attack gathered in this round.
    int32_t GetTotalAttack() const;
    int32_t GetTotalMaxHp() const final;
    int32_t GetTotalRecovery() const final;

    // ---- Damage, in three stages: the element's factor, the defence, the loss itself

    virtual void OnDamage(int /*damage*/, int /*attackElementType*/, BattleUnit& /*attacker*/, TDamageType) {}
    virtual void OnDamageAfterElementScale(int /*damage*/, float /*ams_damage*/, TDamageType) {}
    virtual void OnDirectDamage(int /*directDamage*/, TDamageType) {}
    virtual void AddHP(int /*hp*/) {}

    // ---- Buffs

    SkillBattle& Battle() final;
    BattleBuffs& Buffs() { return mBuffs; }
    void AddPropBuff(int32_t rounds, const PropAmounts& amounts) final;
    void AddAddScaleBuff(int32_t rounds, const StatScales& additions) final;
    void AddMulScaleBuff(int32_t rounds, const StatScales& multipliers) final;
    void AddUsingSkillBuff(int32_t rounds, SkillPtr skill) final;

    // The start of the player's turn, and of the attack phase. Overrides call these.
    virtual void OnRound_Start();
    virtual void OnRound();

    // No two units of a run share one.
    const int mUnitId = (*sUnitId)++;
    int mMaxHP = 1;
    int mCurHP = 0;
    int mMaxDef = 0;
    int mBaseAttack = 0;
    int mRec = 0;
    int mCurAttack = 0;
    int mElementType = -1;
    BuffData mBuffData;

private:
    static inline PerRun<int> sUnitId{0};

    BattleBuffs mBuffs{*this};
};

// A unit that is shown as a card.
class CardBase : public BattleUnit {};

// The battle's arithmetic: in single precision, and cut towards zero.
int Scaled(int amount, float factor);
// How full a pool is; 0 for one without a size.
float ShareOf(int amount, int maximum);
// The factor for a merge of that many balls, and for a round of that many combos.
float MergeFactor(int balls);
float ComboFactor(int combos);
