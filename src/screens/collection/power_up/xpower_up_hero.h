#pragma once

#include "screens/collection/power_up/power_up_form.h"

// The power-up of a hero. Until the guide's power-up is done, it takes only the guide's hero, and charges nothing.
class XPowerUpHero final : public PowerUpForm {
public:
    static inline Ref<XPowerUpHero> sXPowerUpHero;

    // `ifFormation` tells which of the two details windows is to show the result.
    void RefreshInterfaceInfo(const ItemPtr& item, bool ifFormation);

    void ListFields(Fields& fields) override;

    // The experience items of the hero's element, and then the spare heroes, the weakest first.
    ItemList mListPackageHeroCard;
    bool mIfFormation = false;
    // As last previewed.
    int32_t mAfterUpgradingLv = 0;

private:
    void OnCreated() override;

    void PaintTarget(XItem& card) const override { card.ExtractMethodRefreshHeroInfo(mItem); }
    void Preview(int32_t exp) override;
    std::string CostText(int32_t cost) const override { return " " + std::to_string(cost); }
    void OnChoiceShown() override;
    bool IsGuided() const override;
    void OnPoweredUp() override;

    Ref<Node> mPrompt;
};
