/*
 * Chains child skills made by the factory and passes every action on to them.
 */
#include "data/skills/skill_combined.h"

#include <fmt/format.h>

#include "data/skills/skill_factory.h"

void SkillCombined::LoadConfig(SkillRow row) {
    SkillBase::LoadConfig(row);
    // An id of 0 or less, or a child that can't be made, leaves no gap in mChilds.
    for (const int32_t id : {row->child1(), row->child2(), row->child3()}) {
        if (SkillPtr child = SkillFactory::Instance().CreateSkillByID(id)) mChilds.push_back(std::move(child));
    }
}

std::string SkillCombined::GetDesc() const {
    std::vector<std::string> descriptions;
    for (const SkillPtr& child : mChilds) descriptions.push_back(child->GetDesc());
    return fmt::format("{}", fmt::join(descriptions, " "));
}

void SkillCombined::Forward(void (SkillBase::*action)(SkillUnit&) const, SkillUnit& self) const {
    if (!IsCondOK(self)) return;
    // The call through the member pointer is still virtual, so each child runs its own override
    // and checks its own condition.
    for (const SkillPtr& child : mChilds) ((*child).*action)(self);
}
