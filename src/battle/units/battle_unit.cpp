/*
 * Gives skills their view of the battle and turns a unit's raw stats into totals. RunningBattle
 * passes a skill's questions and board changes on to the containers and the grid, while the
 * Add...Buff methods wrap a skill's effects into buffs on the unit. OnRound_Start and OnRound
 * reset mBuffData and run those buffs, and the totals read their factors from it.
 */
#include "battle/units/battle_unit.h"

#include <algorithm>

#include "battle/board/grid_manager.h"
#include "battle/enemies/enemy_container.h"
#include "battle/units/hero_container.h"
#include "data/rules/safe_numbers.h"
#include "data/x_game_const.h"

namespace {

// The running battle, as skills see it.
class RunningBattle final : public SkillBattle {
    std::vector<SkillUnit*> Heroes() override { return UnitsOf(HeroContainer::sInstance->mHeroItems); }
    std::vector<SkillUnit*> Enemies() override { return UnitsOf(EnemyContainer::sInstance->mEnemyItemArry); }
    SkillUnit* TappedEnemy() override {
        EnemyItem* tapped = EnemyContainer::sInstance->mSelectIndexOfEnemyItem;
        // A tapped enemy whose node is inactive counts as no choice.
        return tapped && tapped->GetNode().IsActive() ? tapped : nullptr;
    }
    float GetElementScale(int32_t attacker, int32_t defender) const override {
        return EnemyItem::GetElementScale(attacker, defender);
    }

    int32_t GetBallNums(int32_t type, int32_t minLevel) const override {
        return GridManager::sInstance->GetBallNums(type, minLevel);
    }
    void ChangeBallType(int32_t source, int32_t destination, int32_t count) override {
        GridManager::sInstance->ChangeBallType(source, destination, count);
    }
    void ChangeBallLevel(int32_t source, int32_t destination, int32_t level, int32_t count) override {
        GridManager::sInstance->ChangeBallLevel(source, destination, level, count);
    }

    // Builds a new list in the side's order, so a skill can walk it even if the container's own
    // list changes meanwhile. The pointers do not own the units.
    template <class Unit>
    static std::vector<SkillUnit*> UnitsOf(const std::vector<Ref<Unit>>& side) {
        std::vector<SkillUnit*> units;
        units.reserve(side.size());
        for (Unit* unit : side) units.push_back(unit);
        return units;
    }
};

}  // namespace

int Scaled(int amount, float factor) {
    // 7 at a factor of 1.5 is 10.5 and gives 10.
    return TruncateToInt(static_cast<float>(amount) * factor);
}

float ShareOf(int amount, int maximum) {
    // Not capped: 12 of 10 gives 1.2.
    return maximum < 1 ? 0 : static_cast<float>(amount) / static_cast<float>(maximum);
}

float MergeFactor(int balls) {
    constexpr int KSmallestMerge = 3;
    // Three balls or fewer give 1, and each further ball adds one delta, so five balls add two.
    return 1 + XGameConst::KMergeScaleDelta * static_cast<float>(std::max(0, balls - KSmallestMerge));
}

float ComboFactor(int combos) {
    // The first combo adds nothing: 0 and 1 both give 1, and four combos add three deltas.
    return 1 + XGameConst::KComboScaleDelta * static_cast<float>(std::max(0, combos - 1));
}

// ---- Stats

float BattleUnit::GetHpPercent() const {
    // A share from 0 to 1 rather than a percentage, taken of the plain maximum without the buffs'
    // factor on it.
    return ShareOf(mCurHP, mMaxHP);
}

int32_t BattleUnit::GetBaseTotalAttack() const {
    return Scaled(mBaseAttack, mBuffData.ams_atk());
}

int32_t BattleUnit::GetTotalAttack() const {
    return Scaled(mCurAttack, mBuffData.ams_atk());
}

int32_t BattleUnit::GetTotalMaxHp() const {
    return Scaled(mMaxHP, mBuffData.ams_max_hp());
}

int32_t BattleUnit::GetTotalRecovery() const {
    return Scaled(mRec, mBuffData.ams_rec());
}

// ---- Buffs

SkillBattle& BattleUnit::Battle() {
    // One object serves all units. It has no state and looks up the containers at each call, so
    // they must exist whenever a skill uses it.
    static RunningBattle battle;
    return battle;
}

// Acts on the unit before this returns, as its first round.
void BattleUnit::AddPropBuff(int32_t rounds, const PropAmounts& amounts) {
    mBuffs.AddBuff(std::make_unique<BuffAddProp>(rounds, amounts));
}

// Changes no total yet: scales are gathered at the next OnRound.
void BattleUnit::AddAddScaleBuff(int32_t rounds, const StatScales& additions) {
    mBuffs.AddBuff(std::make_unique<BuffAddScaleProp>(rounds, additions));
}

void BattleUnit::AddMulScaleBuff(int32_t rounds, const StatScales& multipliers) {
    mBuffs.AddBuff(std::make_unique<BuffMulScaleProp>(rounds, multipliers));
}

// Like the prop buff, this fires at once, so the skill acts within this call.
void BattleUnit::AddUsingSkillBuff(int32_t rounds, SkillPtr skill) {
    mBuffs.AddBuff(std::make_unique<BuffUsingSkill>(rounds, std::move(skill)));
}

void BattleUnit::OnRound_Start() {
    // From here until the attack phase the totals are the plain stats, also for the buffs that act
    // on the next line.
    mBuffData.Init();
    mBuffs.OnRound_Start();
}

void BattleUnit::OnRound() {
    // A turn that begins while skills are firing has had no start, and each buff would count twice.
    mBuffData.Init();
    mBuffs.OnRound(mBuffData);
}
