/*
 * Turns skill rows into buffs that hurt, heal or rescale the units of a battle. Loading goes
 * through SkillBase::LoadConfig first and ends with CheckData, which logs problems but lets the
 * skill exist. At a cast, Apply gives up if IsCondOK fails; otherwise it asks GetTargetRange for
 * the units and hands each a buff that lasts mContinueRounds. The skill stores nothing about the
 * cast, so later rounds depend on the buff alone.
 */
#include "data/skills/prop_skills.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/rules/safe_numbers.h"
#include "data/x_consts.h"
#include "data/x_game_const.h"
#include "framework/text/format.h"

void SkillAddProp::LoadConfig(SkillRow row) {
    SkillBase::LoadConfig(row);
    mDestPropType = static_cast<TDestPropType>(row->dest_prop_type());
    // These must be appended after the base has loaded, because _LoadBaseConfig assigns the whole
    // of mDict and would drop earlier entries.
    mDict.emplace_back(SkillConst::src_atk_percent, row->src_atk_percent());
    mDict.emplace_back(SkillConst::src_hp_percent, row->src_hp_percent());
    mDict.emplace_back(SkillConst::src_rec_percent, row->src_rec_percent());
    CheckData();
}

void SkillAddProp::CheckData() const {
    SkillBase::CheckData();
    Expect(mDestPropType != TDestPropType::EDestProp_None, "DestPropType");
    Expect(mRecord->src_atk_percent() != 0 || mRecord->src_hp_percent() != 0 || mRecord->src_rec_percent() != 0,
           "all is 0");
}

void SkillAddProp::Apply(SkillUnit& self) const {
    if (!IsCondOK(self)) return;
    // The three shares are summed before the fraction is cut off, once for all targets. With 1000
    // max HP at 0.25, 200 attack at 0.5 and a recovery share of 0, the amount is 250 + 100 = 350.
    const int32_t amount = TruncateToInt(self.GetTotalMaxHp() * mRecord->src_hp_percent() +
                                         self.GetBaseTotalAttack() * mRecord->src_atk_percent() +
                                         self.GetTotalRecovery() * mRecord->src_rec_percent());
    for (SkillUnit* target : GetTargetRange(self))
        target->AddPropBuff(mContinueRounds, AmountsFor(self, *target, amount));
}

PropAmounts SkillAddProp::AmountsFor(SkillUnit& self, const SkillUnit& target, int32_t amount) const {
    const float scale = self.Battle().GetElementScale(self.GetElementType(), target.GetElementType());
    switch (mDestPropType) {
        // The element scale depends on the target, so it is applied here and not in the shared
        // amount: 350 at a scale of 1.5 becomes 525. Healing ignores elements.
        case TDestPropType::EDestProp_Damage: return {.mDamage = TruncateToInt(amount * scale)};
        case TDestPropType::EDestProp_DirectDamage: return {.mDirectDamage = TruncateToInt(amount * scale)};
        case TDestPropType::EDestProp_Heal: return {.mHeal = amount};
        // Expect only logs, so the target still receives a buff, with all amounts zero.
        default: Expect(false, "dest prop type err"); return {};
    }
}

void SkillAddScaleHeroProp::LoadConfig(SkillRow row) {
    SkillBase::LoadConfig(std::move(row));
    CheckData();
}

void SkillAddScaleHeroProp::Apply(SkillUnit& self) const {
    if (!IsCondOK(self)) return;
    for (SkillUnit* target : GetTargetRange(self)) target->AddAddScaleBuff(mContinueRounds, mAdditions);
}

std::string SkillAddScaleHeroProp::GetLeaderDesc() const {
    constexpr float KSmallestMentioned = 0.01f;
    const std::pair<const char*, float> gains[] = {{"Attack", mAdditions.mAtk},
                                                   {"Damage", mAdditions.mDamage},
                                                   {"REC", mAdditions.mRec},
                                                   {"HP", mAdditions.mMaxHp}};

    // One figure stands for every stat named: additions of 0.5 attack and 0.25 recovery name both
    // stats but show 50%.
    float largest = gains[0].second;
    std::vector<std::string_view> stats;
    for (const auto& [stat, gain] : gains) {
        largest = std::max(largest, gain);
        if (gain > KSmallestMentioned) stats.emplace_back(stat);
    }

    // Each filter word brings its own leading space, so without filters the sentence still reads
    // "for all heroes".
    std::string filter;
    if (mTargetElement >= Msg::ERed && mTargetElement <= Msg::EPurple) {
        filter += " " + XGameConst::GetElementName(mTargetElement);
    }
    if (mTagHeroType != Msg::ETag_HeroType_None) filter += " " + XConsts::GetHeroTypeName(mTagHeroType);
    if (mTagHeroRace != Msg::ETag_HeroRace_None) filter += " " + XConsts::GetHeroRaceName(mTagHeroRace);

    const std::string percent = ColorFmt::FmtDelta(ToText(largest * 100) + "%");
    return fmt::format("{} {} for all{} heroes", percent, fmt::join(stats, " and "), filter);
}

void SkillMulScaleHeroProp::LoadConfig(SkillRow row) {
    SkillBase::LoadConfig(std::move(row));
    CheckData();
}

void SkillMulScaleHeroProp::Apply(SkillUnit& self) const {
    if (!IsCondOK(self)) return;
    for (SkillUnit* target : GetTargetRange(self)) target->AddMulScaleBuff(mContinueRounds, mMultipliers);
}
