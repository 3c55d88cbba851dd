/*
 * Fills the hero's power-up window and drives the lines of its list. Opening builds the list of
 * food and hands its size to the base form; the lines then read it by index through sXPowerUpHero,
 * which OnCreated must have set. A tap goes to Pick, and Preview leaves the level it worked out in
 * mAfterUpgradingLv for the details window to animate once the hero is fed. While the menu's
 * mIsNeedUpgrade is set, entries other than the guide's hero are barred.
 */
#include "screens/collection/power_up/xpower_up_hero.h"

#include "data/x_consts.h"
#include "data/x_game_config.h"
#include "player/xrole.h"
#include "screens/collection/hero_details/hero_details.h"
#include "screens/common/item_line.h"
#include "screens/main/menu/xmenu.h"
#include "ui/ui.h"

namespace {

std::span<const int32_t> ExpItemsOf(const Msg::Item& hero) {
    const ItemRow row = XRole::_GetStaticItem(hero.static_id());
    // A hero without a row, or with an element beyond the table, gets no experience items, and its
    // list holds only heroes. The cast turns a negative element into a huge number, so this one
    // test rejects it too.
    if (!row || static_cast<size_t>(row->element_type()) >= XConsts::ExpHeroCard.size()) return {};
    return XConsts::ExpHeroCard[row->element_type()];
}

class XItemLine_PowerUp final : public XItemLine_Base {
public:
    XItemLine_PowerUp() : XItemLine_Base(TType::EPowerUpHero) {}

private:
    static XPowerUpHero& Form() { return *XPowerUpHero::sXPowerUpHero; }

    void _Do_ScrollCellIndex(int index) override { RebindGrid(index, Form().mListPackageHeroCard); }
    void ShowMarks(XItem& card) override { RefreshInterfaceInfoForPowerUp(card); }
    void OnCardClick(XItem& card) override { OnClick_InPowerUpHero(card); }

    bool IsGuideCard(const Msg::Item& item) const override {
        return XMenu::sXMenu->mIsNeedUpgrade && item.static_id() == XGameConfig::KHeroStaticID_ForLevelup;
    }
    // During the guide this also bars the experience items, as it lets through a single static id.
    bool IsBarredByGuide(const Msg::Item& item) const { return XMenu::sXMenu->mIsNeedUpgrade && !IsGuideCard(item); }

    void RefreshInterfaceInfoForPowerUp(XItem& card) const {
        if (General::IsShowLoot(card.mItem->static_id())) {
            card.ShowLootLeft(Form().mListSelectId);
        } else {
            card.ShowOrderIn(Form().ChosenFeed().mCards);
        }
        card.mInUseMask->SetActive(IsBarredByGuide(*card.mItem));
    }

    void OnClick_InPowerUpHero(XItem& card) const {
        // The copy keeps the item for the check after Pick, even if the card is bound to another
        // entry by then.
        const ItemPtr item = card.mItem;
        if (IsBarredByGuide(*item)) return;
        Form().Pick(item);
        if (IsGuideCard(*item)) General::RemovePromptAni(*card.mPrompt);
    }
};

}  // namespace

REGISTER_COMPONENT(XPowerUpHero);
REGISTER_COMPONENT(XItemLine_PowerUp);

void XPowerUpHero::ListFields(Fields& fields) {
    PowerUpForm::ListFields(fields);
    fields.Required(NAMED(mPrompt));
}

void XPowerUpHero::OnCreated() {
    PowerUpForm::OnCreated();
    sXPowerUpHero = this;
}

void XPowerUpHero::RefreshInterfaceInfo(const ItemPtr& item, bool ifFormation) {
    constexpr bool KWithGuideHero = true;
    const ItemList heroes = XRole::instance()->GetSortedListByItemType(Msg::EHero, TSortType::Power, TSortOrder::EAsc,
                                                                       SpareCardsBeside(*item), KWithGuideHero);
    mIfFormation = ifFormation;
    // The list must be in place before Open, because the lines look their entries up in it by
    // index.
    mListPackageHeroCard = FoodList(ExpItemsOf(*item), heroes);
    Open(item, mListPackageHeroCard.size());
}

void XPowerUpHero::Preview(int32_t exp) {
    mAfterUpgradingLv = XRole::GetHeroUpToLevel(*mItem, exp).mLevel;
    const int32_t cap = XGameConfig::MaxLevelOfStaticItem(XRole::_GetStaticItem(mItem->static_id()));
    mXItemRight->mHeroLv2->SetText(Format("LV {0} / {1}", mAfterUpgradingLv, cap));

    // The level is raised on a copy, so that a preview leaves the player's hero as it is.
    const ItemPtr grown = CopyOf(*mItem);
    grown->set_powerup_level(mAfterUpgradingLv);
    const ItemDynamicDataPtr stats = XRole::GetDynamicData(grown);
    mXItemRight->mHeroAck->SetText(GameMath::GetDoubleString(stats->mAttack));
    mXItemRight->mHeroRecovery->SetText(GameMath::GetDoubleString(stats->mRecovery));
    mXItemRight->mHeroHealth->SetText(GameMath::GetDoubleString(stats->mHp));
}

void XPowerUpHero::OnChoiceShown() {
    General::RefreshPrompt(XMenu::sXMenu->mIsNeedUpgrade && !mListSelectId.empty(), *mPrompt);
}

bool XPowerUpHero::IsGuided() const {
    return XMenu::sXMenu->mIsNeedUpgrade;
}

void XPowerUpHero::OnPoweredUp() {
    // The flag falls only here, after a power-up, so leaving the window early keeps the guide's
    // limits in force.
    XMenu::sXMenu->mIsNeedUpgrade = false;
    const auto details = HeroDetails::OpenedFrom(mIfFormation);
    details->ExpAni(mAfterUpgradingLv);
    details->PowerUpRefresh();
}
