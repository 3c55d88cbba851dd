#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "battle/board/one_grid.h"
#include "data/rules/game_rules.h"
#include "engine/animation/skeleton.h"
#include "engine/engine.h"

class ComboUI;
class HeroContainer;
class HpManager;

// The player's part of a round.
enum class TOptState {
    ENone,
    EUsingSkill,  // Queued big skills are firing.
    EIdle,        // Waiting for the first swap that matches.
    EStartCD,     // The lock timer runs, and each further match starts it again.
    EOver,        // The board and the fight play the move out.
};

// What follows the player's part. The three steps from EReadyMerge on repeat for as long as falls make new runs.
enum class TPlayState { EStart, EReadyMerge, EPlayMergeAnim, EFallDown, EBattleAction, EOver };

// What a merged group is worth.
struct MergeComboInfo {
    int mergeCount = 0;
    int comboCount = 0;
    // It held a level ball, so its heroes hit every enemy.
    bool aoe = false;
};

// The board of a battle: 7 x 5 cells, in which a ball can be swapped with any of its eight neighbours. Matched balls
// are locked at once, but merge only when the turn's timer has run out. It lives in the battle layout.
class GridManager final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    static constexpr int KCountX = 7;
    static constexpr int KCountY = 5;
    static constexpr int KGridNums = KCountX * KCountY;
    static constexpr GridXY KCountXY{KCountX, KCountY};
    static constexpr int KElementCount = 6;
    // As a skill's source any type, as its destination a random one.
    static constexpr int KAnyType = -1;
    // The swap directions, clockwise from the right.
    static constexpr std::array<GridXY, 8> KNeighborGridOffset{
        {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

    static inline Ref<GridManager> sInstance;

    // ---- The cells (grid_manager.cpp). A place outside the board gives none.

    static constexpr int IndexOfGrid(int x, int y) { return x + KCountX * y; }
    Ref<OneGrid> Grid(int index) const;
    Ref<OneGrid> Grid(int x, int y) const;
    Ref<OneGrid> Grid(GridXY place) const { return Grid(place.x, place.y); }
    // By two coordinates, each with its dimension: 0 is x and 1 is y.
    Ref<OneGrid> Grid(int dir, int dirValue, int otherDir, int otherDirValue) const;

    // Deals a ball to every empty cell, or to this one. A new ball completes no run if that can be avoided.
    void FillElements();
    void FillElements(int index);
    const GameRules::BallWeights& ElementRandWeight();

    void ListFields(Fields& fields) override;

    // The edge of a cell, in the grid parent's units.
    float KGridSizeInPixel = 0;

    // ---- Turns (turn_states.cpp)

    void SetOptState(TOptState state);
    bool IsOptState(TOptState state) const { return mOptState == state; }
    void SetPlayState(TPlayState state);
    bool IsPlayState(TPlayState state) const { return mPlayState == state; }
    void OnBattleActionOver() { SetPlayState(TPlayState::EOver); }

    // False while a wave changes, which holds the merges back.
    bool mCanStartPlay = true;
    // The turns ended so far.
    int mRoundNums = 0;
    // The combos of the whole battle.
    int mTotalComboSumForLog = 0;
    double mStartTimeSeconds = 0;

    // ---- Skills (ball_changes.cpp)

    // Each changes up to `count` balls, picked at random among those that it would change.
    void ChangeBallType(int source, int destination, int count);
    void ChangeBallLevel(int source, int destination, int level, int count);
    int GetBallNums(int type, int minLevel) const;

    // ---- Hints (hints.cpp)

    // A swap that makes a run, by cell indexes.
    struct Move {
        int from = 0;
        int to = 0;

        bool operator==(const Move&) const = default;
    };

    // Lists the moves anew, and reshuffles the board while there is none.
    void RefreshIndicateList();
    bool IsShowGuidance() const { return mGuidance && mGuidance->GetNode().IsActive(); }
    // Keeps the hand out of sight while a window is open, and leaves its timing alone.
    void SetGuidanceShowByScale(bool isShown);

    // May hold a move twice, and moves of locked balls.
    std::vector<Move> mIndicateList;

private:
    static constexpr int KShortestRun = 3;

    // ---- grid_manager.cpp

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void LayOut();
    void CreateGrid(int x, int y);
    // Every column from the bottom up, and then every row from the left.
    std::vector<GridList> Lines() const;
    bool HasType(GridXY place, int type) const;
    void ExclusiveElementInWeights(int index, GameRules::BallWeights& weights) const;
    static void ExclusiveElementInWeights(const OneGrid* first, const OneGrid* second, GameRules::BallWeights& weights);

    // ---- drag.cpp

    void OnPointerDown(const PointerEvent& event) override { _OnBeginDrag(event.position); }
    void OnBeginDrag(const PointerEvent& event) override { _OnBeginDrag(event.position); }
    void OnDrag(const PointerEvent& event) override { _OnDrag(event.position); }
    void OnPointerUp(const PointerEvent& event) override { _OnEndDrag(event.position); }
    void OnEndDrag(const PointerEvent& event) override { _OnEndDrag(event.position); }

    void _OnBeginDrag(Vec2 screenPosition);
    void _OnDrag(Vec2 screenPosition);
    void _OnEndDrag(Vec2 screenPosition);
    Vec3 ScreenToUIPos(Vec2 screenPosition) const;
    Ref<OneGrid> GetSelectOneGridToBeDrag(Vec3 point) const;
    void SelectGridNeedMovePos(Vec3 point);
    void FluctuateBig();

    static GridXY NeighborGridOffset(float angle);
    Ref<OneGrid> _CalNextPlaceGrid() const;
    void _SetNextPlaceGrid(OneGrid* target);
    void RefreshNextPlaceGrid();

    void DoEndDrag();
    bool GetCanExchangeB() const;
    void SwapSelection();
    void Deselect();

    // ---- matches.cpp

    void _CalPredictMatchListOfNextPlace();
    void PredictBallAt(OneGrid& moving, const OneGrid& place);
    int _AddDimentionPredict(int dimension, int type, const OneGrid& place, const OneGrid& moving);
    void _AddToPredictMatchList(OneGrid* grid);
    void _ClearPredictEffect();
    void _ClearPredictList() { mPredictMatchListOfNextPlace.clear(); }

    void BindToLevelBalls();
    void ResetLevelBallIndex();
    void _AddToLockList(OneGrid& grid);
    void _RefreshLockList();
    void _ClearLockList();

    void _RefreshMergeDict();
    void AddLevelBallGroups();
    void AddRunsOfLine(const GridList& line);
    void _InsertIntoMergeDict(GridList run);
    static Ref<OneGrid> _FindIndexOfMaxOptTime(const GridList& cells);
    static MergeComboInfo GetMergeInfo(const GridList& group);

    // ---- merges.cpp

    void _PlayMergeAnim();
    void ScheduleMerge(int number, OneGrid& head, const GridList& group);
    std::vector<int> _FindMergePath(const OneGrid& from, const OneGrid& head, const GridList& group) const;
    void ShowCombo(int combo);
    void CreateEneryParticle(OneGrid& head, int element);
    bool _CheckFallDownState() const;
    void FallWhenMerged(std::span<const float> retryDelays);
    void _FallDown();
    void FallColumn(int x);

    // ---- ball_changes.cpp

    // Fills _changeList with up to `count` of the candidates, each drawn from those still left.
    const GridList& PickGrids(int count, const std::function<bool(const OneGrid&)>& isCandidate);
    static int TypeOrRandom(int type);
    bool RandomChangeElementOnNoExistMerge();
    void ChangeElementType(int index, int from, int to);
    bool CanMatch3(const OneGrid& grid) const;

    // ---- hints.cpp

    // Whether this is one of the battles in which the hand leads the player from move to move.
    static bool IsGuidedBattle();
    void _RefreshIndicateList();
    void _TryMakeIndicate(const OneGrid& grid, const OneGrid* partner, std::span<const GridXY> offsets, bool isColumn,
                          GridXY dest);
    void UpdateIndicator(double now);
    void ShowNextHint();
    void PrepareGuidance();
    Node& GuidanceNode();
    void ShowGuidance(const OneGrid& from, Vec3 target);
    void HideGuidance();

    // ---- turn_states.cpp

    void OnTick() override;
    void OnChangeWaveDone();
    void _OnOptIdle();
    void _OnOptLock();
    void _OnOptOver();
    void StartBattleAction();
    void EndBattleAction();

    // The layout.
    Ref<Node> mGridParent;
    Ref<Node> mGridBGCom;
    Ref<HpManager> mHp;
    Ref<HeroContainer> mHeroContainer;
    Ref<Camera> mUICamera;
    float KOffsetInPixelX = 0;
    float KWidthInPixel = 0;
    float KHeightInPixel = 0;
    float KGridScale = 1;

    std::array<Ref<OneGrid>, KGridNums> mGrids;
    std::optional<GameRules::BallWeights> _mElementRandWeight;
    // Kept between the skills' changes, which then allocate nothing.
    GridList _candidates;
    GridList _changeList;

    // The drag. Its limits are set on the first frame, from the size of a cell.
    float KMostDragPixel = 0;
    float KMostDragPixelQuarter = 0;
    float KAddScale = 0;
    Ref<OneGrid> mSelectGrid;
    Ref<OneGrid> mNextPlaceGrid;
    GridList mPredictMatchListOfNextPlace;
    Vec3 mLastDragPos{0};
    bool mIsEndedDrag = true;
    // The drag has ended because the ball went too far.
    bool mIsMoreDis = false;

    // The turn.
    TOptState mOptState = TOptState::ENone;
    double mOptStateStartTime = 0;
    bool mFirstIdle = true;
    int mOptCount = 0;
    double mOptLockTime = 0;
    float mOptLockCD = 0;
    GridList mLockList;
    // The places of the level balls that were swapped with each other.
    std::vector<int> mLevelBallIndexes;

    // The resolution. The groups go by their heads' merge keys, so in the order in which the player made them.
    TPlayState mPlayState = TPlayState::EOver;
    std::map<int64_t, GridList> mMergeSortedDict;
    int mTotalCombo = 0;
    std::vector<Ref<ComboUI>> mComboUIArry;

    // The hint. The wait for the next one counts from mLastRefreshIndicator.
    double mLastRefreshIndicator = 0;
    Ref<Engine::Skeleton> mGuidance;
    // Whether the hand has been used, and so taken its place among the board's children.
    bool mIsGuidanceUsed = false;
};

inline bool Contains(const GridList& cells, const OneGrid* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}
