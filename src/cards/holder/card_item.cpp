/*
 * Fills a plain hero card from a table id: the static row gives the hero's kind, and the item that
 * XRole returns for the same id gives its growth. The first fill finds the remaining parts by
 * their paths in the layout, and a set mRace marks that as done. PaintKind and PaintGrowth rely on
 * that full set of parts.
 */
#include "cards/holder/card_item.h"

#include "cards/card_painting.h"
#include "data/x_consts.h"
#include "data/x_game_config.h"
#include "framework/text/format.h"
#include "framework/text/translator.h"
#include "player/xrole.h"

namespace {

// The paths start at the parent of mCardIcon, so the icon must be set beforehand and the node
// names must match the layout.
void FindParts(CardItem& view) {
    const Ref<Node> card = view.mCardIcon->GetNode().Parent();
    const auto imageAt = [&](std::string_view path) { return card->Find(path)->Get<Image>(); };
    view.mRaceBg = imageAt("typeBg");
    view.mRace = card->Find("typeBg/type")->Get<Text>();
    view.mCardBG = imageAt("heroBg");
    view.mExpFillAmount = imageAt("attribute/lv1/slider");
    view.mLeftBg = imageAt("lift");
    view.mRightBG = imageAt("right");
    view.mTopBG = imageAt("up");
    view.mBottomBG = imageAt("down");
    view.mPWR = card->Find("PWR");
    view.mPWR->SetActive(false);
    // This appends, so a second run would list each socket twice; the caller's test of mRace
    // prevents that.
    for (const Ref<Node>& socket : view.mStarBG) view.mStarBGImage.push_back(socket->Get<Image>());
}

void PaintKind(const CardItem& view, const Config::item::Record& row) {
    const int32_t element = row.element_type();
    const auto paint = [element](Image& image, std::string_view prefix) {
        image.SetSprite(General::GetElementSprite(prefix, element));
    };
    paint(*view.mCardBG, XConsts::HeroBg);
    paint(*view.mTopBG, XConsts::HeroFrameTop);
    paint(*view.mBottomBG, XConsts::HeroFrameBottom);
    paint(*view.mLeftBg, XConsts::HeroFrameLeft);
    paint(*view.mRightBG, XConsts::HeroFrameRight);
    paint(*view.mRaceBg, XConsts::HeroFrameTypeRace);

    view.mRace->SetText(General::GetHeroTypeAndRace(row));
    // at() throws for an element outside the colour table, so the row needs a real element.
    view.mName->SetText(General::GetStringByColor(General::mArrElementNameColor.at(element), LM::Get(row.name())));
    view.mCardIcon->SetSprite(General::GetHeroCard(row.res_name() + "_card"));
    view.mElementType->SetSprite(General::GetElementIcon(element));

    for (const Ref<Image>& socket : view.mStarBGImage) paint(*socket, XConsts::StarBg);
    // A hero with 3 of 5 stars gets five sockets with three stars on them.
    General::SetStarNum(view.mStarBG, row.max_star());
    General::SetStarNum(view.mStar, row.cur_star());
}

void PaintGrowth(const CardItem& view, const ItemPtr& card, int32_t cap) {
    const ItemDynamicDataPtr stats = XRole::GetDynamicData(card);
    view.mAttackLabel->SetText(ToText(stats->mAttack));
    view.mRecoveryLabel->SetText(ToText(stats->mRecovery));
    view.mHPLabel->SetText(ToText(stats->mHp));

    const int32_t level = card->powerup_level();
    view.mLevel->SetText(level < cap ? General::GetLevelText(level, cap) : Obrim::Translator::Get("LV_MAX", "LV MAX"));
    // The bar shows the level's share of the cap, not the exp: level 12 of 30 fills 0.4. Without
    // the casts the integer division would give 0. A cap of 0 takes the other branch, so nothing
    // is divided by it.
    view.mExpFillAmount->SetFill(level < cap ? static_cast<float>(level) / static_cast<float>(cap) : 1);

    view.mAwakenLevel->SetText(ToText(card->awaken_level()));
    view.mAwakenLevel->GetNode().Parent()->SetActive(card->awaken_level() != 0);
}

}  // namespace

void XGameConfig::SetCardItemByCardID(int32_t staticId, CardItem& view) {
    const ItemRow row = staticId < 1 ? nullptr : XRole::_GetStaticItem(staticId);
    // An id below 1 or without a row leaves the card as it was.
    if (!row) return;
    if (!view.mRace) FindParts(view);
    PaintKind(view, *row);
    PaintGrowth(view, XRole::instance()->GetItemAnyway(Msg::EHero, staticId), MaxLevelOfStaticItem(row));
}
