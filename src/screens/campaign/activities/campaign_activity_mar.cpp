/*
 * Switches the page between the activities' cards and the stage list of one activity, and keeps
 * the map from campaign id to card. Showing the page fills the map and hiding it gives the cards
 * back to the pool; in between, a countdown that has run out leads to EndTimeRefreshUI. A tap on a
 * card leads to SetCampaignActivity, which stores the record that the banner, the store tile, the
 * stage lines and the headings then read through Instance.
 */
#include "screens/campaign/activities/campaign_activity_mar.h"

#include "framework/framework.h"
#include "player/xrole.h"
#include "screens/campaign/activities/activity_looks.h"

REGISTER_COMPONENT(CampaignActivityMar);

namespace {

constexpr int32_t KLastStoryCampaign = 2;
constexpr float KActivityTitleY = 813;

std::vector<CampaignRow> OfferedActivities() {
    std::vector<CampaignRow> campaigns;
    for (const int32_t id : XRole::instance()->GetShowCampainIds()) {
        // Ids 1 and 2 are passed over; an id counts as an activity from 3 on.
        if (id > KLastStoryCampaign) campaigns.push_back(XRole::GetCampaignRecordByID(id));
    }
    return campaigns;
}

// The page is also hidden by a change of scene, which has taken the pool with it.
void GiveBack(CampaignActivityUI* card) {
    if (!card) return;
    // First, or leaving its hidden parent would show it once more.
    card->SetActive(false);
    if (const Ref<GameObjPool> pool = GameObjPool::Existing()) return pool->Push(card);
    card->GetNode().Destroy();
}

}  // namespace

void CampaignActivityMar::ListFields(Fields& fields) {
    fields.Required(NAMED(mParent, CampaignActivityUIParent, mCampaignActiveScrollRectParent, mTittle, mTittleBg));
    fields.Required(NAMED(mBackBtn, mTittleName, mSmallTittleName, mNeedItemImage, mNeedItemCount));
    fields.Required(NAMED(mTitleTwo, mNotAvailable));
}

void CampaignActivityMar::OnCreated() {
    // Cards, stage lines and countdowns reach the page through Instance, so this must have run
    // before any of them uses it.
    Instance = this;
    mBackBtn->mOnClick.Add(this, &CampaignActivityMar::CloseCurCampaign);
}

void CampaignActivityMar::OnShown() {
    UINotificationCenter::Instance().AddEventHandler(NotificationMsg::Energy, this, &CampaignActivityMar::SetEnergy);
    // The energy may have changed while the page was hidden and had no handler.
    if (mRecord) ShowEnergy();
    CreateCampaignActivity();
}

void CampaignActivityMar::OnHidden() {
    UINotificationCenter::Instance().RemoveEventHandlers(this);
    ClearCampaignActiveUIDic();
}

// ---- The cards

void CampaignActivityMar::CreateCampaignActivity() {
    for (const CampaignRow& campaign : OfferedActivities()) {
        // A locked activity gets a card too, which Paint draws grey and with its lock.
        if (campaign->section_ids_size() <= 1) ShowCard(campaign);
    }
}

void CampaignActivityMar::EndTimeRefreshUI(int32_t endCampaignID) {
    bool isStillOffered = false;
    for (const CampaignRow& campaign : OfferedActivities()) {
        if (CampaignEntry::IsLocked(*campaign)) continue;
        const bool hasEnded = campaign->campaign_id() == endCampaignID;
        isStillOffered |= hasEnded;
        // Refilling the ended activity's card restarts its countdown. Of the others only those
        // without a card are filled, so countdowns that still run are left alone: with cards 3 and
        // 5, an end of 5 and 3, 5 and 7 on offer, 5 is refilled, 7 is made and 3 stays untouched.
        if (hasEnded || !mCampaignActiveUIDic.contains(campaign->campaign_id())) ShowCard(campaign);
    }
    if (isStillOffered) return;
    // The entry leaves the map before its card is given back, so the map never holds on to a card
    // that lies in the pool.
    if (const auto entry = mCampaignActiveUIDic.extract(endCampaignID)) GiveBack(entry.mapped());
}

void CampaignActivityMar::ShowCard(const CampaignRow& campaign) {
    // For a new id this adds an empty entry. The card has to be assigned to it before the sorting
    // below, which goes through the whole map and uses each card's node.
    Ref<CampaignActivityUI>& card = mCampaignActiveUIDic[campaign->campaign_id()];
    if (!card) {
        card = GameObjPool::instance()->Pool<CampaignActivityUI>("Prefabs/Main/CampaignActivityUI",
                                                                 CampaignActivityUIParent);
        card->GetNode().SetLocalScale(1);
        SorCampaignActivityUI();
    }
    card->InitItem(campaign);
}

// By ascending id.
void CampaignActivityMar::SorCampaignActivityUI() {
    // Each card in turn goes to the end, so the siblings take on the order of the map: after 3, 5
    // and 9 have been moved they stand as 3, 5, 9, wherever the new one was put.
    for (const auto& [id, card] : mCampaignActiveUIDic) card->GetNode().SetAsLastSibling();
}

void CampaignActivityMar::ClearCampaignActiveUIDic() {
    // The map is emptied first and the loop runs over its former content, so whatever runs while a
    // card is being hidden finds no card here.
    for (const auto& [id, card] : std::exchange(mCampaignActiveUIDic, {})) GiveBack(card);
}

// ---- The stage list

void CampaignActivityMar::SetCampaignActivity(int32_t curSelectCampaign, CampaignRow record) {
    // Record and id are set before the panels are switched: once the list is shown, its ruler
    // takes the number of stages from the one and decides by the other whether to keep its place.
    mRecord = std::move(record);
    mCurSelectCampaign = XRole::instance()->mCurSelectCampaign = curSelectCampaign;
    const bool hasSeveralStages = ActivityLooks::StageCount(*mRecord) > 1;
    mTitleTwo->SetOffset(hasSeveralStages);
    mNotAvailable->SetActive(!hasSeveralStages);

    mParent->SetActive(false);
    mTittleBg->SetActive(false);
    mCampaignActiveScrollRectParent->SetActive(true);
    mTittle->SetActive(true);

    mSmallTittleName->SetText(LM::Get("MISSIONS"));
    mTittleName->SetText(LM::Get(mRecord->title()));
    mTittleName->GetNode().SetLocalPosition(0, KActivityTitleY);
    mNeedItemImage->SetActive(true);
    ActivityLooks::ShowEnergyIcon(*mRecord, *mNeedItemImage);
    ShowEnergy();
}

// mRecord is kept, so OnShown and SetEnergy go on updating the energy of the activity that was
// open last.
void CampaignActivityMar::CloseCurCampaign() {
    mTittle->SetActive(false);
    mCampaignActiveScrollRectParent->SetActive(false);
    mParent->SetActive(true);
}

void CampaignActivityMar::SetEnergy(const EventChangeEnergy& change) {
    if (mRecord && change.itemType == mRecord->consume_type()) ShowEnergy();
}

void CampaignActivityMar::ShowEnergy() {
    // Callers make sure that mRecord is set, as it is used here without a test.
    mNeedItemCount->SetText(ActivityLooks::EnergyText(*mRecord));
}
