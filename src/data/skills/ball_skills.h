#pragma once

#include "data/skills/skill_base.h"

// What the two ball skills share. The cast only puts a buff on the caster; that buff changes balls each round in which
// the condition holds.
class BallSkill : public SkillBase {
public:
    void LoadConfig(SkillRow row) override;
    void Apply(SkillUnit& self) const override;
    void Apply_InBuff(SkillUnit& self) const override;

protected:
    void CheckData() const override;

private:
    virtual void CheckDestination() const = 0;
    virtual void ChangeBalls(SkillBattle& battle, int32_t count) const = 0;
};

// Gives balls another colour.
class SkillChangeBall : public BallSkill {
private:
    void CheckDestination() const override;
    void ChangeBalls(SkillBattle& battle, int32_t count) const override;
};

// Raises balls to a level, and may colour them too.
class SkillUpgradeBall : public BallSkill {
public:
    void LoadConfig(SkillRow row) override;

private:
    void CheckDestination() const override;
    void ChangeBalls(SkillBattle& battle, int32_t count) const override;
};
