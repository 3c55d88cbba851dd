/*
 * Runs the rounds of a battle, above all the attack phase. OnRound fills the fight queues and
 * raises mIsNextAttack; OnTick lowers it and has StartFight schedule one step, which raises it
 * again when done, so steps follow one another: recovery, then the cards, then the enemies. When
 * none is left, WillRoundOver, OnRoundOver and _DoRoundOver clear the dead, check for the end of
 * the wave and give the board back. The containers, HpManager and GridManager must exist
 * throughout.
 */
#include "battle/units/fight_manager.h"

#include <algorithm>

#include "battle/board/grid_manager.h"
#include "battle/enemies/enemy_container.h"
#include "battle/hud/battle_ui.h"
#include "battle/timing_const.h"
#include "battle/units/hp_manager.h"
#include "framework/framework.h"

namespace {

// Works on its own copy, so the caller's list keeps its dead.
EnemyList LivingAmong(EnemyList enemies) {
    std::erase_if(enemies, [](const Ref<EnemyItem>& enemy) { return enemy->mCurHP < 1; });
    return enemies;
}

bool IsTeamStanding() {
    return HpManager::sInstance->mCurHP > 0;
}

}  // namespace

// ---- The battle

void FightManager::DestroyMyself() {
    // At once: the stage is gone by now, and nothing of the layout may take another step.
    if (sInstance) sInstance->GetNode().DestroyAtOnce();
}

void FightManager::OnCreated() {
    sInstance = this;
    XParticle::sFightManager = this;
    KBattleUI = GetNode().Find("BattleUI")->Get<BattleUI>();
}

void FightManager::OnShown() {
    UINotificationCenter& hub = UINotificationCenter::Instance();
    hub.AddEventHandler(NotificationMsg::NextCustoms, this, &FightManager::InitFightEnemyOnChangeWave);
    // A skill can wipe out a wave while it is still entering, when no further change can begin.
    hub.AddEventHandler(NotificationMsg::ChangeWaveDone, this, &FightManager::ReportWaveIfClear);
    KBattleUI->InitItem();
    InitFightArryOnCreate();
}

void FightManager::OnHidden() {
    UINotificationCenter::Instance().RemoveEventHandlers(this);
}

void FightManager::InitFightArryOnCreate() {
    const HeroContainer& row = *HeroContainer::sInstance;
    if (IsTeamStanding()) mPlayerArry = row.mHeroItems;
    InitFightEnemyOnChangeWave();

    // The leader skill comes before OnRound, which gathers scale buffs into the units' modifiers;
    // HpManager is refreshed after both.
    if (const Ref<HeroItem> captain = row.mCaptainHero) {
        if (const SkillPtr skill = captain->mDynamicData->SkillData().mLeaderSkill) {
            skill->Apply(*captain);
        } else {
            XDebug::LogWarning("not find leaderskill");
        }
    }
    OnRound(true);
    HpManager::sInstance->RefreshBaseRecoveryAndMaxHP(true);
}

void FightManager::InitFightEnemyOnChangeWave() {
    // Replaces the whole list, at the start of the battle and at each NextCustoms event.
    mEnemyItemArry = LivingAmong(EnemyContainer::sInstance->mEnemyItemArry);
}

// ---- The round

void FightManager::OnRound_Start() {
    HeroContainer::sInstance->OnRound_Start();
    EnemyContainer::sInstance->OnRound_Start();
}

void FightManager::OnRound(bool initBattle) {
    // At the start of the battle no queue is built and mIsNextAttack is not raised, so the buffs
    // are gathered without an attack phase following.
    if (!initBattle) InitFightQueueOnRound();
    // Lets OnRoundOver close this round; it lets only one call through.
    mRoundOverIsDone = false;
    HeroContainer::sInstance->OnRound();
    EnemyContainer::sInstance->OnRound();
    HpManager::sInstance->OnRound();
}

