/*
 * Fills one line of an activity's stage list and keeps it current while it is shown.
 * ScrollCellIndex takes the open activity from CampaignActivityMar, whose mRecord must be set by
 * then, and derives from the index the stage, its battle id and its record, on which mask, cost,
 * stars and tap all rest. Each showing checks whether this stage's battle has ended since. If the
 * stage has a star, the line posts its number, and the line of the next stage answers by testing
 * its own mask again.
 */
#include "screens/campaign/activities/active_custom_container.h"

#include "data/x_game_config.h"
#include "framework/framework.h"
#include "player/xrole.h"
#include "screens/campaign/activities/activity_looks.h"
#include "screens/campaign/activities/campaign_activity_mar.h"
#include "screens/campaign/star_row.h"
#include "screens/social/support/support_ui_form.h"

REGISTER_COMPONENT(ActiveCustomContainer);

void ActiveCustomContainer::ListFields(Fields& fields) {
    fields.Required(NAMED(mEnterBattleBtn, mName, mElement, mConsumeIcon, mConsumeNum, mMask));
    fields.Required(NAMED(mStarImages, mPassStar, mNoPassStarSprite));
}

void ActiveCustomContainer::OnCreated() {
    // Starts at the time of creation, so that a battle that ended earlier does not count as a
    // change still to be dealt with.
    mEventTime = Obrim::XTools::GetTimeStamp();
    mEnterBattleBtn->mOnClick.Add(this, &ActiveCustomContainer::OnEnterBattleClick);
}

void ActiveCustomContainer::OnShown() {
    UINotificationCenter::Instance().AddEventHandler(NotificationMsg::NextCustomsHideMask, this,
                                                     &ActiveCustomContainer::HideMask);
    RefreshUIByTime();
    RefreshEnergy();
}

void ActiveCustomContainer::OnHidden() {
    UINotificationCenter::Instance().RemoveEventHandlers(this);
}

// Also for the stage that it already shows, which may have been opened while the line lay in the pool.
void ActiveCustomContainer::ScrollCellIndex(int index) {
    constexpr int KFirstStageLine = 3;
    const Config::campaign::Record& campaign = *CampaignActivityMar::Instance->mRecord;
    const int32_t section = campaign.section_ids().empty() ? 0 : campaign.section_ids(0);
    // Three lines stand above the stages (banner, store, separator), so index 3 gives stage 1 and
    // index 5 gives stage 3.
    mcurIndex = index - KFirstStageLine + 1;
    mCurSelectCampaign = campaign.campaign_id();
    mCurBattleID = XGameConfig::BattleId(mCurSelectCampaign, section, mcurIndex);
    mRecord = XRole::GetBattleRecord(mCurBattleID);
    mHasStars = campaign.max_stars() > 0;

    mName->SetText(mRecord ? LM::Get(mRecord->name()) : "");
    mElement->SetSprite(mRecord ? XGameConfig::GetCustomIconSprite(mRecord->element()) : nullptr);
    ActivityLooks::ShowEnergyIcon(campaign, *mConsumeIcon);
    RefreshEnergy();
    // Needs the new mcurIndex, mCurSelectCampaign, mRecord and mHasStars, so it comes after them;
    // a reused line would otherwise be masked by the stage that it showed before.
    NoClick();
    ShowStars(XRole::instance()->GetBattleStar(mCurBattleID));
}

void ActiveCustomContainer::RefreshEnergy() {
    mConsumeNum->SetText(mRecord ? std::to_string(mRecord->consume_num()) : "");
}

// Every stage with a record is open, and the one after them once the last record has a star.
bool ActiveCustomContainer::IsOpen() const {
    const auto progress = XRole::instance()->CampaignData(mCurSelectCampaign);
    const int records = progress->leveldatas_size();
    // With 3 records, stages 1 to 4 are open if the third has a star, and 1 to 3 if it has none.
    // Without records stage 1 is open; that test comes first, or the record at -1 would be read.
    const bool isLastWon = records == 0 || progress->leveldatas(records - 1).star() > 0;
    return mRecord && mcurIndex <= (isLastWon ? records + 1 : records);
}

void ActiveCustomContainer::ShowMask(bool isMasked) {
    mMask->SetActive(isMasked);
    // The star row is reached through the first image, so mStarImages must not be empty.
    mStarImages.front()->GetNode().Parent()->SetActive(mHasStars && !isMasked);
}

void ActiveCustomContainer::HideMask(const RefreshCustomHideMask& won) {
    // A win of stage 4 concerns only the line whose mcurIndex is 5. NoClick asks the player's
    // record again, so the notice alone does not open a stage.
    if (won.index + 1 == mcurIndex) NoClick();
}

void ActiveCustomContainer::ShowStars(int stars) {
    // Kept so that ReFreshUI can tell whether the record has more stars than the row shows.
    mCurStar = stars;
    LightStars(mStarImages, stars, mPassStar, mNoPassStarSprite);
}

void ActiveCustomContainer::OnEnterBattleClick() {
    // Decided by the record at the moment of the tap, not by whether the mask is on.
    if (IsOpen()) SupportUIForm::Open(mCurBattleID, mCurSelectCampaign);
}

void ActiveCustomContainer::RefreshUIByTime() {
    const XRole& role = *XRole::instance();
    if (mCurBattleID == role.mCurBattleID && role.TakeChange(NotificationMsg::EndBattle, mEventTime)) ReFreshUI();
}

// The stars come from the record: the last battle that ended may be another one than the battle chosen last.
void ActiveCustomContainer::ReFreshUI() {
    const int stars = XRole::instance()->GetBattleStar(mCurBattleID);
    // Without a star the stage is not won, so the next line keeps its mask and the row stays as it
    // is.
    if (stars < 1) return;
    // Posted whether or not the stars have increased; only the row below waits for a higher count.
    UINotificationCenter::Instance().PostNotification(NotificationMsg::NextCustomsHideMask, this,
                                                      RefreshCustomHideMask(mcurIndex));
    if (mCurStar < stars) ShowStars(stars);
}
