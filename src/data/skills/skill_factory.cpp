/*
 * Maps class names to creators and turns table rows into loaded skills. Instance registers the
 * classes on first use, and CreateSkill then looks up the creator, makes an empty skill and loads
 * it. Loading a SkillCombined calls back into this factory for its children, so CreateSkill must
 * cope with being re-entered.
 */
#include "data/skills/skill_factory.h"

#include <optional>

#include "data/cfg_mgr.h"
#include "data/skills/ball_skills.h"
#include "data/skills/prop_skills.h"
#include "data/skills/skill_combined.h"
#include "engine/core/per_run.h"
#include "framework/debug/xdebug.h"
#include "framework/text/format.h"

namespace {

template <class Skill>
std::shared_ptr<SkillBase> NewSkill() {
    return std::make_shared<Skill>();
}

}  // namespace

SkillFactory& SkillFactory::Instance() {
    static Engine::PerRun<std::optional<SkillFactory>> sInstance;
    if (!sInstance->has_value()) sInstance->emplace().Init();
    return **sInstance;
}

void SkillFactory::Init() {
    Regist("SkillBase", NewSkill<SkillBase>);
    Regist("SkillActiveBase", NewSkill<SkillActiveBase>);
    Regist("SkillAddScaleHeroProp", NewSkill<SkillAddScaleHeroProp>);
    Regist("SkillMulScaleHeroProp", NewSkill<SkillMulScaleHeroProp>);
    Regist("SkillAddProp", NewSkill<SkillAddProp>);
    Regist("SkillChangeBall", NewSkill<SkillChangeBall>);
    Regist("SkillUpgradeBall", NewSkill<SkillUpgradeBall>);
    Regist("SkillCombined", NewSkill<SkillCombined>);
}

void SkillFactory::Regist(std::string_view className, Creator creator) {
    const std::string key = ToLower(className);
    // A repeated name is logged, yet the later creator replaces the earlier one.
    if (!mCreateFuncs.insert_or_assign(key, std::move(creator)).second) XDebug::LogError("repeat " + key);
}

SkillPtr SkillFactory::CreateSkill(const SkillRow& row) {
    if (!row) return nullptr;
    const auto creator = mCreateFuncs.find(ToLower(row->class_name()));
    if (creator == mCreateFuncs.end()) {
        XDebug::LogErrorFormat("CreateSkill failed id:{0} name:{1} class:{2}", row->id(), row->name(),
                               row->class_name());
        return nullptr;
    }
    // If row 5 has child 7 and row 7 has child 5, the inner request for 5 finds its id here and
    // gets none, which ends the recursion.
    if (!mLoadingIds.insert(row->id()).second) {
        XDebug::LogErrorFormat("Skill {0} is its own descendant", row->id());
        return nullptr;
    }
    const std::shared_ptr<SkillBase> skill = creator->second();
    skill->LoadConfig(row);
    // Removed once loaded, so the same skill can be made again, for instance twice as a sibling.
    mLoadingIds.erase(row->id());
    return skill;
}

SkillPtr SkillFactory::CreateSkillByID(int32_t skillID) {
    return skillID > 0 ? CreateSkill(CfgMgr::GetRecordById<Config::skill>(skillID)) : nullptr;
}
