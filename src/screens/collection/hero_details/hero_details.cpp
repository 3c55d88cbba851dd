/*
 * Opens the details on a hero, steps from hero to hero and gives the main screen back on leaving.
 * Open and PowerUpRefresh rebuild the list and find the index before the arrows are refreshed,
 * because the arrows read both. Step moves the index at once, but mItem and the numbers stay with
 * the old hero until a slide ends and RefreshHeroInfo takes over the new one.
 */
#include "screens/collection/hero_details/hero_details.h"

#include "cards/card_painting.h"
#include "player/xrole.h"
#include "screens/collection/hero_details/xhero_details.h"
#include "screens/collection/hero_details/xhero_details_package.h"
#include "screens/main/menu/xmenu.h"

Ref<HeroDetails> HeroDetails::OpenedFrom(bool ifFormation) {
    if (ifFormation) return XheroDetails::sXHeroDetails;
    return XheroDetailsPackage::sXheroDetailsPackage;
}

void HeroDetails::ListFields(Fields& fields) {
    fields.Required(NAMED(mStage, mTopParent, mBottomParent));
    fields.Required(NAMED(mHeroName, mHeroType, mHeroLv, mAwakenLv, mHeroAck, mHeroRecovery, mHeroHealth, mPwr));
    fields.Required(NAMED(mHeroFrameUp, mHeroTypeBg, mElementBg, mElementIcon, mExpIcon, mAwakenBg));
    fields.Required(NAMED(mHeroMode1, mHeroMode2, mListGoStars, mListGoStarsBg));
    fields.Required(NAMED(mBtnBack, mBtnLeftArrow, mBtnRightArrow, mBtnHeroSkill, mBtnSell, mSellCoin, mSellMoney));
    fields.Required(NAMED(mBtnPowerUp, mBtnEvolve, mBtnAwakenHero, mEvolvePrompt, mAwakenPrompt));
    fields.Required(NAMED(mBlackMaskPowerUp, mBlackMaskEvolve, mBlackMaskAwaken));
    fields.Action("EventSell", this, &HeroDetails::EventSell);
}

void HeroDetails::OnCreated() {
    // The left arrow leads to Step(-1), the previous entry: its hero enters from the left, so the
    // models move right, as the handler's name says.
    mBtnLeftArrow->mOnClick.Add(this, &HeroDetails::EventRightArrow);
    mBtnRightArrow->mOnClick.Add(this, &HeroDetails::EventLeftArrow);
    mBtnHeroSkill->mOnClick.Add(this, &HeroDetails::EventHeroSkill);
    mBtnPowerUp->mOnClick.Add(this, &HeroDetails::EventPowerUp);
    mBtnEvolve->mOnClick.Add(this, &HeroDetails::EventEvolve);
    mBtnAwakenHero->mOnClick.Add(this, &HeroDetails::EventAwaken);

    const Ref<XMenu> menu = XMenu::sXMenu;
    if (!menu || !menu->mIsZoom) return;
    menu->Adaptation(*mTopParent);
    menu->Adaptation(*mBottomParent);
    mStage->Zoom(menu->mZoomFactor);
}

void HeroDetails::OnFirstFrame() {
    mBtnBack->mOnClick.Add(this, &HeroDetails::EventBack);
}

void HeroDetails::Open(const ItemPtr& hero) {
    constexpr int KCameraDepth = 100;
    // Its remaining steps would write the numbers of the hero as it was.
    if (IsExpAniRunning()) CloseExpAni();
    XMenu::sXMenu->SetUIcameraDepth(KCameraDepth);
    XMenu::sXMenu->mNormal->SetActive(false);

    // PowerUpRefresh looks mItem up in Heroes(), so the hero is set before it runs.
    mItem = hero;
    PowerUpRefresh();
    RefreshHeroInfo(hero);
    mStage->Show(*hero);
}

ItemPtr HeroDetails::HeldHero() const {
    // The lookup goes by id. A hero that the record no longer holds falls back to the row already
    // shown.
    const ItemPtr held = XRole::instance()->GetItem(Msg::EHero, mItem->id());
    return held ? held : mItem;
}

void HeroDetails::Leave() {
    XMenu::sXMenu->mNormal->SetActive(true);
    mStage->Clear();
    CloseExpAni();
}

// Leaves the level, the stats and the exp bar as they are, so that ExpAni can still count up from
// them.
void HeroDetails::PowerUpRefresh() {
    RefreshHeroList();
    mCurIndex = General::GetLineUpCardIndex(*mItem, Heroes());
    RefreshArrow();
    Refresh();
    RefreshPrompt();
}

void HeroDetails::Refresh() {
    RefreshSellInfo();
    RefreshBtn();
}

void HeroDetails::OnPageExchange(int page) {
    RefreshPwr(page);
    Refresh();
}

void HeroDetails::Step(int distance) {
    CloseExpAni();
    const int index = mCurIndex + distance;
    // With five heroes, Step(1) from index 4 gives 5 and stops here.
    if (index < 0 || index >= std::ssize(Heroes())) return;
    mCurIndex = index;
    RefreshArrow();

    const auto side = distance > 0 ? HeroStage::TSide::ERight : HeroStage::TSide::ELeft;
    // The index is read on arrival, not now. After two quick taps from index 0, both arrivals
    // paint entry 2, the hero that ends up in the centre.
    mStage->SlideIn(*Heroes()[index], side, [this, heroes = Heroes()] {
        RefreshHeroInfo(heroes.at(mCurIndex));
        Refresh();
    });
}

void HeroDetails::RefreshArrow() {
    mBtnLeftArrow->SetActive(mCurIndex > 0);
    mBtnRightArrow->SetActive(mCurIndex + 1 < std::ssize(Heroes()));
    OnIndexChanged();
}
