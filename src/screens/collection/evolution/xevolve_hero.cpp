/*
 * Shows a hero beside its next star, with the catalysts and gold that the step takes, and sends
 * the request. RefreshInterfaceInfo() paints everything, while Redisplay() repeats only the
 * materials and the price, which a crafting window above can change. On the request's callback,
 * OnGrown() in the base class closes the page and repaints the details window.
 */
#include "screens/collection/evolution/xevolve_hero.h"

#include "cards/card_painting.h"
#include "player/xrole.h"
#include "screens/collection/card_view/xhero_details_evolve.h"
#include "screens/collection/crafting/xcatelyst_synthesis.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XEvolveHero);

void XEvolveHero::ListFields(Fields& fields) {
    HeroGrowthForm::ListFields(fields);
    fields.Required(NAMED(mXItemLeft, mXItemRight, mListItem, mCost, mCostMove, mBtnEvolve, mBlackMask));
}

void XEvolveHero::OnCreated() {
    HeroGrowthForm::OnCreated();
    sXEvolveHero = this;
    mBtnEvolve->mOnClick.Add(this, &XEvolveHero::EventEvolve);
    mXItemRight->mBtn->mOnClick.Add(this, &XEvolveHero::EventShowNextStar);
}

void XEvolveHero::RefreshInterfaceInfo(const ItemPtr& hero, bool isOnTheFormation) {
    mItem = hero;
    mIsOnTheFormation = isOnTheFormation;
    mXItemLeft->ExtractMethodRefreshHeroInfo(hero);

    const ItemPtr next = Recipe::NextStar(*hero);
    // The next id may have no row. The right card is then hidden, and with it the tap that leads
    // to EventShowNextStar().
    const bool hasNextRow = XRole::_GetStaticItem(next->static_id()) != nullptr;
    mXItemRight->SetActive(hasNextRow);
    if (hasNextRow) mXItemRight->ExtractMethodRefreshHeroInfo(next);

    ShowMaterials();
    ShowPrice();
}

// The window above may have crafted a material, and spent gold on it.
void XEvolveHero::Redisplay() {
    HeroGrowthForm::Redisplay();
    ShowMaterials();
    ShowPrice();
}

void XEvolveHero::ShowMaterials() {
    constexpr bool KOwnedOfNeeded = true;
    const std::vector<Recipe::Material> materials = Recipe::MaterialsOf(*mItem);
    for (size_t place = 0; place < mListItem.size(); ++place) {
        XItem& cell = *mListItem[place];
        cell.SetActive(place < materials.size());
        // Cells beyond the recipe stay hidden: with three materials, the fourth cell and those
        // after it are skipped.
        if (place >= materials.size()) continue;

        const ItemPtr stack = materials[place].mStack;
        cell.RefreshInterfaceInfoInventoryCatalyst(stack, XItem::KOwnedCount, KOwnedOfNeeded, materials[place].mNeeded);
        // This runs again on every Redisplay(), so the handler is set, not added. The window
        // opened here is not entered in the XTeams list, and this page picks up its crafts in
        // Redisplay().
        cell.mBtn->mOnClick.Set(this, [stack] { XCatelystSynthesis::Open(stack); });
    }
}

void XEvolveHero::ShowPrice() {
    const std::string price = " " + std::to_string(XRole::GetEvolveMoney(*mItem));
    mCost->SetText(price);
    mCostMove->SetText(price);

    // One test colours the price and masks the button. HeroDetails::RefreshBtn() uses the same one
    // for its prompt, so the two agree.
    const bool isPossible = General::IsPossibleEvolve(*mItem);
    mCost->SetColor(Recipe::PriceColor(isPossible));
    mBlackMask->SetActive(!isPossible);
}

void XEvolveHero::EventShowNextStar() {
    // The copy is made afresh for the large card and is not part of the player's stock.
    Windowing::ShowForm<XheroDetailsEvolve>()->Refresh(Recipe::NextStar(*mItem), TPosition::EEvolve);
}

void XEvolveHero::EventEvolve() {
    // The mask doubles as the stored answer of ShowPrice(), so a masked tap gives a tip and sends
    // nothing.
    if (mBlackMask->IsActive()) return ShowShortage();
    XRole::instance()->ReqEvolveItem(mItem->id(), mItem->type(), {this, [this] { OnGrown(); }});
}
