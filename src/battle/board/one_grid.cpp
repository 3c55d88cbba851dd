/*
 * Holds one cell of the board, which stays in its place while the ball in it changes. A ball is
 * data plus a view; swaps exchange both between two cells, and merges and falls rewrite the data.
 * The node is moved either by tweens or by the tick, which glides it towards a destination.
 * Dragging stamps the cell with a time, and the merge key built from that stamp decides where a
 * group gathers. A merge raises a flag that the board waits on, and its end writes what is left in
 * the cell.
 */
#include "battle/board/one_grid.h"

#include <algorithm>

#include "battle/battle_assets.h"
#include "battle/board/grid_manager.h"
#include "data/x_game_const.h"
#include "framework/framework.h"

REGISTER_COMPONENT(OneGrid);

void OneGrid::InitGridItem(int x, int y, GridManager& board) {
    mGridMgr = &board;
    mGridXY = {x, y};
    mIndex = GridManager::IndexOfGrid(x, y);
    mData = {};
    mGridContent->mParent = this;
    mLabel->SetText(Format("{0},{1}|{2}", x, y, mIndex));
    // The node must already be laid out, because its present position and scale become the ones
    // that the cell returns to.
    mCenterPos = mDestPosition = GetNode().LocalPosition();
    KFormerScale = GetNode().LocalScale();
}

std::string OneGrid::Coordinates() const {
    return Format("({0},{1})", mGridXY.x, mGridXY.y);
}

// ---- The ball

void OneGrid::SetType(int type) {
    if (std::exchange(mData.mType, type) != type) RefreshLooks();
}

void OneGrid::SetLevel(int level) {
    // Capped before the comparison, so raising a ball that is already at the highest level redraws
    // nothing.
    level = std::min(level, XGameConst::KMergeMaxLevel());
    if (std::exchange(mData.mLevel, level) != level) RefreshLooks();
}

void OneGrid::SetIsLock(bool isLock) {
    // Only a new lock starts the effect. Unlocking leaves it alone; a merge turns it off by its
    // own timer.
    if (std::exchange(mData.mIsLock, isLock) != isLock && isLock) mGridContent->PlayLockEffect(true, Type());
}

void OneGrid::RefreshLooks() {
    mGridContent->RefreshImg();
    mLabel->SetText(Format("{0},{1}|{2}", mGridXY.x, mGridXY.y, std::string(1, static_cast<char>('A' + Type()))));
}

void OneGrid::ExchangeGrid(OneGrid* other) {
    if (!other) return;
    // The lock is part of the data and goes with the ball, while the time stamp and the binding to
    // a level ball stay with the cell.
    Obrim::XMath::Swap(mData, other->mData);
    Obrim::XMath::Swap(mGridContent, other->mGridContent);
    AdoptContent();
    other->AdoptContent();
}

void OneGrid::AdoptContent() {
    Node& view = mGridContent->GetNode();
    // The view takes the new cell's place and scale, not those that it had on the screen, and its
    // link back must follow the swap.
    view.SetParent(&GetNode(), TKeep::ELocal);
    view.SetLocalPosition(Vec3(0));
    view.SetLocalScale(1);
    mGridContent->mParent = this;
    ResetPos(false);
}

void OneGrid::ChangeTypeBySkill(int type, bool /*withAnimation*/) {
    SetType(type);
    PlayNBPaticleOnMyself();
}

void OneGrid::ChangeLevelBySkill(int level) {
    SetLevel(level);
    PlayNBPaticleOnMyself();
}

void OneGrid::CreateNBPaticle(int type, Node& parent) {
    constexpr float KLife = 1;
    PlaySound("se_battle_powerball");
    Node& effect = *XParticleMgr::CreateUIBallFx(TParticleType::NbAppear, type, &parent);
    Timer::After(KLife, &effect, [&effect] { BattleAssets::FadeEffect(effect); });
}

// ---- Dragging

void OneGrid::SetIsSelected(bool isSelected) {
    constexpr float KShrinkTime = 0.3f;
    if (std::exchange(mIsSelected, isSelected) == isSelected) return;
    // A shrink still running from the last release would otherwise go on changing the scale during
    // the new drag.
    mShrinkTween.Kill();
    if (isSelected) {
        GetNode().SetAsLastSibling();
        ResetPos(false);
    } else {
        // Stamped on release, so that a run through this cell tends to gather here: the latest
        // stamp in a run makes the head.
        mLastOptTime = Time::Now();
        mShrinkTween = Tweens::Scale(GetNode(), KFormerScale, KShrinkTime);
        ResetPos(true);
    }
}

void OneGrid::SetIsNextPlace(bool isNextPlace) {
    if (std::exchange(mIsNextPlace, isNextPlace) == isNextPlace) return;
    if (isNextPlace) {
        mLastOptTime = Time::Now();
    } else {
        // The leave to move lasts for one stay as the next place; without it the tick keeps the
        // cell still.
        mCanDragWhenIsNextPlace = false;
        ResetPos(false);
    }
}

