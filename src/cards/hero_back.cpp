/*
 * Fills the widgets that explain a hero's element and its two skills. PaintElement needs just the
 * table row of the hero, while PaintSkills goes through the hero's dynamic data. Both write
 * straight into the parts that ListBackFields offers, so these must be bound before either runs;
 * mBackBg alone may be missing.
 */
#include "cards/hero_back.h"

#include "cards/card_painting.h"
#include "data/item_dynamic_data.h"
#include "data/x_consts.h"
#include "data/x_game_const.h"
#include "player/xrole.h"

void HeroBack::ListBackFields(Fields& fields) {
    fields.Optional(NAMED(mBackBg, mElementIconForHeroBack, mElementName, mElementIntro));
    fields.Optional(NAMED(mLeaderIcon, mLeaderName, mLeaderDes, mActiveIcon, mActiveName, mActiveDes));
}

void HeroBack::PaintElement(const Msg::Item& hero) {
    const ItemRow row = XRole::_GetStaticItem(hero.static_id());
    const int32_t element = row ? row->element_type() : XGameConst::KAnyElement;
    // Guards the index into the colour array. For an element outside it, name and intro become
    // empty and mBackBg keeps its sprite.
    const bool hasElement = element >= 0 && element < std::ssize(General::mArrElementNameColor);

    if (mBackBg && hasElement) mBackBg->SetSprite(General::GetElementSprite(XConsts::HeroBackBg, element));
    mElementIconForHeroBack->SetSprite(General::GetElementIcon(element));
    mElementName->SetText(hasElement ? General::GetStringByColor(General::mArrElementNameColor[element],
                                                                 XGameConst::GetElementAffinityName(element))
                                     : "");
    mElementIntro->SetText(hasElement ? XGameConst::GetElementAffinityDesc(element) : "");
}

void HeroBack::PaintSkills(const ItemPtr& hero) {
    const ItemDynamicDataPtr data = XRole::GetDynamicData(hero);
    const SkillData& skills = data->SkillData();

    mLeaderName->SetText("Leader Skill");
    mLeaderDes->SetText(skills.mLeaderSkill ? skills.mLeaderSkill->GetDesc() : "");
    // The text comes from the skill data and the icon from the table record, so each has its own
    // test.
    mLeaderIcon->SetSprite(data->mRecord ? General::GetSkillIcon(data->mRecord->lead_skill_id()) : nullptr);

    mActiveName->SetText("Battle Skill");
    mActiveDes->SetText(skills.mActiveSkill ? skills.mActiveSkill->GetDesc() : "");
    mActiveIcon->SetSprite(data->mRecord ? General::GetSkillIcon(data->mRecord->battle_skill_id()) : nullptr);
}
