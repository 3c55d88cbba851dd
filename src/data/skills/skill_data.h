#pragma once

#include <vector>

#include "data/skills/skill_base.h"

// The skills of one card. Any of them may be none.
class SkillData {
public:
    // Only the first call counts.
    void Init(const ItemRow& item);

    // For trying skills out: walks through the table's battle skills, giving the card the next one or describing it in
    // the log.
    void SetNextTestActiveSkill();
    static void PredictNextTestActiveSkill();

    SkillPtr mLeaderSkill;
    SkillPtr mActiveSkill;
    // No battle applies these.
    std::vector<SkillPtr> mPassiveSkills;

private:
    bool _inited = false;
};
