#pragma once

#include <deque>

#include "battle/enemies/enemy_item.h"
#include "battle/units/hero_container.h"

class BattleUI;

// Starts the battle and runs each round's attack phase: the heal, then every card that has gathered attack, then every
// enemy that is due. It sits on the root of the battle layout.
class FightManager final : public Component {
public:
    static inline Ref<FightManager> sInstance;

    // Removes the whole battle layout.
    static void DestroyMyself();

    // The player's turn begins.
    void OnRound_Start();
    // The attack phase begins. With `initBattle` only the buffs act, and nobody attacks.
    void OnRound(bool initBattle);

    bool IsFighting(const EnemyItem& enemy) const;
    // Takes a dead enemy out of the fight.
    void RemoveEnemyItem(EnemyItem& enemy);

    // The enemies of this wave that are still in the fight. The last one stays in it, dead, until the round closes.
    EnemyList mEnemyItemArry;
    // The cards that have yet to fire in this round.
    std::deque<Ref<HeroItem>> mHeroFightQueue;
    // The attack balls in flight, for which the round waits.
    int mEnemyNumsWaitDamage = 0;
    int mLootNums = 0;

private:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;
    void OnTick() override;

    void InitFightArryOnCreate();
    void InitFightEnemyOnChangeWave();
    void InitFightQueueOnRound();

    void StartFight();
    void RunStep();
    void AttackByHero(HeroItem& card);
    void AttackByNextEnemy();
    EnemyList GetEnemyAryWhichCanBeHit(const HeroItem& card) const;
    EnemyList GetEnemyAryWhichCanBeAOEHit() const;
    Ref<EnemyItem> GetEnemyWhichCanBeHit() const;
    void RemoveEnemyItemFromFightQueue(EnemyItem& enemy) { std::erase(mEnemyFightQueue, &enemy); }
    void ReportWaveIfClear();

    void WillRoundOver();
    void OnRoundOver();
    void _DoRoundOver();

    Ref<BattleUI> KBattleUI;
    HeroList mPlayerArry;
    std::deque<Ref<EnemyItem>> mEnemyFightQueue;
    // The attack phase wants its next step, which the next frame takes.
    bool mIsNextAttack = false;
    bool mIsFirstEnemyWhichAttackInRound = true;
    bool mRoundOverIsDone = false;
};
