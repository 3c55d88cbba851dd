#pragma once

#include <vector>

#include "data/tables/rows.h"
#include "framework/events/event_args.h"
#include "ui/lists/recycling_list.h"
#include "ui/lists/scroll_cell.h"

// The line of one stage in an activity's list: its name, cost and stars, or a mask while the stage before it is unwon.
// A tap on an open stage leads to the supporter chooser.
class ActiveCustomContainer final : public Component, public IScrollCell {
public:
    void ScrollCellIndex(int index) override;

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;

    bool IsOpen() const;
    // Puts the mask on or takes it off, by the player's record.
    void NoClick() { ShowMask(!IsOpen()); }
    void ShowMask(bool isMasked);
    void HideMask(const RefreshCustomHideMask& won);
    void ShowStars(int stars);

    void RefreshUIByTime();
    void ReFreshUI();
    void RefreshEnergy();
    void OnEnterBattleClick();

    Ref<XRecyclingListButton> mEnterBattleBtn;
    Ref<Text> mName;
    Ref<Image> mElement;
    Ref<Image> mConsumeIcon;
    Ref<Text> mConsumeNum;
    // The star row is their parent.
    std::vector<Ref<Image>> mStarImages;
    SpritePtr mPassStar, mNoPassStarSprite;
    Ref<Node> mMask;

    // The stage's level number.
    int mcurIndex = -1;
    int32_t mCurSelectCampaign = 0;
    int32_t mCurBattleID = 0;
    // None for a stage without a row, which is masked and cannot be entered.
    BattleRow mRecord;
    bool mHasStars = false;
    int mCurStar = 0;

    // The stamp of the last battle's end that this line has dealt with.
    int64_t mEventTime = 0;
};
