/*
 * Counts the rounds of a unit's buffs and applies them. Round starts and attack phases have
 * separate counters: the first hurt, heal or fire skills on the unit, the second gather scales
 * into the BuffData that the caller passes in. Only the attack phase's count removes a buff from
 * the list.
 */
#include "battle/units/battle_buffs.h"

#include <array>

#include "battle/units/battle_unit.h"
#include "data/skills/skill_base.h"
#include "framework/debug/xdebug.h"

namespace {

constexpr std::array KScaledStats{&StatScales::mAtk, &StatScales::mDamage, &StatScales::mDirectDamage,
                                  &StatScales::mRec, &StatScales::mHp,     &StatScales::mMaxHp};

}  // namespace

void BattleBuff::OnRound_Start(BattleUnit& unit) {
    if (Lasts(++curRoundStartNums)) DoRoundEffect_Start(unit);
}

bool BattleBuff::OnRound(BuffData& data) {
    // Counted before the test: a buff of 2 rounds acts on the first two calls and reports its end
    // on the third.
    if (!Lasts(++curRoundNums)) return true;
    DoRoundEffect(data);
    return false;
}

void BuffAddProp::DoRoundEffect_Start(BattleUnit& unit) {
    // Enters after the element stage, with a neutral factor of 1; direct damage goes in one stage
    // later still.
    if (mAmounts.mDamage > 0) unit.OnDamageAfterElementScale(mAmounts.mDamage, 1, TDamageType::ESkill);
    if (mAmounts.mDirectDamage > 0) unit.OnDirectDamage(mAmounts.mDirectDamage, TDamageType::ESkill);
    if (mAmounts.mHeal > 0) unit.AddHP(mAmounts.mHeal);
}

void BuffAddScaleProp::DoRoundEffect(BuffData& data) {
    // Additions sum up before the product applies: 0.5 and 0.2 with a multiplier of 2 make (1 +
    // 0.7) * 2 = 3.4.
    for (const auto stat : KScaledStats) data.mAdditions.*stat += mAdditions.*stat;
}

void BuffMulScaleProp::DoRoundEffect(BuffData& data) {
    for (const auto stat : KScaledStats) data.mMultipliers.*stat *= mMultipliers.*stat;
}

void BuffUsingSkill::DoRoundEffect_Start(BattleUnit& unit) {
    if (!mSkill) return XDebug::LogError("BuffUsingSkill skill is null");
    mSkill->Apply_InBuff(unit);
}

void BattleBuffs::AddBuff(std::unique_ptr<BattleBuff> buff) {
    // Refers to the buff, not to its place in the vector, so it stays valid if the buff's skill
    // adds further buffs.
    BattleBuff& added = *mBuffs.emplace_back(std::move(buff));
    if (added.mExcute_AtRoundStart) added.OnRound_Start(mUnit);
}

// The count is taken beforehand, so a buff added during the pass, which has already acted on being
// added, does not act twice.
void BattleBuffs::OnRound_Start() {
    // By index, since a skill that acts here may add to the list.
    for (size_t index = 0, count = mBuffs.size(); index < count; ++index) mBuffs[index]->OnRound_Start(mUnit);
}

void BattleBuffs::OnRound(BuffData& data) {
    for (std::unique_ptr<BattleBuff>& buff : mBuffs) {
        if (buff->OnRound(data)) buff = nullptr;
    }
    std::erase(mBuffs, nullptr);
}
