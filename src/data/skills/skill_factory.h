#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "data/skills/skill_base.h"

// Makes skills from rows. A row's class_name picks the class, whatever its case.
class SkillFactory {
public:
    using Creator = std::function<std::shared_ptr<SkillBase>()>;

    static SkillFactory& Instance();

    void Regist(std::string_view className, Creator creator);

    // None, with an error in the log, for an unknown class and for a row that turns up among its own descendants.
    SkillPtr CreateSkill(const SkillRow& row);
    // None also for an id without a row; an id of 0 or less means no skill and is no error.
    SkillPtr CreateSkillByID(int32_t skillID);

private:
    void Init();

    std::map<std::string, Creator> mCreateFuncs;
    // The skill being loaded and its ancestors.
    std::set<int32_t> mLoadingIds;
};
