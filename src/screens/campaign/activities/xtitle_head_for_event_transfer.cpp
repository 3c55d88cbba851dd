/*
 * Adds a countdown to a pinned heading, for the activity whose record CampaignActivityMar holds.
 * OnCreated looks for the label, OnShown starts the countdown on it and OnTick moves it on; a
 * heading without the label skips both.
 */
#include "screens/campaign/activities/xtitle_head_for_event_transfer.h"

#include "screens/campaign/activities/campaign_activity_mar.h"

REGISTER_COMPONENT(XTitleHeadForEventTransfer);

void XTitleHeadForEventTransfer::SetOffset(bool isHave) {
    constexpr float KOverSeveralStages = -58;
    constexpr float KOverOneStage = 8;
    mYOffset = isHave ? KOverSeveralStages : KOverOneStage;
}

void XTitleHeadForEventTransfer::OnCreated() {
    PinnedHeader::OnCreated();
    if (const Ref<Node> time = GetNode().Find("time")) mTimeTittle = time->Get<Text>();
}

void XTitleHeadForEventTransfer::OnShown() {
    if (!mTimeTittle) return;
    const CampaignRow campaign = CampaignActivityMar::Instance->mRecord;
    // There may be no record yet, as no stage list has to have been opened before this heading is
    // shown.
    const bool isTimed = campaign && campaign->campaign_type() != Msg::ECampaignType_EGear;
    mTimeTittle->SetActive(isTimed);
    if (isTimed) mCountdown.Restart(campaign->campaign_id(), *mTimeTittle);
}

void XTitleHeadForEventTransfer::OnTick() {
    // A hidden label also holds back a countdown left from an earlier activity, which would ask
    // for a refresh at 0.
    if (mTimeTittle && mTimeTittle->IsShown()) mCountdown.Tick(*mTimeTittle);
}
