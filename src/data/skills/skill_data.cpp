/*
 * Builds a card's skills from its item row through SkillFactory, and steps through the skill table
 * to try out active skills. The position of that walk, sTestIndex, is shared by all cards, and
 * only SetNextTestActiveSkill moves it; predicting leaves it in place.
 */
#include "data/skills/skill_data.h"

#include <optional>
#include <utility>

#include "data/cfg_mgr.h"
#include "data/skills/skill_factory.h"
#include "engine/core/per_run.h"
#include "framework/debug/xdebug.h"

namespace {

constexpr size_t KFirstTestIndex = 756;
Engine::PerRun<size_t> sTestIndex{KFirstTestIndex};

struct TestSkill {
    size_t mIndex;
    SkillRow mRow;
};

// The walk starts again at the table's top once it has passed the end.
std::optional<TestSkill> NextTestSkill() {
    const std::vector<SkillRow> rows = CfgMgr::Tables().Rows<Config::skill>();
    for (size_t step = 0; step < rows.size(); ++step) {
        // The remainder keeps any start inside the table: with 500 rows, 756 begins at 256. Each
        // row is looked at once at most, so a table without a fitting row ends the search.
        const size_t index = (*sTestIndex + step) % rows.size();
        const SkillRow& row = rows[index];
        if (row->is_active() == 1 && row->is_full_skill() == 1 && row->class_name() != "0")
            return TestSkill{index, row};
    }
    return std::nullopt;
}

}  // namespace

void SkillData::Init(const ItemRow& item) {
    // The flag is set before the item is checked, so a null item also uses up the only call and
    // leaves the card without skills.
    if (std::exchange(_inited, true)) return;
    if (!item) {
        XDebug::LogError("item is null when create SkillData");
        return;
    }
    SkillFactory& factory = SkillFactory::Instance();
    mLeaderSkill = factory.CreateSkillByID(item->lead_skill_id());
    mActiveSkill = factory.CreateSkillByID(item->battle_skill_id());
    for (const int32_t id : item->ps_skill_ids()) {
        if (SkillPtr skill = factory.CreateSkillByID(id)) mPassiveSkills.push_back(std::move(skill));
    }
}

void SkillData::SetNextTestActiveSkill() {
    const std::optional<TestSkill> next = NextTestSkill();
    if (!next) return;
    XDebug::LogFormat("----SetNextTestActiveSkill index{0},SkillID:{1}", next->mIndex, next->mRow->id());
    mActiveSkill = SkillFactory::Instance().CreateSkill(next->mRow);
    // May equal the number of rows, which the remainder in NextTestSkill turns back into 0.
    sTestIndex = next->mIndex + 1;
    XDebug::Log("----End SetNextTestActiveSkill");
}

void SkillData::PredictNextTestActiveSkill() {
    const std::optional<TestSkill> next = NextTestSkill();
    if (!next) return;
    XDebug::LogFormat(">>>>Next index{0},SkillID:{1}", next->mIndex, next->mRow->id());
    if (const SkillPtr skill = SkillFactory::Instance().CreateSkill(next->mRow)) XDebug::Log(skill->GetDesc());
}
