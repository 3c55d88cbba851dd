#pragma once

#include "screens/collection/hero_details/hero_details.h"

// The details of a hero from the card hub's list, through which the arrows step.
class XheroDetailsPackage final : public HeroDetails {
public:
    static inline Ref<XheroDetailsPackage> sXheroDetailsPackage;

    XheroDetailsPackage() : HeroDetails(false) {}

    using HeroDetails::RefreshInterfaceInfo;
    void RefreshInterfaceInfo(const ItemPtr& item) { Open(item); }
    void EventBack() override;

    const ItemList& Heroes() const override;

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void ShowSellState(bool isInTeam) override;
    std::string LevelCapTip() const override;

    // The hero's price, and the note that takes its place while the hero stands in a team.
    Ref<Node> mPriceGroup;
    Ref<Text> mPrompt;
};
