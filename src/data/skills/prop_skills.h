#pragma once

#include "data/skills/skill_base.h"

// The values are those of the skill table.
enum class TDestPropType : int32_t { EDestProp_None, EDestProp_Damage, EDestProp_DirectDamage, EDestProp_Heal };

// Hurts or heals its targets each round, by shares of the caster's stats at the cast.
class SkillAddProp : public SkillBase {
public:
    void LoadConfig(SkillRow row) override;
    void Apply(SkillUnit& self) const override;

    TDestPropType mDestPropType = TDestPropType::EDestProp_None;

protected:
    void CheckData() const override;

private:
    PropAmounts AmountsFor(SkillUnit& self, const SkillUnit& target, int32_t amount) const;
};

// Adds to the factors of its targets' stats.
class SkillAddScaleHeroProp : public SkillBase {
public:
    void LoadConfig(SkillRow row) override;
    void Apply(SkillUnit& self) const override;
    std::string GetLeaderDesc() const override;
};

// Multiplies the factors of its targets' stats.
class SkillMulScaleHeroProp : public SkillBase {
public:
    void LoadConfig(SkillRow row) override;
    void Apply(SkillUnit& self) const override;
};
