#pragma once

#include <vector>

#include "engine/engine.h"

// One stage on the campaign map: its element, stars and cost. A tap leads to the supporter chooser. When the map is
// shown again after a battle, the cell of that battle takes over its stars and has the next stage opened.
class CustomItem final : public Component {
public:
    // With `isOpenNextLevel` the dots from the stage won last run one by one; all others are there at once.
    void InitItem(int levelID, int sectionID, int32_t curSelectCampaign, bool isOpenNextLevel);
    // Marks this as the stage to play.
    void CreateArrow();
    // The spring and sparks of a stage that has just been opened.
    void PlayEntrance();

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override { ShowNewbieTip(false); }
    void OnTick() override;

    void RefreshUIByTime();
    void ReFreshUI();

    void ShowEnergy(int32_t energyType);
    void ShowStars(int stars);
    void RemoveArrow();
    void ShowNewbieTip(bool isShow);
    void MoveScrollRectToNextCustom(int curSectionID, int levelID);
    void SetScroll(int customeIndex);
    void OnEnterBattleClick();

    Ref<Button> mEnterBattleBtn;
    Ref<Image> mIcon;
    Ref<Text> mNeedItemSum;
    std::vector<Ref<Image>> mStars;
    SpritePtr mPassStar, mNoPassStarSprite;
    Ref<Animator> mEntrance;
    Ref<Node> mArrow;

    int32_t mCurSelectCampaign = 0;
    int mCuSectionID = 0;
    int mCurLevlID = 0;
    int32_t mBattleID = 0;
    int mCurStar = 0;
    int32_t mNeedEnegy = 0;
    // The dots from here to the next stage have been laid. They stay for good.
    bool isHavePoint = false;

    // The stamp of the last battle's end that this cell has dealt with.
    int64_t mEventTime = 0;
};
