// The ruler of an activity's stage list, and the two lines above the stages.

#include "cards/card_painting.h"
#include "data/cfg_mgr.h"
#include "framework/framework.h"
#include "player/xrole.h"
#include "screens/campaign/activities/activity_looks.h"
#include "screens/campaign/activities/campaign_activity_mar.h"
#include "screens/campaign/shops/xevent_store.h"
#include "screens/common/section_ruler.h"
#include "ui/lists/scroll_cell.h"

namespace {

// The banner, the store, a separator, a line for each stage, and a separator.
class PrefabNameRulerOfCampaignActive final : public SectionRuler {
public:
    PrefabNameRulerOfCampaignActive()
        : SectionRuler({"Prefabs/Main/AdBG", "Prefabs/Main/DungeonContainer", KSeparator,
                        "Prefabs/Main/ActiveCustomContainer", KSeparator}) {}

private:
    std::vector<int> CountLines() override {
        return {1, 1, 1, ActivityLooks::StageCount(*CampaignActivityMar::Instance->mRecord), 1};
    }

    // Another activity starts at the top; the same one stays where it was.
    void OnShown() override {
        SetLineNums();
        const int32_t campaign = CampaignActivityMar::Instance->mCurSelectCampaign;
        const bool isSame = std::exchange(mCurSelectCampaign, campaign) == campaign;
        // The list's content is shown after this ruler, and cannot be laid out before.
        CallAfter(0, [this, isSame] { ScrollRect()->RefillCells(isSame ? RecyclingList::KFromFirstLine : 0); });
    }

    int32_t mCurSelectCampaign = 0;
};

// The banner of the open activity.
class AdBG final : public Component, public IScrollCell {
public:
    void ScrollCellIndex(int index) override {
        if (index == 0) RefreshUI();
    }

    void ListFields(Fields& fields) override { fields.Required(NAMED(mBG)); }

private:
    void OnShown() override { RefreshUI(); }
    void RefreshUI() { mBG->SetSprite(ActivityLooks::Banner(*CampaignActivityMar::Instance->mRecord)); }

    Ref<Image> mBG;
};

// The tile that leads to the open activity's store, with what the player can spend there.
class DungeonItem final : public Component {
public:
    void Init() {
        mShop = CfgMgr::GetRecordById<Config::event_shops>(CampaignActivityMar::Instance->mRecord->shop_id());
        SetActive(mShop != nullptr);
        if (!mShop) return;
        mName->SetText(LM::Get(mShop->name()));
        mItemIcon->SetSprite(General::GetMainAtlasSprite(mShop->res_name()));
        ShowBalance();
    }

    void ListFields(Fields& fields) override {
        fields.Required(NAMED(mItemIcon, mConsumeIcon, mConsumeNum, mName, mThisBtn));
    }

private:
    void OnCreated() override {
        mThisBtn->mOnClick.Add(this, &DungeonItem::OnClick);
        // The store opens over this list, which is not bound again when it closes.
        XEventStore::sOnClosed->Add(this, &DungeonItem::ShowBalance);
    }

    void ShowBalance() {
        if (mShop) XEventStore::ShowBalance(*mShop, 0, *mConsumeIcon, *mConsumeNum);
    }
    void OnClick() { XEventStore::Open(mShop->id()); }

    Ref<Image> mItemIcon, mConsumeIcon;
    Ref<Text> mConsumeNum, mName;
    Ref<Button> mThisBtn;
    EventShopRow mShop;
};

// The line of store tiles.
class DungeonContainer final : public Component, public IScrollCell {
public:
    void ScrollCellIndex(int) override {
        for (const Ref<DungeonItem>& tile : mDungeonItemS) tile->Init();
    }

    void ListFields(Fields& fields) override { fields.Required(NAMED(mDungeonItemS)); }

private:
    std::vector<Ref<DungeonItem>> mDungeonItemS;
};

}  // namespace

REGISTER_COMPONENT(PrefabNameRulerOfCampaignActive);
REGISTER_COMPONENT(AdBG);
REGISTER_COMPONENT(DungeonItem);
REGISTER_COMPONENT(DungeonContainer);