void FightManager::InitFightQueueOnRound() {
    mHeroFightQueue.clear();
    mEnemyFightQueue.clear();
    mEnemyNumsWaitDamage = 0;
    mIsFirstEnemyWhichAttackInRound = true;
    for (const Ref<HeroItem>& card : mPlayerArry) {
        // A card that gathered no attack in this round sits it out.
        if (card->mCurAttack > 0) mHeroFightQueue.push_back(card);
    }
    for (const Ref<EnemyItem>& enemy : LivingAmong(mEnemyItemArry)) {
        // At 1 or less the enemy strikes in this round, at 2 or more it waits. ChangeExecution is
        // called only when the round closes.
        if (enemy->mCurExecution <= 1) mEnemyFightQueue.push_back(enemy);
    }
    mIsNextAttack = true;

    const bool isOnlyACorpseLeft = mEnemyItemArry.size() == 1 && mEnemyItemArry.front()->mCurHP < 1;
    if (isOnlyACorpseLeft && mHeroFightQueue.empty()) XDebug::LogError("NEVER go here");
}

// ---- The attack phase

void FightManager::OnTick() {
    // Lowered before the call, since StartFight may raise it again for the next tick.
    if (std::exchange(mIsNextAttack, false)) StartFight();
}

void FightManager::StartFight() {
    constexpr float KDefeatDelay = 2;
    const bool hasStep =
        HpManager::sInstance->mCurRecovery > 0 || !mHeroFightQueue.empty() || !mEnemyFightQueue.empty();
    // Tested ahead of the steps, so a fallen team ends the phase even with attackers still queued.
    // The flag stays down on this path, so the defeat is reported once.
    if (!IsTeamStanding()) {
        Timer::After(KDefeatDelay, this,
                     [this] { KBattleUI->ReqEndBattle(false, GridManager::sInstance->mRoundNums, mLootNums); });
    } else if (hasStep) {
        Timer::After(TimingConst::KAttackInterval, this, [this] { RunStep(); });
    } else if (mEnemyNumsWaitDamage > 0) {
        // No step is left, but the round may not close while mEnemyNumsWaitDamage is above zero,
        // so this looks again at the next tick.
        mIsNextAttack = true;
    } else {
        WillRoundOver();
    }
}

void FightManager::RunStep() {
    constexpr float KFirstStrikeDelay = 0.7f;
    constexpr float KStrikeDelay = 0.1f;
    // The state is read anew, as it may have changed in the half second since StartFight. Recovery
    // has to be down to 0 before a card attacks, and the cards' queue empty before an enemy does.
    if (HpManager::sInstance->mCurRecovery > 0) {
        HpManager::sInstance->DoRecovery();
    } else if (!mHeroFightQueue.empty()) {
        const Ref<HeroItem> card = mHeroFightQueue.front();
        mHeroFightQueue.pop_front();
        AttackByHero(*card);
    } else if (!mEnemyFightQueue.empty()) {
        const bool isFirst = std::exchange(mIsFirstEnemyWhichAttackInRound, false);
        // Added to the 0.5 seconds before each step, this makes 1.2 seconds before the first
        // enemy's strike and 0.6 before each later one.
        Timer::After(isFirst ? KFirstStrikeDelay : KStrikeDelay, this, [this] { AttackByNextEnemy(); });
        // Skips raising the flag, which AttackByNextEnemy does when the delay is over; otherwise a
        // second step would start during it.
        return;
    }
    mIsNextAttack = true;
}

void FightManager::AttackByHero(HeroItem& card) {
    // Targets are chosen when the card's turn comes, not when it was queued, so enemies felled by
    // earlier cards are passed over while others live.
    for (const Ref<EnemyItem>& enemy : GetEnemyAryWhichCanBeHit(card)) card.AttackAnimation(*enemy);
}

void FightManager::AttackByNextEnemy() {
    // Raised before the early return, as the queue can be emptied during the delay and the phase
    // must go on all the same.
    mIsNextAttack = true;
    if (mEnemyFightQueue.empty()) return;
    const Ref<EnemyItem> enemy = mEnemyFightQueue.front();
    mEnemyFightQueue.pop_front();
    // An enemy that died in the queue uses up its step without striking.
    if (enemy->mCurHP > 0 && IsTeamStanding()) enemy->Attack();
}

