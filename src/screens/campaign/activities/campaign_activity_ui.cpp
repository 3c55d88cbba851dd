/*
 * Draws the card of one activity and decides whether a tap opens its stage list. InitItem stores
 * the record and sets the look by the player's rank; TimeToUpdateUI then restarts the countdown
 * and adjusts the look to the activity's status. Each later showing repeats the part that depends
 * on time and energy. Before InitItem there is no record, which OnShown and SetEnergy allow for.
 */
#include "screens/campaign/activities/campaign_activity_ui.h"

#include "player/xrole.h"
#include "screens/campaign/activities/activity_looks.h"
#include "screens/campaign/activities/campaign_activity_mar.h"

REGISTER_COMPONENT(CampaignActivityUI);

void CampaignActivityUI::ListFields(Fields& fields) {
    CampaignEntry::ListFields(fields);
    fields.Required(NAMED(mThisBtn, mTrafficPermitIcon, mTrafficPermitCount, mTimeBg, mEndTime));
}

void CampaignActivityUI::OnCreated() {
    mThisBtn->mOnClick.Add(this, &CampaignActivityUI::OnClick);
}

void CampaignActivityUI::OnShown() {
    UINotificationCenter::Instance().AddEventHandler(NotificationMsg::Energy, this, &CampaignActivityUI::SetEnergy);
    if (!mRecord) return;
    TimeToUpdateUI();
    RefreshEnergy();
}

void CampaignActivityUI::OnHidden() {
    UINotificationCenter::Instance().RemoveEventHandlers(this);
}

void CampaignActivityUI::InitItem(CampaignRow record) {
    mRecord = std::move(record);
    mIsOnClick = !IsLocked(*mRecord);
    mBg->SetSprite(ActivityLooks::Banner(*mRecord));
    Paint(*mRecord);
    // Comes before TimeToUpdateUI, while mIsOnClick still stands for the rank alone. A waiting
    // activity thus gets its time shown, and only afterwards is turned grey and closed to taps.
    RefreshUI();
    TimeToUpdateUI();
}

// Only the relic campaign shows its energy on the card.
void CampaignActivityUI::RefreshUI() {
    mTimeBg->SetActive(mIsOnClick);
    mTrafficPermitIcon->SetActive(mIsOnClick && mRecord->campaign_type() == Msg::ECampaignType_EGear);
    ActivityLooks::ShowEnergyIcon(*mRecord, *mTrafficPermitIcon);
    RefreshEnergy();
}

void CampaignActivityUI::RefreshEnergy() {
    mTrafficPermitCount->SetText(ActivityLooks::EnergyText(*mRecord));
}

void CampaignActivityUI::SetEnergy(const EventChangeEnergy& change) {
    if (mRecord && change.itemType == mRecord->consume_type()) RefreshEnergy();
}

// A closing activity keeps the look that it had.
void CampaignActivityUI::TimeToUpdateUI() {
    mCountdown.Restart(mRecord->campaign_id(), *mEndTime);
    const ActivityPtr activity = XRole::instance()->CampaignActiveData(mRecord->campaign_id());
    // A locked card returns here too, so it stays grey as Paint left it even when the activity is
    // open.
    if (!activity || activity->status() == Msg::EAS_Closing || IsLocked(*mRecord)) return;
    mIsOnClick = activity->status() == Msg::EAS_Opening;
    SetGrey(!mIsOnClick);
}

void CampaignActivityUI::OnClick() {
    // A locked card has had mIsOnClick false since InitItem, so the toast is all that happens. A
    // waiting activity that the rank allows gets neither toast nor list.
    if (IsLocked(*mRecord)) TellUnlockRank(*mRecord);
    if (mIsOnClick) CampaignActivityMar::Instance->SetCampaignActivity(mRecord->campaign_id(), mRecord);
}
