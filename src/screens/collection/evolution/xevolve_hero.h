#pragma once

#include <vector>

#include "cards/xitem.h"
#include "screens/collection/evolution/hero_growth_form.h"

// Raises a hero by one star, for gold and catalysts. A tap on a catalyst leads to its crafting window.
class XEvolveHero final : public HeroGrowthForm {
public:
    static inline Ref<XEvolveHero> sXEvolveHero;

    void RefreshInterfaceInfo(const ItemPtr& hero, bool isOnTheFormation);

    void Redisplay() override;
    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;

    void ShowMaterials();
    void ShowPrice();

    void EventShowNextStar();
    void EventEvolve();

    Ref<XItem> mXItemLeft, mXItemRight;
    std::vector<Ref<XItem>> mListItem;
    // The price below the materials, and on the button.
    Ref<Text> mCost, mCostMove;
    Ref<Button> mBtnEvolve;
    // Lets taps through to the button, which then tells what is wrong.
    Ref<Node> mBlackMask;
};
