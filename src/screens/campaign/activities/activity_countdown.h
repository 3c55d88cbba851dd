#pragma once

#include <string>

#include "engine/engine.h"

// The time until an activity ends or starts, written into a label. It goes by the device's clock and the frames.
class ActivityCountdown {
public:
    // Reads the activity's state anew. Without one the label is emptied and the countdown stands still.
    void Restart(int32_t campaignId, Text& label);
    // Once a frame. At 0 it has the list of activities refreshed, again and again until it is restarted with a new
    // time.
    void Tick(Text& label);

private:
    void Show(Text& label) const;

    int32_t mCampaignId = 0;
    bool mIsComputationTime = false;
    // "Ends " or "Starts ".
    std::string mIsOpenStr;
    int32_t mCampaignActivityTime = 0;
    float mTimer = 0;
};
