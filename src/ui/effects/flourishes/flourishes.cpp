/*
 * Builds tween sequences that play on after the call has returned. The changes of level all share
 * Hop and differ in its constants, while AnimationGetCoinTwo times the throws and ThrowCoin
 * borrows each coin from GameObjPool until its flight completes.
 */
#include "ui/effects/flourishes/flourishes.h"

#include <algorithm>

#include "framework/events/event_trigger_listener.h"
#include "framework/resources/game_obj_pool.h"
#include "ui/effects/animation_effect.h"

namespace AnimationEffect {
namespace {

struct HopShape {
    float mScaleShare;
    float mRise;
};

constexpr HopShape KLabelUp{1.4f, 20};
constexpr HopShape KLabelDown{0.7f, -20};
constexpr HopShape KPanelUp{1.08f, 10};
constexpr float KHopHalfTime = 0.15f;

Sequence Hop(Node& node, HopShape shape) {
    // The resting scale and height are read at the call, and the second half returns to them. A
    // label at scale 1 and y 50 reaches 1.4 and 70 after 0.15 seconds and is back after 0.3.
    const Vec3 scale = node.LocalScale();
    const float y = node.LocalPosition().y;
    return Tweens::MakeSequence(node)
        .Append(Tweens::Scale(node, scale * shape.mScaleShare, KHopHalfTime))
        .Join(Tweens::LocalMoveY(node, y + shape.mRise, KHopHalfTime))
        .Append(Tweens::Scale(node, scale, KHopHalfTime))
        .Join(Tweens::LocalMoveY(node, y, KHopHalfTime));
}

void ThrowCoin(const std::string& path, Node& parent, Vec3 start, float unit) {
    constexpr float KFlightTime = 0.8f;
    constexpr float KFallTime = 0.5f;
    constexpr Vec3 KTurn{0, 360, 0};

    const Ref<Node> coin = GameObjPool::instance()->Pool(path, start, &parent);
    if (!coin) return;
    // A coin from the pool may keep the turn of its last flight, so each starts from none.
    coin->SetLocalRotation(Vec3(0));
    const Vec3 peak = start + Vec3(Random::Cosmetic(-unit, unit), Random::Cosmetic(0, unit), 0);
    // The fall is measured from the peak: with a unit of 1, a peak at y 5.4 ends at 4.4.
    Tweens::MakeSequence(*coin)
        .Append(Tweens::Move(*coin, peak, KFlightTime))
        .Join(Tweens::LocalRotate(*coin, KTurn, KFlightTime))
        .Append(Tweens::MoveY(*coin, peak.y - unit, KFallTime).SetEase(TEase::EInQuad))
        .OnComplete([coin] { GameObjPool::instance()->Push(coin); });
}

}  // namespace

int GetAnimNum(int amount) {
    constexpr int KPiecesPerDigit = 5;
    constexpr int KMostPieces = 20;
    // So 9 gives 5, 42 gives 10, 999 gives 15, and from 1000 on the cap of 20 holds. Negative
    // amounts leave here as 0, before a minus sign could count as a digit.
    if (amount <= KPiecesPerDigit) return std::max(amount, 0);
    return std::min(KPiecesPerDigit * static_cast<int>(std::to_string(amount).size()), KMostPieces);
}

void AnimationGetCoinTwo(std::string_view path, Node& parent, Vec3 start, float unit) {
    constexpr int KCoinCount = 8;
    constexpr float KGap = 0.1f;
    const std::string coinPath = "PoolGo/" + std::string(path);
    const Sequence throws = Tweens::MakeSequence(parent);
    for (int index = 0; index < KCoinCount; ++index) {
        // The callbacks run later, so they copy the path but hold the parent by reference. The
        // throws come at 0, 0.1 and so on up to 0.7 seconds.
        throws.AppendCallback([=, &parent] { ThrowCoin(coinPath, parent, start, unit); }).AppendInterval(KGap);
    }
}

void AnimationLevelUp(Node& label) {
    Hop(label, KLabelUp);
}

void AnimationLevelDown(Node& label) {
    Hop(label, KLabelDown);
}

void AnimationLevelUp_Panel(Node& panel) {
    Hop(panel, KPanelUp);
}

void AnimationLevelUp_Panel_TwoLevelPanel(Node& panel, Node& innerPanel) {
    Hop(panel, KPanelUp);
    // Begins as the outer panel turns back.
    Hop(innerPanel, KPanelUp).SetDelay(KHopHalfTime);
}

void AnimationOpenPanelTwo(Node& panelTransform) {
    constexpr float KPoppedScale = 1.02f;
    constexpr float KGrowTime = 0.08f;
    constexpr float KSettleTime = 0.06f;
    Tweens::MakeSequence(panelTransform)
        .Append(Tweens::Scale(panelTransform, KPoppedScale, KGrowTime))
        .Append(Tweens::Scale(panelTransform, 1, KSettleTime));
}

void BtnDownUP(Node& node) {
    const Ref<EventTriggerListener> listener = EventTriggerListener::Get(node);
    listener->onDown.Add(&node, [&node] { AnimationOnClickDownOne(node, Vec3(1)); });
    listener->onUp.Add(&node, [&node] { AnimationOnClickUpOne(node, Vec3(1)); });
}

}  // namespace AnimationEffect
