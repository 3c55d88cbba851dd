#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/board/grid_content.h"
#include "engine/engine.h"

class GridManager;
class OneGrid;

// A column and a row, counted from the lower left.
using GridXY = glm::ivec2;
using GridList = std::vector<Ref<OneGrid>>;

// The ball in a cell. A swap moves all of it.
struct OneGridData {
    static constexpr int KEmpty = -1;

    // Matched in this turn, so it can be neither dragged nor swapped onto.
    bool mIsLock = false;
    // A Msg::TElement, or KEmpty.
    int mType = KEmpty;
    // 0 for a plain ball.
    int mLevel = 0;
};

// One place of the board, and the ball in it. Its node moves about while the ball is dragged, merges or falls, and
// always comes back to its centre.
class OneGrid final : public Component {
public:
    static constexpr int KUnbound = -1;
    // A larger group leaves a level ball, one level for each further ball.
    static constexpr int KLargestPlainGroup = 4;

    void InitGridItem(int x, int y, GridManager& board);
    std::string Coordinates() const;

    // ---- The ball

    int Type() const { return mData.mType; }
    void SetType(int type);
    bool IsEmpty() const { return Type() == OneGridData::KEmpty; }
    int Level() const { return mData.mLevel; }
    // No higher than this battle allows.
    void SetLevel(int level);
    bool IsLevelBall() const { return Level() > 0; }
    bool IsLock() const { return mData.mIsLock; }
    void SetIsLock(bool isLock);

    // Swaps the balls. The touch times and the bindings stay with the places.
    void ExchangeGrid(OneGrid* other);

    void ChangeTypeBySkill(int type, bool withAnimation);
    void ChangeLevelBySkill(int level);

    // ---- Dragging

    bool IsSelected() const { return mIsSelected; }
    void SetIsSelected(bool isSelected);
    // Whether the dragged ball would be swapped with this one.
    bool IsNextPlace() const { return mIsNextPlace; }
    void SetIsNextPlace(bool isNextPlace);

    // With `lerp` the cell glides there; without, it jumps.
    void SetDestPosition(Vec3 position, bool lerp);
    void ResetPos(bool lerp) { SetDestPosition(mCenterPos, lerp); }
    // By the board's measure, which is an estimate.
    float DistanceTo(Vec3 point) const;
    float DistanceFromCenter() const { return DistanceTo(mCenterPos); }

    // ---- Merging and falling

    // Larger for a cell that was touched later. Its low half is the cell's index.
    int64_t GetMergeKey() const;
    static int IndexOfMergeKey(int64_t key) { return static_cast<int32_t>(key); }
    bool IsBound() const { return mIndexOfMergeToLevelBall != KUnbound; }
    bool IsMerging() const { return mIsMerging; }
    // The path is the indexes of the cell to lean towards and of the group's head.
    void PlayMergeTo(const std::vector<int>& path, const GridList& group);
    void PlayFalldownAnim(Vec3 start);

    static void CreateNBPaticle(int type, Node& parent);
    void PlayNBPaticleOnMyself() { CreateNBPaticle(Type(), mGridContent->GetNode()); }

    void ListFields(Fields& fields) override { fields.Required(NAMED(mGridContent, mLabel)); }

    Ref<GridContent> mGridContent;
    int mIndex = 0;
    GridXY mGridXY{0};
    // The rest position, in the grid parent.
    Vec3 mCenterPos{0};
    // When the player last touched this place; 0 until then.
    double mLastOptTime = 0;
    // A target comes to meet the dragged ball only if the swap would match.
    bool mCanDragWhenIsNextPlace = true;
    // The place of the swapped level ball that this cell merges into.
    int mIndexOfMergeToLevelBall = KUnbound;

private:
    void OnTick() override;

    void RefreshLooks();
    void AdoptContent();
    void PlayMergeEffects();
    void FinishMerge(OneGridData result, OneGrid& head);

    Ref<GridManager> mGridMgr;
    Ref<Text> mLabel;
    OneGridData mData;
    Vec3 KFormerScale{1};
    Vec3 mDestPosition{0};
    Tween mShrinkTween;
    bool mIsSelected = false;
    bool mIsNextPlace = false;
    bool mIsMerging = false;
    bool mInTweenPosition = false;
};
