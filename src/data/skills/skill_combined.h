#pragma once

#include "data/skills/skill_base.h"

// Up to three other skills, cast in order when its own condition holds. Each picks its own targets.
class SkillCombined : public SkillBase {
public:
    void LoadConfig(SkillRow row) override;
    std::string GetDesc() const override;

    void Apply(SkillUnit& self) const override { Forward(&SkillBase::Apply, self); }
    void Apply_InBuff(SkillUnit& self) const override { Forward(&SkillBase::Apply_InBuff, self); }
    void Apply_OnStart(SkillUnit& self) const override { Forward(&SkillBase::Apply_OnStart, self); }
    void Apply_OnTurn(SkillUnit& self) const override { Forward(&SkillBase::Apply_OnTurn, self); }
    void Apply_AtOnce(SkillUnit& self) const override { Forward(&SkillBase::Apply_AtOnce, self); }

private:
    void Forward(void (SkillBase::*action)(SkillUnit&) const, SkillUnit& self) const;

    std::vector<SkillPtr> mChilds;
};
