#pragma once

#include <vector>

#include "engine/engine.h"

// The hit points that the whole team shares, with their bar. It also shows how the turn stands: a marker runs along
// the bar while the player may still move, and a mask dims the board while the move is played out.
class HpManager final : public Component {
public:
    static inline Ref<HpManager> sInstance;

    // ---- The pool

    // From the cards' totals of the moment. With `refreshUI` the pool is filled too.
    void RefreshBaseRecoveryAndMaxHP(bool refreshUI);
    // Never above the maximum, but freely below 0.
    void ChangeHP(int hp);
    void AddHP(int hp) { ChangeHP(hp); }
    // An enemy's strike.
    void DelHP(int hp);

    // ---- The round's heal, which hearts gather and the attack phase pays out

    void OnElementMerge(int mergeNum);
    void OnCombo(int combo);
    void OnRound() { RefreshBaseRecoveryAndMaxHP(false); }
    void DoRecovery() { ChangeHP(std::exchange(mCurRecovery, 0)); }
    void RestoreDataAndUI() { mCurRecovery = 0; }

    // ---- The turn

    void StarCD(float seconds);
    void StopCD();
    void ShowGridMask() { FadeMask(1); }
    void HideGridMask() { FadeMask(0); }

    void ListFields(Fields& fields) override;

    int mMaxHP = 0;
    int mCurHP = 0;
    int mBaseRecovery = 0;
    int mCurRecovery = 0;

private:
    void OnCreated() override;
    void InitHpItem();
    Vec3 NextNumberPlace();
    void FadeMask(float alpha);

    Ref<Image> mMask;
    // The white bar trails behind the red one.
    Ref<Image> mHPFillAmount_Red;
    Ref<Image> mHPFillAmount_White;
    Ref<Text> mHPLabel;
    Ref<Node> mFloatHpPos;
    // Until when each row of numbers below mFloatHpPos is taken, from the top.
    std::vector<double> mNumberRowsTakenUntil;
    Tween mChangeHPTween;

    // The marker, where it starts and the x at which it ends.
    Ref<Node> mCD;
    Vec3 KCDPosition{0};
    float KDestination = 0;
    Tween mCDTween;
};
