#pragma once

#include <vector>

#include "screens/campaign/map/custom_item.h"

// One page of the campaign map. It shows the stages of its section that have been won, and the next one to play.
class SectionItem final : public Component {
public:
    // With `isOpenNextLevel` the next stage appears only after the dots have run up to it.
    void InitItem(int curOpenSectionID, int32_t curSelectCampaign, bool isOpenNextLevel);
    // The same section again, all at once.
    void Refill() { InitItem(mSection, mCampaign, false); }
    bool IsRevealPending() const { return mReveal.IsPending(); }

    void ListFields(Fields& fields) override { fields.Required(NAMED(mStarArry)); }

private:
    Ref<CustomItem> ShowStage(int level, bool isOpenNextLevel);
    void Reveal(int level);

    // The stage cells, from level 1.
    std::vector<Ref<CustomItem>> mStarArry;
    int32_t mCampaign = 0;
    int mSection = 0;
    DelayedCall mReveal;
};
