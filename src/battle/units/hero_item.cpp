/*
 * Paints one hero card, gathers its attack and energy, fires its attack balls and casts its big
 * skill. InitItem has to run first, because the other steps read the stats and limits it stores. A
 * ball is only a picture: the damage comes from a timer that lasts as long as the flight. Energy
 * changes at once while its bar follows in a tween, and the two are read in different places. Hit
 * points are read and changed through HpManager.
 */
#include "battle/units/hero_item.h"

#include <algorithm>

#include "battle/battle_assets.h"
#include "battle/board/bezier_utils.h"
#include "battle/hud/battle_ui.h"
#include "battle/units/fight_manager.h"
#include "battle/units/hp_manager.h"
#include "data/rules/safe_numbers.h"
#include "data/x_game_config.h"
#include "framework/framework.h"
#include "player/helpers/general_method.h"

namespace {

constexpr std::string_view KCardEffectName = "UIFx_{0}{1}";

}  // namespace

REGISTER_COMPONENT(HeroItem);

void HeroItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mHeroIcon, mElementTypeImage, mFillAmount, mBg, mPictureFrame));
    fields.Required(NAMED(mNumberLabel, mAddAttackLabel, mCaptainMark));
}

void HeroItem::InitItem(int index, int element, bool isMonitor, ItemDynamicDataPtr stats) {
    constexpr int KNeverReady = 999999;
    mDynamicData = std::move(stats);
    mIndex = index;
    mElementType = element;
    mIsMonitor = isMonitor;
    mBaseAttack = mDynamicData->mAttack;
    mMaxHP = mCurHP = mDynamicData->mHp;
    mRec = mDynamicData->mRecovery;

    const SkillPtr skill = mDynamicData->SkillData().mActiveSkill;
    // Without an active skill the card needs 999999 energy, so ordinary merges hardly move its
    // bar.
    mMaxEnergy = skill ? skill->mMaxEnergy : KNeverReady;
    mMaxCD = skill ? skill->mCD : KNeverReady;
    Paint();
}

void HeroItem::Paint() {
    mElementTypeImage->SetSprite(BattleAssets::Sprite(XGameConfig::GetResName(mElementType, 0)));
    mBg->SetSprite(BattleAssets::Sprite(Format("BattleHeroBg_{0}", mElementType)));
    mPictureFrame->SetSprite(BattleAssets::Sprite(Format("BattleHeroPictureFrame_{0}", mElementType)));
    mFillAmount->SetSprite(BattleAssets::Sprite(Format("BattleHeroFillAmount_{0}", mElementType)));
    // CanUseBigSkill reads this fill, so it has to start empty like mCurEnergy.
    mFillAmount->SetFill(0);
    mHeroIcon->SetSprite(Obrim::XMainGeneralMethod::GetHeroHead(Record()->res_name() + "_head"));
    mCaptainMark->SetActive(mIsMonitor);
}

// ---- Hit points

float HeroItem::GetHpPercent() const {
    return ShareOf(HpManager::sInstance->mCurHP, HpManager::sInstance->mMaxHP);
}

void HeroItem::AddHP(int hp) {
    HpManager::sInstance->ChangeHP(hp);
}

void HeroItem::OnDamage(int, int, BattleUnit&, TDamageType) {
    XDebug::LogError("never go here OnDamage of heroes");
}

void HeroItem::OnDamageAfterElementScale(int, float, TDamageType) {
    XDebug::LogError("never go here OnDamageAfterElementScale of heroes");
}

void HeroItem::OnDirectDamage(int, TDamageType) {
    XDebug::LogError("never go here OnDirectDamage of heroes");
}

// ---- The round

void HeroItem::OnRound_Start() {
    mCurAttack = 0;
    BattleUnit::OnRound_Start();
}

void HeroItem::OnRound() {
    // A cool-down of 3 ends on the third call. The skill ball is refreshed only when 0 is reached,
    // as it cannot change before that.
    if (mCurCD > 0 && --mCurCD == 0) RefreshSkillBall();
    BattleUnit::OnRound();
}

