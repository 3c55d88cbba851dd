/*
 * Paints the hero's face of a card and turns the card over. ExtractMethodRefreshHeroInfo takes the
 * item first, because the stats, level and badge steps after it read mItem and not a parameter.
 * The position is reduced to one flag, large or list layout, which those steps share. The flip
 * keeps its target side in mIfBack and its running turn in mFlip, and ShowSide swaps the visible
 * parts while the turn is under way.
 */
#include "cards/card_painting.h"
#include "cards/xitem.h"
#include "data/x_consts.h"
#include "data/x_game_config.h"
#include "framework/math/game_math.h"
#include "framework/text/translator.h"
#include "player/xrole.h"

namespace {

constexpr float KElementIconX = -319.7f;
constexpr float KHeroArtY = -100;
constexpr float KHeroArtScale = 1.2f;
constexpr float KSkillIconScale = 1.2f;
constexpr Vec2 KStatSize{178, 88.84f};

constexpr Vec3 KTurnedOver{0, -180, 0};
constexpr float KFlipTime = 0.5f;
// By then the eased turn has the card edge-on.
constexpr float KFlipSwapDelay = 0.15f;

void ShowStat(Text& label, int32_t value) {
    label.SetText(GameMath::GetDoubleString(value));
    label.GetNode().SetSize(KStatSize);
}

}  // namespace

void XItem::ExtractMethodRefreshHeroInfo(const ItemPtr& item, TPosition position) {
    // Take gives a blank record where the table has no row, so the row can be dereferenced without
    // a test.
    const ItemRow row = Take(item);
    const bool isLarge = position != TPosition::ENone;

    PaintHeroFrame(*row);
    mHeroIcon->GetNode().SetLocalPosition(0, KHeroArtY);
    mHeroIcon->GetNode().SetLocalScale(KHeroArtScale);
    mHeroIcon->SetSprite(General::GetHeroCard(row->res_name() + "_card"));
    mHeroName->SetText(LM::Get(row->name()));
    General::RefreshStarNums(mListGoStars, row->cur_star(), row->max_star(), row->element_type(), mListGoStarsBg);
    PaintHeroStats(isLarge);
    PaintHeroLevel(row, isLarge);
    PaintHeroBadges(*row, isLarge);
}

// Works from the static row alone and has to keep in step with the painters of the list layout: a
// picture added there but not here is not read ahead. The exp bar and the type plate are absent
// because only the large layout sets their sprites. Four pictures and seven element parts make at
// most 11; nulls, such as the icon of a skill the hero lacks, are dropped.
std::vector<SpritePtr> XItem::HeroFaceArt(const Msg::Item& card) {
    const ItemRow row = XRole::_GetStaticItem(card.static_id());
    if (!row) return {};
    const int32_t element = row->element_type();
    std::vector<SpritePtr> art{General::GetHeroCard(row->res_name() + "_card"), General::GetElementIcon(element),
                               General::GetSkillIcon(row->lead_skill_id()),
                               General::GetSkillIcon(row->battle_skill_id())};
    for (const std::string_view part :
         {XConsts::HeroBg, XConsts::HeroFrameTop, XConsts::HeroFrameBottom, XConsts::HeroFrameLeft,
          XConsts::HeroFrameRight, XConsts::StarBg, XConsts::HeroAwaken}) {
        art.push_back(General::GetElementSprite(part, element));
    }
    std::erase(art, nullptr);
    return art;
}

void XItem::RefreshInterfaceInfoForFormationHero() {
    ExtractMethodRefreshHeroInfo(XRole::instance()->GetItemAnyway(Msg::EHero, mId));
}

void XItem::PaintHeroFrame(const Config::item::Record& row) {
    const int32_t element = row.element_type();
    mHeroBg->SetSprite(General::GetElementSprite(XConsts::HeroBg, element));
    mHeroFrameUp->SetSprite(General::GetElementSprite(XConsts::HeroFrameTop, element));
    mHeroFrameDown->SetSprite(General::GetElementSprite(XConsts::HeroFrameBottom, element));
    mHeroFrameLeft->SetSprite(General::GetElementSprite(XConsts::HeroFrameLeft, element));
    mHeroFrameRight->SetSprite(General::GetElementSprite(XConsts::HeroFrameRight, element));

    // The id has to tell a blank row, since 0 is also the number of a real element and would bring
    // up its ball.
    const bool isBlank = row.id() == 0;
    mElementIcon->SetSprite(isBlank ? nullptr : General::GetElementIcon(element));
    mElementIcon->GetNode().SetLocalX(KElementIconX);
}

