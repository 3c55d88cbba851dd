#pragma once

#include <string_view>
#include <vector>

#include "battle/units/battle_unit.h"
#include "engine/animation/skeleton.h"

class EnemyItem;

using EnemyList = std::vector<Ref<EnemyItem>>;

// One pick of a wave.
struct EnemyInfo {
    int32_t id = 0;
    // The battle's factors on the monster's stats.
    int32_t atkDifficult100 = 0;
    int32_t defDifficult100 = 0;
    int32_t hpDifficult100 = 0;
    ItemRow enemyItem;
    bool isBoss = false;
};

// An enemy on the stage. It is pooled, and lives again in a later wave. It counts the rounds down to its next strike.
class EnemyItem final : public BattleUnit {
public:
    // The factor on damage from one element to another.
    static float GetElementScale(int atkType, int defType);
    // Marks the place where an enemy is about to appear.
    static void ShowReadyAppearFx(Vec3 pos, float lifeTime);

    // A new life. The node already stands in its place, with its model below it.
    void InitItem(int index, float clickWidth, bool isMonitor, const EnemyInfo& info);
    ItemRow Record() const override { return mInfo.enemyItem; }
    void ShowHpBar(bool isShown) { mHPFillAmount->GetNode().Parent()->SetActive(isShown); }

    // ---- The fight (enemy_item_fight.cpp)

    void Attack();
    // One round has passed.
    void ChangeExecution();

    void OnDamage(int damage, int attackElementType, BattleUnit& attacker, TDamageType damageType) override;
    void OnDamageAfterElementScale(int damage, float ams_damage, TDamageType damageType) override;
    void OnDirectDamage(int directDamage, TDamageType damageType) override;
    // Healing knows no maximum.
    void AddHP(int hp) override { ChangeHP(hp); }
    void DelHP(int hp);

    // Leaves the fight, and a moment later the stage.
    void RemoveMyselfAndDoDeadFinishing();

    void ListFields(Fields& fields) override;

    EnemyInfo mInfo;
    int mIndex = 0;
    // The camera closes up on it as the wave enters.
    bool mIsMonitor = false;
    bool mIsDead = false;
    // It strikes in the round in which this is 1, and then counts from the maximum again.
    int mCurExecution = 0;
    int mMaxExecution = 0;

    // The tap area, and the marker of the player's target.
    Ref<Node> mClickUI;
    Ref<Node> mSelectUI;
    // Where attack balls fly to, on the canvas.
    Vec2 mGetAttackPos{0};
    // The cards whose balls are on their way here.
    std::vector<Ref<BattleUnit>> mWhoWantToAttackMeByMerge;

private:
    void OnCreated() override;

    void InitStats();
    void PlaceInterface(float clickWidth);
    void ShowExecution();
    void ChangeHP(int hp);
    void Die();
    void DeadFinishing_Touches();

    void ShowAppearFx();
    void ShowAttackFx();
    void CreateGetStrikePaticle();
    void CreateSkillDamagePaticle();
    void CreateEnemyDeadPaticle();
    Ref<Node> GetChildAll(std::string_view name) const { return GetNode().FindBelow(name); }

    Ref<Engine::Skeleton> mSke;
    Ref<Image> mHPFillAmount;
    Ref<Node> mFillAmountCont;
    Ref<Text> mExecution;
    // By element.
    std::vector<SpritePtr> mFillAmountColorArry;
    Vec3 mOldClickPos{0};
    // Where its floating numbers start, on the canvas.
    Vec2 mThisScreenPos{0};
    Tween mChangeHPTween;
    Tween mLunge;
    bool mIsDeadFinish = false;
};
