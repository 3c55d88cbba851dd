// EnemyItem: its set-up and its effects.

#include "battle/enemies/enemy_item.h"

#include <algorithm>

#include "battle/battle_assets.h"
#include "battle/hud/battle_ui.h"
#include "battle/timing_const.h"
#include "data/rules/safe_numbers.h"
#include "framework/framework.h"
#include "ui/widgets/transformation_util.h"

namespace {

// An enemy faces the camera, so its own -z is in front of it.
constexpr Vec3 KInFront{0, 0, -3};

// Both numbers are scaled by 100.
int StatOf(int32_t natural100, int32_t difficulty100) {
    constexpr int KScale = 100 * 100;
    // The product is formed in 64 bits, since two large table values could overflow 32. A
    // natural100 of 25000 with a difficulty100 of 150 gives 375, which is 250 times 1.5.
    return Saturate(int64_t{natural100} * difficulty100 / KScale);
}

}  // namespace

REGISTER_COMPONENT(EnemyItem);

void EnemyItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mHPFillAmount, mFillAmountCont, mExecution, mClickUI, mSelectUI));
}

void EnemyItem::OnCreated() {
    // Kept once per node, so that PlaceInterface can start from the same place in a later life.
    mOldClickPos = mClickUI->LocalPosition();
    // InitItem uses the element as the index into this list, so the order of loading matters and
    // ERed has to be 0.
    for (int element = Msg::ERed; element <= Msg::EPurple; ++element) {
        mFillAmountColorArry.push_back(BattleAssets::Sprite(Format("execution_{0}", element)));
    }
}

// Clears what an earlier life left behind: death flags, awaited attackers, buffs and stats.
// InitStats has to run before the bar and the countdown text, which show what it sets.
void EnemyItem::InitItem(int index, float clickWidth, bool isMonitor, const EnemyInfo& info) {
    mInfo = info;
    mIndex = index;
    mIsMonitor = isMonitor;
    mIsDead = mIsDeadFinish = false;
    mWhoWantToAttackMeByMerge.clear();
    // Looked up anew for each life, because the former model went back to the pool at death and
    // another may hang here now.
    mSke = GetNode().GetInChildren<Engine::Skeleton>();
    Buffs().Clear();
    mBuffData.Init();
    InitStats();

    // An element without a sprite is logged and leaves the bar without one; the rest of the set-up
    // goes on.
    const bool hasColour = mElementType >= 0 && mElementType < std::ssize(mFillAmountColorArry);
    if (!hasColour) XDebug::LogErrorFormat("enemy {0} has the element {1}", info.id, mElementType);
    mHPFillAmount->SetSprite(hasColour ? mFillAmountColorArry[mElementType] : nullptr);
    mHPFillAmount->SetFill(1);
    ShowExecution();
    PlaceInterface(clickWidth);
    ShowAppearFx();
}

void EnemyItem::InitStats() {
    const Config::item::Record& row = *mInfo.enemyItem;
    mMaxHP = mCurHP = StatOf(row.hp_monster100(), mInfo.hpDifficult100);
    mBaseAttack = StatOf(row.atk_monster100(), mInfo.atkDifficult100);
    mMaxDef = StatOf(row.rec_monster100(), mInfo.defDifficult100);
    mElementType = row.element_type();
    mMaxExecution = row.monster_cd();
    // Starts at 1 or more, so an enemy may strike in its first round. The random part lets enemies
    // of the same kind strike in different rounds.
    mCurExecution = 1 + Random::Range(0, mMaxExecution);
}

void EnemyItem::PlaceInterface(float clickWidth) {
    constexpr Vec2 KNumbersAboveFeet{0, 300};
    constexpr Vec2 KHitsAboveFeet{0, 100};
    // The bars stand a quarter of the way to the camera, in front of every model, and so a quarter nearer the middle.
    constexpr float KBarZ = -28;
    constexpr float KBarPull = 0.25f;
    constexpr float KMiddleX = -87;

    const Vec3 areaScale = mClickUI->LocalScale();
    // Just the width changes; height and depth keep the prefab's scale.
    mClickUI->SetLocalScale({clickWidth, areaScale.y, areaScale.z});
    mClickUI->SetLocalPosition(mOldClickPos);

    const Node& canvas = *BattleUI::sInstance->KCanvas;
    // Worked out once in a life. Floating numbers and attack balls keep using this spot, 300 and
    // 100 above the feet, without following the model.
    const Vec2 feet = TransformationUtil::Transformation_WordToUI(canvas, GetNode().Position(), *Camera::Main());
    mThisScreenPos = feet + KNumbersAboveFeet;
    mGetAttackPos = feet + KHitsAboveFeet;

    // An enemy at x -67 is 20 from the middle, so its bar is set at 5; one at -87 has it at 0.
    const float barX = (GetNode().LocalPosition().x - KMiddleX) * KBarPull;
    mFillAmountCont->SetLocalPosition({barX, mFillAmountCont->LocalPosition().y, KBarZ});
}

void EnemyItem::ShowExecution() {
    mExecution->SetText(ToText(mCurExecution));
}

// ---- Effects

void EnemyItem::ShowReadyAppearFx(Vec3 pos, float lifeTime) {
    constexpr float KAboveGround = 0.27f;
    // The height of `pos` is ignored, so the mark lies just above the ground.
    BattleAssets::PlayEffect("Fx_MonsterReadyAppear0", nullptr, {pos.x, KAboveGround, pos.z}, lifeTime);
}

void EnemyItem::ShowAppearFx() {
    constexpr float KLife = 3;
    constexpr float KSoundDelay = 0.3f;
    constexpr Vec3 KLyingFlat{-90, 0, 0};
    BattleAssets::PlayEffect("Fx_MonsterAppear0", &GetNode(), Vec3(0), KLife)->SetLocalRotation(KLyingFlat);
    // The first wave enters without this sound.
    if (BattleUI::sInstance->mCurCustoms > 1) Timer::After(KSoundDelay, this, [] { PlaySound("se_battle_enemyin"); });
}

void EnemyItem::ShowAttackFx() {
    BattleAssets::PlayEffect("Fx_Enemy_Attack", GetChildAll("fx3d_atk"), KInFront, TimingConst::KPaticleDestroy);
    PlaySound("se_battle_enemyattakc");
}

void EnemyItem::CreateGetStrikePaticle() {
    constexpr Vec3 KChest{0, 5, 0};
    BattleAssets::PlayEffect("Fx_Enemy_Onhit0", &GetNode(), KChest + KInFront, TimingConst::KPaticleDestroy);
    PlaySound("se_battle_enemygethit");
}

void EnemyItem::CreateSkillDamagePaticle() {
    BattleAssets::PlayEffect("Fx_leidian", &GetNode(), KInFront, TimingConst::KPaticleDestroy);
}

void EnemyItem::CreateEnemyDeadPaticle() {
    const Ref<Node> effect =
        BattleAssets::PlayEffect("Fx_Enemy_Dead", &GetNode(), Vec3(0), TimingConst::KPaticleDestroy);
    // The effect starts below the enemy to take over its place, then is detached with its world
    // pose kept. DeadFinishing_Touches returns the enemy's node right afterwards, and a child
    // would go with it.
    effect->SetParent(nullptr, TKeep::EWorld);
    PlaySound("se_battle_enemydead");
}