void HeroItem::RestoreData() {
    mCurAttack = 0;
    mIsAOE = false;
    mAddAttackLabel->SetActive(false);
}

// ---- The attack

void HeroItem::AddAttack(int addNum) {
    // Added in 64 bits, where 2,000,000,000 + 500,000,000 does not overflow, and then brought back
    // into the range of int.
    mCurAttack = Saturate(int64_t{mCurAttack} + addNum);
}

void HeroItem::ShowAtkNumAnim() {
    constexpr float KStartScale = 0.8f;
    constexpr float KHeadScale = 1.1f;
    constexpr float KLabelScale = 1.5f;
    constexpr float KSwellTime = 0.5f;
    constexpr float KLabelDelay = 0.1f;
    if (mCurAttack < 1) return;

    Node& head = mHeroIcon->GetNode();
    Node& label = mAddAttackLabel->GetNode();
    label.SetActive(true);
    // The gathered attack decides whether a number appears, but the label shows GetTotalAttack,
    // the figure that the ball will deal.
    mAddAttackLabel->SetText(GameMath::GetDoubleString(GetTotalAttack()));
    head.SetLocalScale(KStartScale);
    label.SetLocalScale(KStartScale);
    // A sequence still running from an earlier call would pull at the same two scales.
    mSeqForShowAtkNumAnim.Kill();
    mSeqForShowAtkNumAnim =
        Tweens::MakeSequence(*this)
            .Append(Tweens::Scale(head, KHeadScale, KSwellTime).SetEase(TEase::EInOutBack))
            .Insert(KLabelDelay, Tweens::Scale(label, KLabelScale, KSwellTime).SetEase(TEase::EInOutBack));
}

void HeroItem::ShowCardFillPower(bool isShow) {
    SwitchEffect(xParticle_CardFillPower, isShow, TParticleType::CardFillPower, GetNode());
    if (!isShow) return;
    // Each call restarts the wait, so the glow ends 0.5 seconds after the last arrival, not the
    // first.
    mLastShowTime = Time::Now();
    ShowAtkNumAnim();
}

void HeroItem::OnTick() {
    constexpr float KGlowTime = 0.5f;
    // This stays true on later ticks too; with no effect left, SwitchEffect does nothing.
    if (Time::Now() > mLastShowTime + KGlowTime) ShowCardFillPower(false);
}

void HeroItem::AttackAnimation(EnemyItem& enemy) {
    constexpr float KShortestFlight = 0.2f;
    constexpr float KLongestFlight = 0.5f;
    PlaySound("se_battle_fire");
    PulseHead();

    // The row is centred on the canvas, so a card has the same place in both.
    const Vec3 start = GetNode().LocalPosition();
    const Vec3 end(enemy.mGetAttackPos, 0);
    // 600 units take 0.3 seconds; 200 would take 0.1 and are raised to 0.2, and 1500 would take
    // 0.75 and are cut to 0.5.
    const float flightTime = std::clamp(glm::distance(start, end) / mSpeed, KShortestFlight, KLongestFlight);
    LaunchBall(start, end, flightTime);

    FightManager& fight = *FightManager::sInstance;
    // The ball flies in any case, but only an enemy still in the fight is counted, and hit when
    // the time is up.
    if (fight.IsFighting(enemy)) {
        ++fight.mEnemyNumsWaitDamage;
        enemy.mWhoWantToAttackMeByMerge.emplace_back(this);
        // The attack is read when the ball lands, not when it leaves, so mCurAttack must stay
        // untouched until then.
        Timer::After(flightTime, &enemy, WhileAlive(this, [this, &enemy] {
                         enemy.OnDamage(GetTotalAttack(), mElementType, *this, TDamageType::EMerge);
                     }));
    }
    mAddAttackLabel->SetActive(false);
    // Falls with the first ball, so a caller that fires at several enemies must read the flag
    // beforehand.
    mIsAOE = false;
}

