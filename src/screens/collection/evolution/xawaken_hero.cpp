/*
 * Runs the awakening of a hero, from the choice of a sacrifice to the request. XAwakenHero paints
 * the gains and prices, and a tap on its slot opens XSelectSacrificeCard, which lists the other
 * copies. A tap on a listed card goes through the line class below, which closes the list and
 * hands the card to SetSelectedState(). Only then can the mask come off the awaken button. The
 * classes find each other through their static instances, set in OnCreated().
 */
#include "screens/collection/evolution/xawaken_hero.h"

#include "cards/card_painting.h"
#include "data/x_game_config.h"
#include "player/xrole.h"
#include "screens/collection/crafting/recipe.h"
#include "screens/common/item_line.h"
#include "screens/common/section_ruler.h"
#include "screens/main/hub/dravel.h"
#include "ui/ui.h"

namespace {

class XItemLine_SelectSacrificeCard final : public XItemLine_Base {
public:
    XItemLine_SelectSacrificeCard() : XItemLine_Base(TType::ESelectSacrificeCard) {}

private:
    void _Do_ScrollCellIndex(int index) override {
        // The line keeps no cards of its own: it reads the window's list each time it is filled.
        RebindGrid(index, XSelectSacrificeCard::sXSelectSacrificeCard->mListPackageHeroCard);
    }
    void OnCardClick(XItem& card) override { OnClick_InSelectSacrificeCard(card); }

    static void OnClick_InSelectSacrificeCard(const XItem& card) {
        XSelectSacrificeCard::sXSelectSacrificeCard->Close();
        XAwakenHero::sXAwakenHero->SetSelectedState(card.mItem);
    }
};

}  // namespace

REGISTER_COMPONENT(XAwakenHero);
REGISTER_COMPONENT(XSelectSacrificeCard);
REGISTER_COMPONENT(XItemLine_SelectSacrificeCard);

void XAwakenHero::ListFields(Fields& fields) {
    HeroGrowthForm::ListFields(fields);
    fields.Required(NAMED(mXItemBig, mXItemLittle, mBtnCard, mBlackMask, mPrompt, mParent, mAwakenInfo));
    fields.Required(NAMED(mAddAck, mAddRecovery, mAddHealth, mMyAwakenMoney, mAwakenCose, mBtnAwaken, mGoAwakenMask));
}

void XAwakenHero::OnCreated() {
    HeroGrowthForm::OnCreated();
    sXAwakenHero = this;
    mBtnCard->mOnClick.Add(this, &XAwakenHero::EventChooseSacrifice);
    mBtnAwaken->mOnClick.Add(this, &XAwakenHero::EventAwaken);
}

void XAwakenHero::Hiding() {
    HeroGrowthForm::Hiding();
    // Hiding also happens when the list of copies opens above. This window is then still on the
    // stack, and must keep its state for the choice to come.
    if (!Windowing::UIManager::GetInstance()->IsOnStack(*this)) SetUnSelectedState();
}

// The two currency counts stored here are read later by ShowSelected(), so this has to run before
// a sacrifice is chosen.
void XAwakenHero::RefreshInterfaceInfo(const ItemPtr& hero, bool isOnTheFormation) {
    mItem = hero;
    mIsOnTheFormation = isOnTheFormation;
    mXItemBig->ExtractMethodRefreshHeroInfo(hero);
    mAwakenInfo->SetText(Format("Level {0}/{1}", hero->awaken_level(), XGameConfig::KMaxAwakenLevel));
    ShowGains();
    ShowSacrificeSlot();

    mOwnAwakenNum = XRole::instance()->GetItemAnyway(Msg::ELoot, XGameConfig::KStaticID_AwakenMoney)->nums();
    mNeedAwakenNum = XRole::GetAwakenMoney(*hero);
    mMyAwakenMoney->SetText(std::to_string(mOwnAwakenNum));
    mAwakenCose->SetText(std::to_string(mNeedAwakenNum));
}

void XAwakenHero::ShowGains() {
    // The raised level is set on a copy, so the player's own hero stays as it is. Each gain is a
    // difference: an attack of 1200 that becomes 1260 shows 60. HeroDetails opens this window only
    // below the highest awaken level.
    const ItemPtr awakened = CopyOf(*mItem);
    awakened->set_awaken_level(mItem->awaken_level() + 1);
    const ItemDynamicDataPtr before = XRole::GetDynamicData(mItem);
    const ItemDynamicDataPtr after = XRole::GetDynamicData(awakened);
    mAddAck->SetText(std::to_string(after->mAttack - before->mAttack));
    mAddRecovery->SetText(std::to_string(after->mRecovery - before->mRecovery));
    mAddHealth->SetText(std::to_string(after->mHp - before->mHp));
}

void XAwakenHero::ShowSacrificeSlot() {
    const bool hasCopy = General::IsPossibleAwaken(*mItem, Dravel::sDravel->mListPackageHeroCard);
    mBlackMask->SetActive(!hasCopy);
    mMyAwakenMoney->SetColor(Recipe::PriceColor(hasCopy));
}

void XAwakenHero::SetSelectedState(const ItemPtr& sacrifice) {
    // The id is kept for the request, while the card itself is only painted.
    mSacrificeId = sacrifice->id();
    ShowSelected(true);
    mXItemLittle->ExtractMethodRefreshHeroInfo(sacrifice);
}

void XAwakenHero::ShowSelected(bool isSelected) {
    mPrompt->SetActive(!isSelected);
    mParent->SetActive(isSelected);
    mXItemLittle->SetActive(isSelected);
    mAwakenInfo->GetNode().Parent()->SetActive(isSelected);
    // The button needs both a choice and the currency: with 40 owned and 50 needed it stays masked
    // even after a choice. Dropping the choice leaves mSacrificeId as it was, and this mask is
    // what keeps EventAwaken() from sending it.
    mGoAwakenMask->SetActive(!isSelected || mOwnAwakenNum < mNeedAwakenNum);
}

void XAwakenHero::EventChooseSacrifice() {
    if (mBlackMask->IsActive()) return ShowShortage();
    Windowing::ShowForm<XSelectSacrificeCard>()->RefreshInterfaceInfo(mItem);
}

void XAwakenHero::EventAwaken() {
    if (mGoAwakenMask->IsActive()) return;
    // The page closes from the callback, not here, so it stays open while the request is on its
    // way.
    XRole::instance()->ReqAwakenHero(mItem->id(), mSacrificeId, {this, [this] { OnGrown(); }});
}

void XSelectSacrificeCard::ListFields(Fields& fields) {
    fields.Required(NAMED(mLVS, mBtnBack));
}

void XSelectSacrificeCard::OnCreated() {
    sXSelectSacrificeCard = this;
    mBtnBack->mOnClick.Add(this, &XSelectSacrificeCard::Close);
}

void XSelectSacrificeCard::RefreshInterfaceInfo(const ItemPtr& hero) {
    const auto isCopy = [&hero](const Msg::Item& card) {
        // A static id includes the star, so a copy must have the same star too. For card 7 with
        // static id 1204, card 9 with 1204 is listed, a 1205 is not, and card 7 itself is left
        // out.
        return card.static_id() == hero->static_id() && card.id() != hero->id();
    };
    mListPackageHeroCard =
        XRole::instance()->GetSortedListByItemType(Msg::EHero, TSortType::Power, TSortOrder::EAsc, isCopy);
    // The total counts lines, not cards. The card list must be set before the refill, because the
    // lines read it while they are filled.
    mLVS->totalCount = LinesFor(mListPackageHeroCard.size());
    mLVS->RefillCells(0);
}
