/*
 * Shows a number with one of two animations, which share a pop in scale and differ in movement and
 * fading. Each animation is built as a sequence and handed back to ShowFloatHP, which adds the
 * return to the pool as its end. The node must therefore be left alone by its user once it is
 * shown.
 */
#include "battle/hud/float_hp.h"

#include "battle/battle_assets.h"
#include "framework/text/format.h"

REGISTER_COMPONENT(FloatHP);

void FloatHP::ShowFloatHP(int hp, Color color, TAnim animType) {
    mHPLabel->SetText(ToText(hp));
    mHPLabel->SetColor(color);
    const Sequence animation = animType == TAnim::EEnemy ? DoAnimation() : DoAnimation2();
    // The sequences close with an interval, so the node rests unseen for a while before it can be
    // taken again.
    animation.OnComplete([this] { BattleAssets::Return(GetNode()); });
}

// Grows from nothing to 1.3 in half a second and settles at 1 after 0.7 s. The callers add their
// own moves and fades to the sequence that it returns.
Sequence FloatHP::Pop() {
    constexpr float KPeakScale = 1.3f;
    constexpr float KGrowTime = 0.5f;
    constexpr float KSettleTime = 0.2f;
    GetNode().SetLocalScale(0);
    return Tweens::MakeSequence(*this)
        .Append(Tweens::Scale(GetNode(), KPeakScale, KGrowTime).SetEase(TEase::EInExpo))
        .Append(Tweens::Scale(GetNode(), 1, KSettleTime).SetEase(TEase::EOutSine));
}

Sequence FloatHP::DoAnimation() {
    constexpr float KWidestDrift = 80;
    constexpr Vec2 KRiseRange{2, 6};
    constexpr float KDriftTime = 0.8f;
    constexpr float KFadeTime = 0.5f;
    constexpr float KRestTime = 0.5f;
    // The drift is added to the position that the node has now, so it must be placed before the
    // number is shown. Each number gets its own offset, up to 80 to either side and 2 to 6
    // upwards.
    const Vec3 drift{Random::Cosmetic(-KWidestDrift, KWidestDrift), Random::Cosmetic(KRiseRange.x, KRiseRange.y), 0};

    // The last run left the label faded out.
    mHPLabel->SetAlpha(1);
    return Pop()
        .Insert(0, Tweens::LocalMove(GetNode(), GetNode().LocalPosition() + drift, KDriftTime).SetEase(TEase::EOutSine))
        .Append(Tweens::Fade(*mHPLabel, 0, KFadeTime))
        .AppendInterval(KRestTime);
}

Sequence FloatHP::DoAnimation2() {
    constexpr float KFadeTime = 0.3f;
    // The fade has to be over at 1.2 s, so it starts at 1.2 - 0.3 = 0.9 s.
    constexpr float KFadeOutStart = KTeamShowTime - KFadeTime;
    constexpr float KRestTime = 1.5f;
    mHPLabel->SetAlpha(0);
    Sequence animation = Pop()
                             .Insert(0, Tweens::Fade(*mHPLabel, 1, KFadeTime))
                             .Insert(KFadeOutStart, Tweens::Fade(*mHPLabel, 0, KFadeTime))
                             .AppendInterval(KRestTime);
    // The backing is optional. Its fades are inserted at fixed times, so they match the label's
    // although they are added after the interval.
    if (mBacking) {
        mBacking->SetAlpha(0);
        animation.Insert(0, Tweens::Fade(*mBacking, 1, KFadeTime))
            .Insert(KFadeOutStart, Tweens::Fade(*mBacking, 0, KFadeTime));
    }
    return animation;
}
