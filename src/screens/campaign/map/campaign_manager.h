#pragma once

#include <array>
#include <map>
#include <vector>

#include "screens/campaign/map/campaign_common_ui.h"
#include "screens/campaign/map/section_item.h"
#include "screens/main/menu/xmenu.h"

// The map of the main and the elite campaign on the PLAY page: their entries, and for the open one a page for each
// section, with arrows between them. It outlives the battles, so the player returns to it as it was left.
class CampaignManager final : public Component, public ITabPage {
public:
    static inline Ref<CampaignManager> sInstance;

    // Index 0 opens the main campaign and 1 the elite one.
    void InitCurCampaign(int index);
    void CloseCurCampaign();
    // Shows and fills a page of the open campaign. Sections count from 1.
    void InitCurSectionItem(int section);

    // The stars of the shown section. With `isDelay` the bar waits a moment and then grows.
    void UpdateStarSecheduleOfSection(int32_t campaign, bool isDelay);
    void UpdateLevlSchedule(bool isDelay) { UpdateStarSecheduleOfSection(mCurSelectCampaign, isDelay); }

    // This stage of the shown section has its first stars: reveals the next one, or the way to the next section.
    void IsOpenNextlevel(int curLevlID);

    void OnTabChosen() override { CloseCurCampaign(); }
    void ListFields(Fields& fields) override;

    // A new stage waits to appear, and the arrows ignore taps meanwhile.
    bool mIsMovePoint = false;

private:
    static constexpr int KCampaignCount = 2;

    void OnCreated() override;
    void OnShown() override { RecoverLostReveal(); }

    void AddEntry(int index);
    void OnEntryClick(int index);
    void TurnPage(int step);
    void RecoverLostReveal();

    int ShownSection() const { return mSectionIDByCampaignDic.at(mCurSelectCampaign); }
    // Of the open campaign. A section without a page is logged.
    Ref<SectionItem> PageOf(int section) const;
    void ShowArrows(bool isLeftShown, bool isRightShown);
    void RefreshArrows();
    void RefreshSectionLabel();

    Ref<Node> mSelectCampaignGo;
    Ref<Node> mCampaignCommonUIParent;
    std::array<Ref<CampaignCommonUI>, KCampaignCount> mCampaignCommonUI;

    Ref<Node> mCampaignContainer, mTittle, mTittleBg, mSectionProgress, mNeedItem;
    Ref<Text> mTittleName, mSectionLabel, mStarAll;
    Ref<Image> mFillAmount;
    Tween mFillTween;
    // An arrow is shown and hidden through its parent.
    Ref<Button> mBackBtn, mLeftSectionBtn, mRightSectionBtn;

    // One container for each campaign, and its pages.
    std::vector<Ref<Node>> mCampaignArry;
    std::vector<Ref<SectionItem>> mMainCampaignSectionItemArry, mEleteCampaignSectionItemArry;

    // The campaign that is open or was open last; 0 before the first.
    int32_t mCurSelectCampaign = 0;
    // The section shown of each campaign that has been opened.
    std::map<int32_t, int> mSectionIDByCampaignDic;
    Ref<SectionItem> mRevealingPage;
};