void XItem::PaintHeroStats(bool isLarge) {
    const ItemDynamicDataPtr stats = XRole::GetDynamicData(mItem);
    ShowStat(*mHeroAck, stats->mAttack);
    ShowStat(*mHeroRecovery, stats->mRecovery);
    ShowStat(*mHeroHealth, stats->mHp);

    // Nothing here activates the power again: a screen that has switched it off wants it so for good.
    if (isLarge) mHeroPwr->SetActive(false);
    mHeroPwr->SetText(Obrim::Translator::Get("PWR", "PWR ") + GameMath::GetDoubleString(stats->mPwr));
}

void XItem::PaintHeroLevel(const ItemRow& row, bool isLarge) {
    const int32_t cap = XGameConfig::MaxLevelOfStaticItem(row);
    mExpIcon->SetFill(General::GetExpShare(*mItem, cap));

    // Both parents are set on each paint, so a card reused in the other layout does not keep the
    // former label beside the new one.
    mHeroLv1->GetNode().Parent()->SetActive(isLarge);
    mHeroLv2->GetNode().Parent()->SetActive(!isLarge);
    Text& label = isLarge ? *mHeroLv1 : *mHeroLv2;
    label.SetText(General::GetLevelText(mItem->powerup_level(), cap));
    // In the list layout the bar keeps the sprite it has, though its fill was set above.
    if (isLarge) mExpIcon->SetSprite(General::GetElementSprite(XConsts::HeroExp, row->element_type()));
}

void XItem::PaintHeroBadges(const Config::item::Record& row, bool isLarge) {
    mAwakenBg->SetActive(mItem->awaken_level() != 0);
    mAwakenBg->SetSprite(General::GetElementSprite(XConsts::HeroAwaken, row.element_type()));
    mAwakenLv->SetText(std::to_string(mItem->awaken_level()));

    mHeroTypeBg->SetActive(isLarge);
    if (isLarge) {
        mHeroTypeBg->SetSprite(General::GetElementSprite(XConsts::HeroFrameTypeRace, row.element_type()));
        mHeroType->SetText(General::GetHeroTypeAndRace(row));
    }

    mHeroMode1->GetNode().SetLocalScale(KSkillIconScale);
    // A missing skill gives a null sprite, which clears the icon that an earlier hero left on a
    // reused card.
    mHeroMode1->SetSprite(General::GetSkillIcon(row.lead_skill_id()));
    mHeroMode2->GetNode().SetLocalScale(KSkillIconScale);
    mHeroMode2->SetSprite(General::GetSkillIcon(row.battle_skill_id()));
}

void XItem::RefreshHeroCardBack() {
    PaintElement(*mItem);
    RefreshHeroBackSkill();
}

// Touches neither mIfBack nor the rotation, so a caller has to keep those in step with the side.
// It also works before the first paint: with mItem still empty the awaken badge stays off.
void XItem::ShowSide(bool isBack) {
    mAttributeInfo->SetActive(!isBack);
    mAttributeBg->SetActive(!isBack);
    mHeroIcon->SetActive(!isBack);
    mAwakenBg->SetActive(!isBack && mItem && mItem->awaken_level() > 0);
    mBackBg->SetActive(isBack);

    // Turned once more, the labels that both sides share read forwards on the back.
    const Vec3 rotation = isBack ? KTurnedOver : Vec3(0);
    mName->GetNode().SetLocalRotation(rotation);
    mTypeRace->GetNode().SetLocalRotation(rotation);
}

void XItem::OnClick_PackRewardShow() {
    mIfBack = !mIfBack;
    // Ends a turn still under way, so that two tweens never drive the same node.
    mFlip.Kill();
    mFlip = Tweens::LocalRotate(*mRectTraHero, mIfBack ? KTurnedOver : Vec3(0), KFlipTime);
    // Not the shared timer: a show cancels that, and would leave the card turned with the wrong side up.
    CallAfter(KFlipSwapDelay, [this, isBack = mIfBack] {
        // ResetFrontBack may have killed the turn during the delay, and then the swap must not
        // happen. The side is captured by value: with taps at 0 and 0.1 s, the first swap at 0.15
        // s shows the back and the second at 0.25 s the front, so the last tap wins.
        if (mFlip.IsActive()) ShowSide(isBack);
    });
}

void XItem::ResetFrontBack() {
    mIfBack = false;
    // Killed before the rotation is set, as a live tween would turn the node on; it also disarms a
    // swap that is still waiting.
    mFlip.Kill();
    mRectTraHero->SetLocalRotation(Vec3(0));
    SetFront();
}
