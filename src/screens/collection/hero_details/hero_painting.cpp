/*
 * Paints a hero's row and computed stats onto the window. RefreshHeroInfo is the full repaint and
 * makes its hero the current mItem, while ShowLevel and ShowPower are split off so that the
 * level-up animation can call them for each step of its counting. PaintLevel also sets mCurHeroLv
 * and mMaxHeroLv, which that animation starts from.
 */
#include "cards/card_painting.h"
#include "data/x_consts.h"
#include "data/x_game_config.h"
#include "framework/math/game_math.h"
#include "framework/text/translator.h"
#include "player/xrole.h"
#include "screens/collection/hero_details/hero_details.h"
#include "screens/main/teams/team_record.h"

void HeroDetails::RefreshHeroInfo(const ItemPtr& hero) {
    // Set first, because PaintLevel reads the level and the exp from mItem and not from the
    // parameter.
    mItem = hero;
    const ItemDynamicDataPtr stats = XRole::GetDynamicData(hero);
    // A hero without a static row is painted from a default record, so the reads of row below need
    // no null check.
    const ItemRow row = stats->mRecord ? stats->mRecord : std::make_shared<Config::item::Record>();

    PaintFrames(row->element_type());
    mHeroName->SetText(LM::Get(row->name()));
    mHeroType->SetText(General::GetHeroTypeAndRace(*row));
    General::RefreshStarNums(mListGoStars, row->cur_star(), row->max_star(), row->element_type(), mListGoStarsBg);
    mHeroMode1->SetSprite(General::GetSkillIcon(row->lead_skill_id()));
    mHeroMode2->SetSprite(General::GetSkillIcon(row->battle_skill_id()));

    mHeroAck->SetText(GameMath::GetDoubleString(stats->mAttack));
    mHeroRecovery->SetText(GameMath::GetDoubleString(stats->mRecovery));
    mHeroHealth->SetText(GameMath::GetDoubleString(stats->mHp));
    ShowPower(stats->mPwr);
    PaintLevel(row);

    mAwakenBg->SetActive(hero->awaken_level() > 0);
    mAwakenLv->SetText(ToText(hero->awaken_level()));
}

void HeroDetails::PaintFrames(int32_t element) {
    mHeroFrameUp->SetSprite(General::GetElementSprite(XConsts::HeroFrameTopNew, element));
    mElementBg->SetSprite(General::GetElementSprite(XConsts::HeroFrameElementBg, element));
    mExpIcon->SetSprite(General::GetElementSprite(XConsts::HeroExp, element));
    mAwakenBg->SetSprite(General::GetElementSprite(XConsts::HeroAwaken, element));
    mHeroTypeBg->SetSprite(General::GetElementSprite(XConsts::HeroFrameTypeRace, element));
    mElementIcon->SetSprite(General::GetElementIcon(element));
}

void HeroDetails::PaintLevel(const ItemRow& row) {
    // Both levels must be in place before ShowLevel writes them and GetExpShare measures the bar
    // against the cap.
    mCurHeroLv = mItem->powerup_level();
    mMaxHeroLv = XGameConfig::MaxLevelOfStaticItem(row);
    ShowLevel();
    mExpIcon->SetFill(General::GetExpShare(*mItem, mMaxHeroLv));
}

void HeroDetails::ShowLevel() {
    mHeroLv->SetText(General::GetLevelText(mCurHeroLv, mMaxHeroLv));
}

void HeroDetails::ShowPower(int32_t power) {
    mPwr->SetText(TeamRecord::PowerLine(power));
}

void HeroDetails::RefreshPwr(int index) {
    // The index must be a place in Heroes(). Making that entry mItem here lets OnPageExchange
    // refresh the price and the buttons for the new hero afterwards.
    mItem = Heroes().at(index);
    ShowPower(XRole::GetDynamicData(mItem)->mPwr);
}
