/*
 * Skills that change balls on the board, either their element or their level. Loading a row lists
 * its values and checks them; Apply then only registers the skill as a buff, and the change itself
 * happens in Apply_InBuff. BallSkill works out how many balls to change and leaves the destination
 * check and the change to its two variants.
 */
#include "data/skills/ball_skills.h"

#include "data/rules/safe_numbers.h"

void BallSkill::LoadConfig(SkillRow row) {
    SkillBase::LoadConfig(row);
    mDict.emplace_back(SkillConst::src_hp_per_percent, row->src_hp_per_percent());
    mDict.emplace_back(SkillConst::src_base, row->src_base());
    mDict.emplace_back(SkillConst::src_add, row->src_add());
    mDict.emplace_back(SkillConst::src_element, row->src_element());
    mDict.emplace_back(SkillConst::dest_element, row->dest_element());
    CheckData();
}

void BallSkill::CheckData() const {
    SkillBase::CheckData();
    Expect(mRecord->src_element() <= Msg::EHeart, "src_element");
    CheckDestination();
    Expect(mTargetType == TSkillTargetType::ETarget_Ball, "TargetType");
    // Widened first, so that two large table values cannot overflow the sum.
    Expect(int64_t{mRecord->src_base()} + mRecord->src_add() != 0, "src_base + src_add == 0");
}

void BallSkill::Apply(SkillUnit& self) const {
    self.AddUsingSkillBuff(mContinueRounds, shared_from_this());
}

void BallSkill::Apply_InBuff(SkillUnit& self) const {
    if (!IsCondOK(self)) return;
    // Cut to whole steps: 2.9 counts as 2, so base 1 and add 2 change 1 + 2 * 2 = 5 balls.
    const int64_t healthSteps = TruncateToInt(self.GetHpPercent() * mRecord->src_hp_per_percent());
    ChangeBalls(self.Battle(), Saturate(mRecord->src_base() + mRecord->src_add() * healthSteps));
}

void SkillChangeBall::CheckDestination() const {
    Expect(mRecord->dest_element() <= Msg::EHeart, "dest_element");
}

void SkillChangeBall::ChangeBalls(SkillBattle& battle, int32_t count) const {
    battle.ChangeBallType(mRecord->src_element(), mRecord->dest_element(), count);
}

void SkillUpgradeBall::LoadConfig(SkillRow row) {
    BallSkill::LoadConfig(row);
    // The checks have already run inside BallSkill::LoadConfig, so CheckDestination has to read
    // dest_level from the record, not from mDict.
    mDict.emplace_back(SkillConst::dest_level, row->dest_level());
}

void SkillUpgradeBall::CheckDestination() const {
    Expect(mRecord->dest_level() >= 1, "dest_level");
}

void SkillUpgradeBall::ChangeBalls(SkillBattle& battle, int32_t count) const {
    battle.ChangeBallLevel(mRecord->src_element(), mRecord->dest_element(), mRecord->dest_level(), count);
}