void OneGrid::SetDestPosition(Vec3 position, bool lerp) {
    // Set in both cases, or the next tick would pull a node that has jumped back towards its old
    // destination.
    mDestPosition = position;
    if (!lerp) GetNode().SetLocalPosition(position);
}

float OneGrid::DistanceTo(Vec3 point) const {
    return Obrim::XMath::FastDistanceXY(GetNode().LocalPosition(), point);
}

void OneGrid::OnTick() {
    constexpr float KGlideRate = 7;
    constexpr float KArrivalDistance = 0.01f;
    if (mInTweenPosition || (mIsNextPlace && !mCanDragWhenIsNextPlace)) return;

    const Vec3 position = GetNode().LocalPosition();
    if (glm::distance(position, mDestPosition) < KArrivalDistance) return;
    // Each frame covers a share of the way that is left: at 0.02 s it is 0.14. The cap keeps a
    // frame longer than a seventh of a second from overshooting.
    GetNode().SetLocalPosition(glm::mix(position, mDestPosition, std::min(1.0f, KGlideRate * Time::Delta())));
}

// ---- Merging and falling

int64_t OneGrid::GetMergeKey() const {
    constexpr int KIndexBits = 32;
    // Milliseconds fill the high bits and the index the low ones: 2.5 s at index 7 gives 2500 *
    // 2^32 + 7. Later stamps give greater keys, and cells with equal stamps still differ.
    return (static_cast<int64_t>(mLastOptTime * 1000) << KIndexBits) + mIndex;
}

void OneGrid::PlayMergeTo(const std::vector<int>& path, const GridList& group) {
    // The ball leans slowly towards its way, and then darts to the head.
    constexpr float KLeanTime = 0.9f * XGameConst::KMergeDuration;
    constexpr float KDartTime = XGameConst::KMergeDuration - KLeanTime;
    constexpr float KFadedAlpha = 0.5f;

    if (std::exchange(mIsMerging, true)) XDebug::LogErrorFormat("g{0} is already merging", Coordinates());

    OneGrid& head = *mGridMgr->Grid(path.back());
    const int level = static_cast<int>(group.size()) - KLargestPlainGroup;
    OneGridData result;
    // Only the head of an unbound group can keep a ball, with one level for each ball beyond the
    // largest plain group. The others end with the default data.
    if (&head == this && !IsBound() && level > 0) result = {.mType = Type(), .mLevel = level};

    Vec3 waypoint = mCenterPos;
    // The head's path starts at itself. It stays at its centre, and no direction is taken from a
    // zero vector.
    if (path.front() != mIndex) {
        const Vec3 position = GetNode().LocalPosition();
        const Vec2 direction = Obrim::XMath::Normalized(mGridMgr->Grid(path.front())->mCenterPos - position);
        waypoint = position + Vec3(direction * mGridMgr->KGridSizeInPixel * 0.5f, 0);
    }

    PlayMergeEffects();
    // The fade runs alongside the lean, and both moves together fill the merge duration that the
    // board's fall timer counts on.
    Tweens::MakeSequence(*this)
        .Append(Tweens::LocalMove(GetNode(), waypoint, KLeanTime).SetEase(TEase::ELinear))
        .Join(Tweens::Fade(*mGridContent->mImg, KFadedAlpha, KLeanTime))
        .Append(Tweens::LocalMove(GetNode(), head.mCenterPos, KDartTime).SetEase(TEase::EOutExpo))
        .OnComplete([this, result, &head] { FinishMerge(result, head); });
}

void OneGrid::PlayMergeEffects() {
    GridContent& view = *mGridContent;
    // Kept for the timers, since the cell may be empty or hold another ball when they run.
    const int type = Type();
    Timer::After(XGameConst::MergeFininiEffectShowDelay, &view,
                 [&view, type] { view.PlayMergeFininiEffect(true, type); });
    Timer::After(XGameConst::LockHideDelay, &view, [&view, type] { view.PlayLockEffect(false, type); });
    Timer::After(XGameConst::MergeFininiEffectHideDelay, &view,
                 [&view, type] { view.PlayMergeFininiEffect(false, type); });
}

void OneGrid::FinishMerge(OneGridData result, OneGrid& head) {
    // The node has travelled to the head and must return to its own cell, where the fall will look
    // for gaps.
    ResetPos(false);
    SetType(result.mType);
    if (!IsEmpty()) CreateNBPaticle(Type(), head.mGridContent->GetNode());
    SetLevel(result.mLevel);
    mGridContent->mImg->SetAlpha(1);
    // Cleared last, so that the board starts the fall only once the type and level are final.
    mIsMerging = false;
}

void OneGrid::PlayFalldownAnim(Vec3 start) {
    GetNode().SetLocalPosition(start);
    // Keeps the tick from gliding the node while the tween moves it.
    mInTweenPosition = true;
    Tweens::LocalMove(GetNode(), mCenterPos, XGameConst::KFalldownDuration)
        .SetEase(TEase::EOutBounce)
        .OnComplete([this] { mInTweenPosition = false; });
}
