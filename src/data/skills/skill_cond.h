#pragma once

#include <cstdint>
#include <string>

#include "data/skills/skill_unit.h"

// Something that must hold at the moment a skill acts.
class SkillCondBase {
public:
    virtual ~SkillCondBase() = default;
    virtual bool IsOK(SkillUnit& /*self*/) const { return false; }
};

// Compares the number of certain balls on the board with the row's number.
class SkillCond1 : public SkillCondBase {
public:
    explicit SkillCond1(const Config::skill::Record& row)
        : cond1_sign(row.cond1_sign()),
          cond1_n(row.cond1_n()),
          cond1_type(row.cond1_type()),
          cond1_level(row.cond1_level()) {}

    bool IsOK(SkillUnit& self) const override {
        const int32_t count = self.Battle().GetBallNums(cond1_type, cond1_level);
        if (cond1_sign == ">") return count > cond1_n;
        if (cond1_sign == "<") return count < cond1_n;
        return count == cond1_n;
    }

private:
    std::string cond1_sign;
    int32_t cond1_n;
    int32_t cond1_type;
    int32_t cond1_level;
};