// ---- Targets

EnemyList FightManager::GetEnemyAryWhichCanBeHit(const HeroItem& card) const {
    if (card.mIsAOE) return GetEnemyAryWhichCanBeAOEHit();
    const Ref<EnemyItem> target = GetEnemyWhichCanBeHit();
    return target ? EnemyList{target} : EnemyList{};
}

EnemyList FightManager::GetEnemyAryWhichCanBeAOEHit() const {
    return LivingAmong(mEnemyItemArry);
}

Ref<EnemyItem> FightManager::GetEnemyWhichCanBeHit() const {
    const Ref<EnemyItem> tapped = EnemyContainer::sInstance->mSelectIndexOfEnemyItem;
    if (tapped && tapped->mCurHP > 0) return tapped;
    const EnemyList living = GetEnemyAryWhichCanBeAOEHit();
    if (!living.empty()) return living.front();

    if (mEnemyItemArry.size() > 1) XDebug::LogError("mEnemyItemArry.Count != 1");
    // With no one left alive, a dead enemy still in the list serves as the target, so the
    // remaining cards can play their attacks. Null comes back only for an empty list.
    return mEnemyItemArry.empty() ? nullptr : mEnemyItemArry.front();
}

bool FightManager::IsFighting(const EnemyItem& enemy) const {
    return std::find(mEnemyItemArry.begin(), mEnemyItemArry.end(), &enemy) != mEnemyItemArry.end();
}

void FightManager::RemoveEnemyItem(EnemyItem& enemy) {
    std::erase(mEnemyItemArry, &enemy);
    // Taken out of the queue as well, or it could still strike; the wave is checked last, on the
    // shortened list.
    RemoveEnemyItemFromFightQueue(enemy);
    ReportWaveIfClear();
}

// In the attack phase the round's closing does this.
void FightManager::ReportWaveIfClear() {
    if (mEnemyItemArry.empty() && !GridManager::sInstance->IsPlayState(TPlayState::EBattleAction))
        KBattleUI->OnWaveClear();
}

// ---- Closing the round

void FightManager::WillRoundOver() {
    constexpr float KDeathEffectTime = 0.2f;
    XDebug::Log("WillRoundOver");
    // Goes through a copy, because RemoveEnemyItem erases from the list itself.
    for (const Ref<EnemyItem>& enemy : EnemyList(mEnemyItemArry)) {
        if (enemy->mIsDead) enemy->RemoveMyselfAndDoDeadFinishing();
    }
    if (!mEnemyItemArry.empty()) return OnRoundOver();
    // With the wave gone, the closing waits 0.55 + 0.2 = 0.75 seconds, which leaves time for the
    // death effect.
    Timer::After(TimingConst::KEnemyDeadShowPaticle + KDeathEffectTime, this, [this] { OnRoundOver(); });
}

void FightManager::OnRoundOver() {
    XDebug::Log("OnRoundOver");
    // Further calls in the same round do nothing until OnRound resets the flag.
    if (std::exchange(mRoundOverIsDone, true)) return;
    Timer::After(TimingConst::KDoRoundOverTime, this, [this] { _DoRoundOver(); });
}

void FightManager::_DoRoundOver() {
    // When OnWaveClear returns true, the board is not given back and nothing is restored. When it
    // returns false, the round closes as usual.
    if (mEnemyItemArry.empty() && KBattleUI->OnWaveClear()) return XDebug::Log("Battle is end");
    for (const Ref<EnemyItem>& enemy : mEnemyItemArry) enemy->ChangeExecution();
    EnemyContainer::sInstance->ClearSelectEnemy();
    HeroContainer::sInstance->RestoreData();
    HpManager::sInstance->RestoreDataAndUI();
    // Comes last, so that the selection, the cards and the HP are already reset when the board
    // takes over.
    GridManager::sInstance->OnBattleActionOver();
}
