#pragma once

#include "screens/collection/power_up/power_up_form.h"

// The power-up of a relic.
class XPowerUpRelic final : public PowerUpForm {
public:
    static inline Ref<XPowerUpRelic> sXPowerUpRelics;

    void RefreshInterfaceInfo(const ItemPtr& item);

    // The relics' experience item, and then the spare relics, the strongest first.
    ItemList mListPackageRelicsCard;

private:
    void OnCreated() override;

    void PaintTarget(XItem& card) const override { card.ExtractMethodRefreshRelicsInfo(mItem); }
    void Preview(int32_t exp) override;
    std::string CostText(int32_t cost) const override { return std::to_string(cost); }
    // A choice that costs nothing gives nothing.
    bool IsWorthSending(int32_t cost) const override { return cost >= 1; }
    void OnPoweredUp() override;
};