void HeroItem::LaunchBall(Vec3 start, Vec3 end, float flightTime) {
    constexpr int KSegmentNum = 5;
    Node& ball = *BattleAssets::Take("Prefabs/Battle/Attackball", BattleUI::sInstance->KCanvas, start);
    Node& bullet = *XParticleMgr::CreateFx(TParticleType::Bullet, mElementType, &ball, KCardEffectName);

    const Sequence flight = Tweens::MakeSequence(ball);
    for (const Vec3 point : BezierUtils::FlightPath(start, end, Screen::Size().x / 2, KSegmentNum)) {
        // Each leg gets a fifth of the time, 0.1 of 0.5 seconds, so five legs end together with
        // the damage timer.
        flight.Append(Tweens::LocalMove(ball, point, flightTime / KSegmentNum).SetEase(TEase::EOutExpo));
    }
    flight.OnComplete([&ball, &bullet] {
        // Taken off the ball first, so the effect can fade where it struck while the ball goes
        // back without it.
        bullet.SetParent(nullptr, TKeep::EWorld);
        BattleAssets::FadeEffect(bullet);
        BattleAssets::Return(ball);
    });
}

void HeroItem::PulseHead() {
    constexpr float KPulseScale = 1.2f;
    constexpr float KPulseTime = 0.2f;
    Node& head = mHeroIcon->GetNode();
    Tweens::MakeSequence(*this)
        .Append(Tweens::Scale(head, KPulseScale, KPulseTime))
        .Append(Tweens::Scale(head, 1, KPulseTime));
}

// ---- The big skill

void HeroItem::ChangeEnergy(int addEnergy) {
    constexpr float KFillTime = 0.2f;
    // Only the top is capped: 95 + 10 with a maximum of 100 gives 100. UseBigSkill passes the
    // negated energy to reach 0.
    mCurEnergy = std::min(mCurEnergy + addEnergy, mMaxEnergy);
    if (mCurEnergy == mMaxEnergy) RefreshSkillBall();
    mFillTween.Kill();
    mFillTween = Tweens::Fill(*mFillAmount, ShareOf(mCurEnergy, mMaxEnergy), KFillTime);
}

bool HeroItem::CanUseBigSkill() const {
    constexpr float KFullBar = 0.99f;
    // The bar lags behind mCurEnergy by up to 0.2 seconds, so a card that has just gathered enough
    // is refused until the tween is almost done.
    return mFillAmount->GetFill() >= KFullBar && mCurCD == 0;
}

bool HeroItem::UseBigSkill() {
    if (!CanUseBigSkill()) return false;
    PulseHead();
    ShowQueueNumber(0);
    ChangeEnergy(-mCurEnergy);
    mCurCD = mMaxCD;
    // ChangeEnergy refreshes the ball only at full energy, so the spent state needs its own call.
    // All of this precedes Apply, which therefore sees the card already spent.
    RefreshSkillBall();
    if (const SkillPtr skill = mDynamicData->SkillData().mActiveSkill) skill->Apply(*this);
    return true;
}

void HeroItem::ShowQueueNumber(int place) {
    mNumberLabel->GetNode().Parent()->SetActive(place > 0);
    mNumberLabel->SetText(ToText(place));
}

void HeroItem::RefreshSkillBall() {
    // Goes by the numbers, not the bar, so the ball can light up shortly before CanUseBigSkill
    // agrees.
    const bool isReady = mCurEnergy >= mMaxEnergy && mCurCD == 0;
    SwitchEffect(xParticle_SkillBall, isReady, TParticleType::SkillBall, mElementTypeImage->GetNode());
}

void HeroItem::SwitchEffect(Ref<Node>& effect, bool isShown, TParticleType kind, Node& parent) {
    // One effect per slot: asking for the state it already has changes nothing. Hiding empties the
    // slot at once, so a new effect can start while the old one fades.
    if (isShown && !effect) effect = XParticleMgr::CreateFx(kind, mElementType, &parent, KCardEffectName);
    if (!isShown && effect) BattleAssets::FadeEffect(*std::exchange(effect, nullptr));
}
