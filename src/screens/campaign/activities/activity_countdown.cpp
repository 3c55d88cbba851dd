/*
 * Counts down to an activity's next change of state and writes the rest into a label that the
 * caller passes in each time. Restart reads the activity and sets the remaining seconds. Tick
 * takes them off one by one and, once they are used up, calls CampaignActivityMar, which refills
 * the activity's card and so restarts that card's countdown.
 */
#include "screens/campaign/activities/activity_countdown.h"

#include <algorithm>

#include "data/rules/safe_numbers.h"
#include "data/x_game_config.h"
#include "framework/framework.h"
#include "player/xrole.h"
#include "screens/campaign/activities/campaign_activity_mar.h"
#include "screens/common/frame_timer.h"

void ActivityCountdown::Restart(int32_t campaignId, Text& label) {
    const ActivityPtr activity = XRole::instance()->CampaignActiveData(campaignId);
    mCampaignId = campaignId;
    mIsComputationTime = activity != nullptr;
    if (!activity) {
        XDebug::LogErrorFormat("CampaignId  is close :{0}", campaignId);
        return label.SetText("");
    }
    // With a status other than these two, the words from the former Restart stay.
    if (activity->status() == Msg::EAS_Opening) mIsOpenStr = LM::Get("Ends ");
    if (activity->status() == Msg::EAS_Waiting) mIsOpenStr = LM::Get("Starts ");
    // A time that has already passed gives a negative number, which Show displays as 0 and Tick
    // treats as run out.
    mCampaignActivityTime = Saturate(Difference(activity->nexttime(), Obrim::XTools::GetTimeStamp()));
    Show(label);
}

void ActivityCountdown::Tick(Text& label) {
    if (!mIsComputationTime) return;
    if (mCampaignActivityTime < 1) {
        CampaignActivityMar::Instance->EndTimeRefreshUI(mCampaignId);
    } else if (HasElapsed(mTimer, 1)) {
        --mCampaignActivityTime;
        Show(label);
    }
}

void ActivityCountdown::Show(Text& label) const {
    label.SetText(XGameConfig::TransitionTime(std::max(mCampaignActivityTime, 0), mIsOpenStr));
}
