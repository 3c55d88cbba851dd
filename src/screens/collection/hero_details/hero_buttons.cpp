/*
 * Holds the button side of HeroDetails: how the buttons look, when a hero is at a limit, and what
 * each tap opens. The three Can tests are shared: RefreshBtn() uses them for the masks, and the
 * tap handlers ask again before opening a window, or show a tip instead. Having reached a limit is
 * kept apart from lacking materials, which affects only the prompts here and is dealt with in the
 * windows that open.
 */
#include "cards/card_painting.h"
#include "data/x_game_config.h"
#include "player/xrole.h"
#include "screens/collection/evolution/xawaken_hero.h"
#include "screens/collection/evolution/xevolve_hero.h"
#include "screens/collection/hero_details/hero_details.h"
#include "screens/collection/hero_details/hero_popups.h"
#include "screens/collection/power_up/xpower_up_hero.h"
#include "screens/collection/selling/xsell_cards.h"
#include "screens/main/hub/dravel.h"
#include "ui/ui.h"

// ---- Their looks

void HeroDetails::RefreshSellInfo() {
    General::ShowSellPrice(*mItem, *mSellCoin, *mSellMoney);
    // Being in a team is looked up afresh, by the id of this one card, so another copy in a team
    // does not count.
    ShowSellState(General::GetIfInTheFormation(Msg::EHero, mItem->id()));
}

void HeroDetails::RefreshBtn() {
    mBlackMaskPowerUp->SetActive(!CanPowerUp());
    mBlackMaskEvolve->SetActive(!CanEvolve());
    mBlackMaskAwaken->SetActive(!CanAwaken());
    // The limit is tested first, so materials are looked at only for a hero that has a row and a
    // star left to gain.
    mEvolvePrompt->SetActive(CanEvolve() && General::IsPossibleEvolve(*mItem));
    RefreshAwakenPrompt();
}

void HeroDetails::RefreshAwakenPrompt() {
    const int32_t owned = XRole::instance()->GetItemNum(Msg::ELoot, XGameConfig::KStaticID_AwakenMoney);
    int copies = 0;
    const bool hasSpare = General::IsPossibleAwaken(*mItem, Dravel::sDravel->mListPackageHeroCard, &copies);
    // A prompt needs all three: a level left, a spare copy and enough currency. The price is read
    // last, and so only for a hero with a row.
    const bool isReady = CanAwaken() && hasSpare && owned >= XRole::GetAwakenMoney(*mItem);
    mAwakenPrompt->GetNode().Parent()->SetActive(isReady);
    // The hero itself is taken off the count, so 3 copies show as 2 to spare.
    if (isReady) mAwakenPrompt->SetText(ToText(copies - 1));
}

void HeroDetails::RefreshPrompt() {
    General::RefreshPrompt(XMenu::sXMenu->mIsNeedUpgrade, mBtnPowerUp->GetNode());
}

// ---- Their limits. A hero without a table row is at all three.

bool HeroDetails::CanPowerUp() const {
    const ItemRow row = XRole::_GetStaticItem(mItem->static_id());
    // The cap belongs to the row of the hero's present star. At level 40 of 40 this is false.
    return row && mItem->powerup_level() < XGameConfig::MaxLevelOfStaticItem(row);
}

bool HeroDetails::CanEvolve() const {
    const ItemRow row = XRole::_GetStaticItem(mItem->static_id());
    // Both numbers come from the row, not from the card: 5 of 6 stars can evolve, 6 of 6 cannot.
    return row && row->cur_star() < row->max_star();
}

bool HeroDetails::CanAwaken() const {
    return XRole::_GetStaticItem(mItem->static_id()) && mItem->awaken_level() < XGameConfig::KMaxAwakenLevel;
}

// ---- Their taps

void HeroDetails::EventPowerUp() {
    // As in the other taps below, the slides are finished before anything opens or a tip shows.
    FinishSlides();
    if (CanPowerUp()) {
        Windowing::ShowForm<XPowerUpHero>()->RefreshInterfaceInfo(mItem, mIfFormation);
    } else {
        AnimationEffect::ShowTips(LevelCapTip());
    }
}

void HeroDetails::EventEvolve() {
    FinishSlides();
    if (CanEvolve()) {
        // The flag travels with the hero, so that OnGrown() can find the details window that this
        // came from. Awakening relies on it in the same way.
        Windowing::ShowForm<XEvolveHero>()->RefreshInterfaceInfo(mItem, mIfFormation);
    } else {
        AnimationEffect::ShowTips(Obrim::Translator::Get("MAX_STAR", "Upto max stars"));
    }
}

void HeroDetails::EventAwaken() {
    FinishSlides();
    if (CanAwaken()) {
        Windowing::ShowForm<XAwakenHero>()->RefreshInterfaceInfo(mItem, mIfFormation);
    } else {
        AnimationEffect::ShowTips(Obrim::Translator::Get("MAX_AWAKEN_LEV", "Upto max awaken level"));
    }
}

void HeroDetails::EventSell() {
    FinishSlides();
    // Selling has no limit to test here, and gets the card's id instead of the record.
    Windowing::ShowForm<XSellHeroes>()->RefreshInterfaceInfo(mItem->id(), mIfFormation);
}

void HeroDetails::EventHeroSkill() {
    FinishSlides();
    Windowing::ShowForm<XHeroSkill>()->Refresh(mItem);
}
