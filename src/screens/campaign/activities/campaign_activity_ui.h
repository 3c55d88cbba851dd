#pragma once

#include "framework/events/event_args.h"
#include "screens/campaign/activities/activity_countdown.h"
#include "screens/campaign/campaign_entry.h"

// The card of one activity on the PLAY page. It opens the stage list, once the player has the rank and the activity has
// started.
class CampaignActivityUI final : public CampaignEntry {
public:
    void InitItem(CampaignRow record);

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;
    void OnTick() override { mCountdown.Tick(*mEndTime); }

    void RefreshUI();
    void RefreshEnergy();
    void SetEnergy(const EventChangeEnergy& change);
    void TimeToUpdateUI();
    void OnClick();

    Ref<Button> mThisBtn;
    Ref<Image> mTrafficPermitIcon;
    Ref<Text> mTrafficPermitCount;
    Ref<Node> mTimeBg;
    Ref<Text> mEndTime;

    CampaignRow mRecord;
    // A tap opens the stage list.
    bool mIsOnClick = false;
    ActivityCountdown mCountdown;
};
