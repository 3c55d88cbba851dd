#pragma once

#include "battle/units/battle_unit.h"
#include "data/item_dynamic_data.h"
#include "ui/effects/xparticle_mgr.h"

class EnemyItem;

// One card of the hero row. Merges of its element give it attack for the round and energy for its big skill. It is
// never hit itself: the team shares one pool of hit points.
class HeroItem final : public CardBase {
public:
    void InitItem(int index, int element, bool isMonitor, ItemDynamicDataPtr stats);

    bool IsHero() const override { return true; }
    ItemRow Record() const override { return mDynamicData->mRecord; }
    // These two are about the team's pool.
    float GetHpPercent() const override;
    void AddHP(int hp) override;
    void OnDamage(int damage, int attackElementType, BattleUnit& attacker, TDamageType damageType) override;
    void OnDamageAfterElementScale(int damage, float ams_damage, TDamageType damageType) override;
    void OnDirectDamage(int directDamage, TDamageType damageType) override;

    void OnRound_Start() override;
    void OnRound() override;
    // The end of the round.
    void RestoreData();

    // ---- The attack

    void AddAttack(int addNum);
    void ShowAtkNumAnim();
    // The glow of arriving energy, which ends by itself.
    void ShowCardFillPower(bool isShow);
    // Fires one attack ball.
    void AttackAnimation(EnemyItem& enemy);

    // ---- The big skill

    void ChangeEnergy(int addEnergy);
    // Goes by what the player sees: the bar must have filled up.
    bool CanUseBigSkill() const;
    // Energy and cool-down are spent even when the skill's own condition fails.
    bool UseBigSkill();
    // The card's place in the queue of skills, from 1; 0 hides it.
    void ShowQueueNumber(int place);

    void ListFields(Fields& fields) override;

    ItemDynamicDataPtr mDynamicData;
    int mIndex = -1;
    bool mIsMonitor = false;
    // This round's attack hits every enemy.
    bool mIsAOE = false;
    int mMaxEnergy = 0;
    int mCurEnergy = 0;
    // In rounds.
    int mMaxCD = 0;
    int mCurCD = 0;

private:
    // Of an attack ball, in canvas units a second.
    static constexpr float mSpeed = 2000;

    void OnTick() override;

    void Paint();
    void PulseHead();
    void RefreshSkillBall();
    void SwitchEffect(Ref<Node>& effect, bool isShown, TParticleType kind, Node& parent);
    void LaunchBall(Vec3 start, Vec3 end, float flightTime);

    Ref<Image> mHeroIcon;
    Ref<Image> mElementTypeImage;
    Ref<Image> mFillAmount;
    Ref<Image> mBg;
    Ref<Image> mPictureFrame;
    Ref<Text> mNumberLabel;
    Ref<Text> mAddAttackLabel;
    Ref<Node> mCaptainMark;

    Ref<Node> xParticle_CardFillPower;
    Ref<Node> xParticle_SkillBall;
    double mLastShowTime = 0;
    Tween mSeqForShowAtkNumAnim;
    Tween mFillTween;
};
