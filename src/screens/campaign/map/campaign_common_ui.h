#pragma once

#include <vector>

#include "screens/campaign/campaign_entry.h"

// The entry button of the main or the elite campaign. It follows the player's rank and stars each time it is shown.
class CampaignCommonUI final : public CampaignEntry {
public:
    void Init(int32_t curCampaign);
    void UpdateStarSchedule();
    // Only the main campaign's entry is ever highlighted, and only on the guide's way to the first stage.
    void ShowNewbieTip(bool isShow);

    void ListFields(Fields& fields) override;

private:
    void OnShown() override;

    Ref<Text> mStarCount;
    // The picture of each campaign, from the first.
    std::vector<SpritePtr> mLandscapes;
    int32_t mCurCampaign = 0;
};
