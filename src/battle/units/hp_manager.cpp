/*
 * Keeps the team's shared hit points, animates their bar, gathers the round's heal, and drives the
 * turn's marker and mask. Hearts add to mCurRecovery, a combo multiplies it, and DoRecovery pays
 * it out through ChangeHP, which enemy strikes also use. OnCreated measures the marker's path, on
 * which StarCD and StopCD rely.
 */
#include "battle/units/hp_manager.h"

#include <algorithm>

#include "battle/battle_assets.h"
#include "battle/hud/camera_manager.h"
#include "battle/hud/float_hp.h"
#include "battle/units/hero_container.h"
#include "data/rules/safe_numbers.h"
#include "framework/text/format.h"
#include "player/xrole.h"

REGISTER_COMPONENT(HpManager);

void HpManager::ListFields(Fields& fields) {
    fields.Required(NAMED(mMask, mHPFillAmount_Red, mHPFillAmount_White, mHPLabel, mCD, mFloatHpPos));
}

void HpManager::OnCreated() {
    sInstance = this;
    mCD->Parent()->SetActive(true);
    KCDPosition = mCD->LocalPosition();
    // The marker stops half its width short of a full bar's length: from -10, with a bar of 600
    // and a marker of 40, it ends at 570.
    KDestination = mHPFillAmount_Red->GetNode().Size().x + KCDPosition.x - mCD->Size().x / 2;

    for (const ItemDynamicDataPtr& hero : XRole::instance()->GetBattleInfo()->heroItems) {
        AddSaturated(mMaxHP, hero->mHp);
        AddSaturated(mBaseRecovery, hero->mRecovery);
    }
    InitHpItem();
}

// ---- The pool

void HpManager::InitHpItem() {
    mCurHP = mMaxHP;
    mHPFillAmount_Red->SetFill(1);
    mHPFillAmount_White->SetFill(1);
    mHPLabel->SetText(ToText(mCurHP));
}

void HpManager::RefreshBaseRecoveryAndMaxHP(bool refreshUI) {
    mBaseRecovery = 0;
    // Keeps the maximum above 0 when there are no cards; three cards of 100 give 301. Without
    // `refreshUI`, mCurHP may stand above a lowered maximum until the next ChangeHP.
    mMaxHP = 1;
    for (const Ref<HeroItem>& card : HeroContainer::sInstance->mHeroItems) {
        AddSaturated(mBaseRecovery, card->GetTotalRecovery());
        AddSaturated(mMaxHP, card->GetTotalMaxHp());
    }
    if (refreshUI) InitHpItem();
}

void HpManager::ChangeHP(int hp) {
    constexpr float KBarTime = 0.2f;
    constexpr float KTrailTime = 0.3f;
    // Shows the amount asked for, not the amount gained: a heal of 50 at 980 of 1000 shows 50 and
    // adds 20.
    BattleAssets::Take("Prefabs/Battle/MyFloatHP", mFloatHpPos, NextNumberPlace())
        ->Get<FloatHP>()
        ->ShowFloatHP(hp, FloatHP::TAnim::ETeam);

    mCurHP = std::min(mMaxHP, Saturate(int64_t{mCurHP} + hp));
    mHPLabel->SetText(ToText(mCurHP));
    const float fill = ShareOf(mCurHP, mMaxHP);
    mChangeHPTween.Kill();
    mChangeHPTween = Tweens::MakeSequence(*this)
                         .Append(Tweens::Fill(*mHPFillAmount_Red, fill, KBarTime))
                         .Append(Tweens::Fill(*mHPFillAmount_White, fill, KTrailTime));
}

// Strikes come faster than their numbers fade: while one still shows, the next goes below the last, so that none lands
// on another. The rows start from the top again once all have faded.
Vec3 HpManager::NextNumberPlace() {
    constexpr float KRowHeight = 132;
    constexpr size_t KMostRows = 5;
    const double now = Time::Now();
    while (!mNumberRowsTakenUntil.empty() && mNumberRowsTakenUntil.back() <= now) mNumberRowsTakenUntil.pop_back();
    // The five rows lie at 0 to -528; a sixth number starts over at the top.
    if (mNumberRowsTakenUntil.size() == KMostRows) mNumberRowsTakenUntil.clear();
    const auto row = static_cast<float>(mNumberRowsTakenUntil.size());
    mNumberRowsTakenUntil.push_back(now + FloatHP::KTeamShowTime);
    return Vec3(0, -KRowHeight * row, 0);
}

void HpManager::DelHP(int hp) {
    CameraManager::sInstance->ShakeCamera();
    // Widened before the sign is turned, since the lowest int has no positive counterpart.
    ChangeHP(Saturate(-int64_t{hp}));
}

void HpManager::OnElementMerge(int mergeNum) {
    AddSaturated(mCurRecovery, Scaled(mBaseRecovery, MergeFactor(mergeNum)));
}

void HpManager::OnCombo(int combo) {
    mCurRecovery = Scaled(mCurRecovery, ComboFactor(combo));
}

// ---- The turn

void HpManager::StarCD(float seconds) {
    // Puts the marker back at its start, so a restart does not run on from halfway.
    StopCD();
    mCD->SetActive(true);
    mCDTween = Tweens::LocalMoveX(*mCD, KDestination, seconds).SetEase(TEase::ELinear);
    mCDTween.OnComplete([this] { mCD->SetActive(false); });
}

void HpManager::StopCD() {
    mCDTween.Kill();
    mCD->SetActive(false);
    mCD->SetLocalPosition(KCDPosition);
}

void HpManager::FadeMask(float alpha) {
    constexpr float KMaskTime = 0.35f;
    Tweens::Fade(*mMask, alpha, KMaskTime);
}
