// EnemyItem: its strikes, the damage that it takes, and its death.

#include <algorithm>

#include "battle/battle_assets.h"
#include "battle/enemies/enemy_item.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/float_hp.h"
#include "battle/timing_const.h"
#include "battle/units/fight_manager.h"
#include "battle/units/hp_manager.h"
#include "data/rules/safe_numbers.h"
#include "framework/debug/xdebug.h"

namespace {

// Red, green and blue beat each other in a ring; yellow and purple each beat the other.
bool Beats(int attacker, int defender) {
    // An element that is not listed beats nothing, and nothing listed beats it, so its damage is
    // left unscaled.
    switch (attacker) {
        case Msg::ERed: return defender == Msg::EGreen;
        case Msg::EGreen: return defender == Msg::EBlue;
        case Msg::EBlue: return defender == Msg::ERed;
        case Msg::EYellow: return defender == Msg::EPurple;
        case Msg::EPurple: return defender == Msg::EYellow;
        default: return false;
    }
}

}  // namespace

float EnemyItem::GetElementScale(int atkType, int defType) {
    // Red on green gives 2, green on red 0.5, and red on yellow or on red 1.
    if (Beats(atkType, defType)) return 2;
    return Beats(defType, atkType) ? 0.5f : 1;
}

// ---- Strikes

void EnemyItem::ChangeExecution() {
    // With a maximum of 3 the count runs 3, 2, 1, 3; the 0 is replaced before it can be shown.
    if (--mCurExecution < 1) mCurExecution = mMaxExecution;
    ShowExecution();
}

void EnemyItem::Attack() {
    constexpr float KLungeScale = 1.3f;
    constexpr float KLungeTime = 0.2f;
    constexpr float KEffectDelay = 0.15f;

    Engine::Skeleton& model = *mSke;
    model.Play(0, "attack", false);
    // The handler serves a single strike: it goes back to the idle loop and then removes itself,
    // so that it does not restart the loop later.
    model.mOnComplete.Set(&model, [&model] {
        model.Play(0, "idle", true);
        model.mOnComplete.Clear();
    });

    const Vec3 scale = model.GetNode().LocalScale();
    // The lunge is relative to the model's own scale: a model at 1.2 grows to 1.56 and returns to
    // 1.2.
    mLunge = Tweens::MakeSequence(model)
                 .Append(Tweens::Scale(model.GetNode(), scale * KLungeScale, KLungeTime).SetEase(TEase::EInExpo))
                 .Append(Tweens::Scale(model.GetNode(), scale, KLungeTime).SetEase(TEase::EOutExpo));
    Timer::After(KEffectDelay, this, [this] { ShowAttackFx(); });
    // The player's side loses the hit points at once, while the lunge and the effect are still to
    // come.
    HpManager::sInstance->DelHP(mBaseAttack);
}

// ---- Damage

void EnemyItem::OnDamage(int damage, int attackElementType, BattleUnit& attacker, TDamageType damageType) {
    if (damageType == TDamageType::EMerge) {
        --FightManager::sInstance->mEnemyNumsWaitDamage;
        // The attacker is struck off before the damage is dealt. If this hit kills, Die looks at
        // the list, and an attacker still in it could keep the enemy on the stage.
        std::erase(mWhoWantToAttackMeByMerge, &attacker);
    }
    const float scale = GetElementScale(attackElementType, mElementType);
    const int scaled = Scaled(damage, scale);
    XDebug::LogFormat("--- H{0} Makedmg damage{1} scale{2}", attacker.mUnitId, scaled, scale);
    OnDamageAfterElementScale(scaled, attacker.mBuffData.ams_damage(), damageType);
}

void EnemyItem::OnDamageAfterElementScale(int damage, float ams_damage, TDamageType damageType) {
    // Defence comes off after the element factor and before the attacker's own: 200 less a defence
    // of 50, times 1.5, is 225. A hit weaker than the defence still costs 1. The subtraction is
    // done in 64 bits so that it cannot overflow.
    const int loss = std::max(1, Scaled(Saturate(int64_t{damage} - mMaxDef), ams_damage));
    XDebug::LogFormat("--- DirectDamage damage{0} ams_damage{1} maxDef{2} getDamage{3} damageType{4}", damage,
                      ams_damage, mMaxDef, loss, damageType);
    OnDirectDamage(loss, damageType);
}

void EnemyItem::OnDirectDamage(int directDamage, TDamageType damageType) {
    CreateGetStrikePaticle();
    if (damageType == TDamageType::ESkill) CreateSkillDamagePaticle();
    DelHP(directDamage);
}

void EnemyItem::DelHP(int hp) {
    // Widened first, because the lowest int has no positive counterpart and negating it would
    // overflow.
    ChangeHP(Saturate(-int64_t{hp}));
}

void EnemyItem::ChangeHP(int hp) {
    // The last hit point still shows on the bar.
    constexpr float KBarStub = 0.05f;
    constexpr float KBarTime = 0.2f;

    AddSaturated(mCurHP, hp);
    const Ref<Node> number =
        BattleAssets::Take("Prefabs/Battle/FloatHP", BattleUI::sInstance->KCanvas, {mThisScreenPos, 0});
    number->Get<FloatHP>()->ShowFloatHP(hp, FloatHP::TAnim::EEnemy);
    // A dead enemy that stayed on the stage still shows the numbers of further hits, but its bar
    // rests and Die does not run twice.
    if (mIsDead) return;

    // The former tween is stopped, or two of them would pull the same bar to different fills.
    mChangeHPTween.Kill();
    mChangeHPTween = Tweens::Fill(*mHPFillAmount, std::clamp(GetHpPercent() + KBarStub, 0.0f, 1.0f), KBarTime);
    if (mCurHP < 1) Die();
}

// ---- Death

// The last enemy of a wave stays to take the rest of the round's attacks.
void EnemyItem::Die() {
    mIsDead = true;
    mCurHP = 0;
    const FightManager& fight = *FightManager::sInstance;
    const bool hasMoreAttacks = !fight.mHeroFightQueue.empty();
    // While heroes are still queued, the enemy leaves if another one is left to be attacked. With
    // the queue empty, it leaves unless a ball is still on its way to it. If it stays,
    // RemoveMyselfAndDoDeadFinishing has to be called later from outside.
    const bool canLeave = hasMoreAttacks ? fight.mEnemyItemArry.size() > 1 : mWhoWantToAttackMeByMerge.empty();
    if (canLeave) RemoveMyselfAndDoDeadFinishing();
}

void EnemyItem::RemoveMyselfAndDoDeadFinishing() {
    // It is out of the fight at once, while the node stays visible until the delay is over.
    FightManager::sInstance->RemoveEnemyItem(*this);
    Timer::After(TimingConst::KEnemyDeadShowPaticle, this, [this] { DeadFinishing_Touches(); });
}

void EnemyItem::DeadFinishing_Touches() {
    // A second call ends here, so the nodes are not returned to the pool twice.
    if (std::exchange(mIsDeadFinish, true)) return;
    CreateEnemyDeadPaticle();
    ShowHpBar(false);
    // The lunge scales the model, so it must stop before the model is returned. The model goes
    // back separately, ahead of its parent, as the next life is given its own.
    mLunge.Kill();
    BattleAssets::Return(mSke->GetNode());
    BattleAssets::Return(GetNode());
}
