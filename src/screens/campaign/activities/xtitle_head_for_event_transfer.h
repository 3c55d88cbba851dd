#pragma once

#include "screens/campaign/activities/activity_countdown.h"
#include "screens/common/pinned_header.h"

// The pinned heading of a section of stages, supporters or friends. One that has a child "time" counts down there to
// the end of the open activity.
class XTitleHeadForEventTransfer final : public PinnedHeader {
public:
    // For the activity's list: whether more than one stage follows.
    void SetOffset(bool isHave);

private:
    void OnCreated() override;
    void OnShown() override;
    void OnTick() override;

    Ref<Text> mTimeTittle;
    ActivityCountdown mCountdown;
};
