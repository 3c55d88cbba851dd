#pragma once

#include <map>

#include "screens/campaign/activities/campaign_activity_ui.h"
#include "screens/campaign/activities/xtitle_head_for_event_transfer.h"
#include "screens/main/menu/xmenu.h"

// The timed activities on the PLAY page. It shows either a card for each of them, or the stage list of one. The cards
// exist only while the page is shown.
class CampaignActivityMar final : public Component, public ITabPage {
public:
    static inline Ref<CampaignActivityMar> Instance;

    // Opens a stage list.
    void SetCampaignActivity(int32_t curSelectCampaign, CampaignRow record);
    void CloseCurCampaign();
    // This activity's countdown has run out: refills or removes its card, and adds those that have become due.
    void EndTimeRefreshUI(int32_t endCampaignID);

    void OnTabChosen() override { CloseCurCampaign(); }
    void ListFields(Fields& fields) override;

    // The activity whose stage list is open or was open last; none before the first.
    int32_t mCurSelectCampaign = 0;
    CampaignRow mRecord;

private:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;

    void CreateCampaignActivity();
    // Fills the activity's card, which is made when there is none.
    void ShowCard(const CampaignRow& campaign);
    void SorCampaignActivityUI();
    void ClearCampaignActiveUIDic();

    void SetEnergy(const EventChangeEnergy& change);
    void ShowEnergy();

    // The panel of the cards, and their parent.
    Ref<Node> mParent;
    Ref<Node> CampaignActivityUIParent;
    std::map<int32_t, Ref<CampaignActivityUI>> mCampaignActiveUIDic;

    Ref<Node> mCampaignActiveScrollRectParent;
    Ref<Node> mTittle, mTittleBg;
    Ref<Button> mBackBtn;
    Ref<Text> mTittleName, mSmallTittleName;
    Ref<Image> mNeedItemImage;
    Ref<Text> mNeedItemCount;
    Ref<XTitleHeadForEventTransfer> mTitleTwo;
    // Shown for an activity of a single stage.
    Ref<Node> mNotAvailable;
};
