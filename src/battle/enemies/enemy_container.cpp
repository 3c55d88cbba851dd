/*
 * Builds the enemy side of a battle one wave at a time and tracks the enemy that the player has
 * tapped. InitItem reads the battle's row and picks the whole wave into mEnemyInfoArry; after that
 * InitEnemyItem replaces the old enemies with new ones made from this list. A failed pick returns
 * before that step, so the enemies on the stage stay as they are. Size and place of a wave follow
 * from the HUD's wave counter, which must therefore be right before InitItem runs.
 */
#include "battle/enemies/enemy_container.h"

#include <algorithm>

#include "battle/battle_assets.h"
#include "battle/hud/battle_ui.h"
#include "data/cfg_mgr.h"
#include "data/x_consts.h"
#include "framework/framework.h"
#include "player/xrole.h"

namespace {

void AttachModel(Node& enemy, const Config::item::Record& row, bool isAlone) {
    constexpr float KStageUnitsPerModelUnit = 0.025f;
    constexpr float KAloneScale = 1.5f;
    const std::string folder(XConsts::KModelFolder);
    Ref<Node> model = BattleAssets::Take(folder + row.model_res_name(), &enemy);
    if (!model) model = BattleAssets::Take(folder + "default_enemy", &enemy);

    model->Get<Engine::Skeleton>()->SetUnit(KStageUnitsPerModelUnit);
    // A show100 of 120 gives a scale of 1.2, or 1.8 when the enemy stands alone.
    model->SetLocalScale(static_cast<float>(row.show100()) / 100 * (isAlone ? KAloneScale : 1));
}

}  // namespace

REGISTER_COMPONENT(EnemyContainer);

// ---- Choosing a wave

bool EnemyContainer::InitItem(bool isShowEnemy) {
    mBattleRecord = CfgMgr::GetRecordById<Config::battle>(XRole::instance()->mCurBattleID);
    if (!mBattleRecord) return false;
    const int waveIndex = GetWaveIndex();
    const int size = WaveSize(waveIndex);
    // The boss takes the last slot of the last wave: with three waves and five enemies in the
    // third, that is slot 4 of wave index 2.
    const bool hasBoss = waveIndex == mBattleRecord->wave_nums_size() - 1 && mBattleRecord->boss_id() > 0;

    mEnemyInfoArry.clear();
    for (int slot = 0; slot < size; ++slot) {
        const std::optional<EnemyInfo> pick = GetRandomEnemy(hasBoss && slot == size - 1);
        if (!pick) return false;
        mEnemyInfoArry.push_back(*pick);
    }
    // A wave whose size is refused by WaveSize has 0 slots; the loop is skipped and the call fails
    // here.
    if (mEnemyInfoArry.empty()) return false;

    InitEnemyItem(isShowEnemy);
    // Posted after the enemies have been built, so that a listener finds the new wave in place.
    if (!isShowEnemy) UINotificationCenter::Instance().PostNotification(NotificationMsg::NextCustoms);
    return true;
}

int EnemyContainer::CappedWaveIndex(int wavesAhead) const {
    // The counter starts from 1 and the index from 0. With three waves and the counter at 2, the
    // result is 1, and one or more waves ahead it is 2. A row without waves gives -1, which
    // WaveSize turns into 0.
    return std::min(BattleUI::sInstance->mCurCustoms + wavesAhead, mBattleRecord->wave_nums_size()) - 1;
}

int EnemyContainer::WaveSize(int waveIndex) const {
    const int size = waveIndex < 0 ? 0 : mBattleRecord->wave_nums(waveIndex);
    // The size also picks a row of KEnemyPosArry, so a number outside 1 to KLargestWave must not
    // get through.
    return size >= 1 && size <= MonsterInitPos::KLargestWave ? size : 0;
}

std::optional<EnemyInfo> EnemyContainer::GetRandomEnemy(bool isBoss) const {
    const Config::battle::Record& row = *mBattleRecord;
    EnemyInfo info;
    if (isBoss) {
        info = {.id = row.boss_id(),
                .atkDifficult100 = row.boss_atk_difficulty100(),
                .defDifficult100 = row.boss_def_difficulty100(),
                .hpDifficult100 = row.boss_hp_difficulty100(),
                .isBoss = true};
    } else if (!row.monster_sets().empty()) {
        info = {.id = row.monster_sets(Random::Range(0, row.monster_sets_size())),
                .atkDifficult100 = row.monster_atk_difficulty100(),
                .defDifficult100 = row.monster_def_difficulty100(),
                .hpDifficult100 = row.monster_hp_difficulty100()};
    }
    // Without a monster set the id is still 0 here. An id that has no record fails the pick, so
    // AttachModel and InitStats can use enemyItem without a test.
    info.enemyItem = CfgMgr::GetRecordById<Config::item>(info.id);
    return info.enemyItem ? std::optional(info) : std::nullopt;
}

// ---- Placing it

void EnemyContainer::InitEnemyItem(bool isShowEnemy) {
    // The width of the stage, which the wave's tap areas share.
    constexpr float KEnemyConWidth = 38;
    // A close-up comes in so many entries out of so many.
    constexpr int KCloseUps = 51;
    constexpr int KEntries = 101;

    // Enemies are pooled, so a marker left on would show up again in a later wave.
    ClearSelectEnemy();
    mFeatureEnemy = nullptr;
    mEnemyItemArry.clear();
    const int count = static_cast<int>(mEnemyInfoArry.size());
    const bool hasCloseUp = !isShowEnemy && Random::Range(0, KEntries) < KCloseUps;

    for (int slot = 0; slot < count; ++slot) {
        EnemyItem& enemy = SpawnEnemy(slot);
        // The middle slot, rounded up for an even count: 2 of five, 2 of four, 0 of one.
        const bool isFeatured = hasCloseUp && slot == count / 2;
        if (isFeatured) mFeatureEnemy = &enemy;
        // Comes after SpawnEnemy, since it reads the node's place and looks for the model below
        // it. Four enemies get a tap width of 9.5 each.
        enemy.InitItem(slot, KEnemyConWidth / static_cast<float>(count), isFeatured, mEnemyInfoArry[slot]);
        enemy.ShowHpBar(isShowEnemy);
        enemy.SetActive(isShowEnemy);
    }
}

EnemyItem& EnemyContainer::SpawnEnemy(int index) {
    constexpr Vec3 KFacingCamera{0, 180, 0};
    Node& node = *BattleAssets::Take("Prefabs/Battle/EnemyItem", nullptr, CalculateHeroItemPos(index, GetWaveIndex()));
    node.SetLocalRotation(KFacingCamera);
    AttachModel(node, *mEnemyInfoArry[index].enemyItem, mEnemyInfoArry.size() == 1);

    // A node from the pool may already carry the component. The reference is to the enemy itself
    // and not to its place in the vector, so it outlasts later growth of the list.
    EnemyItem& enemy = *mEnemyItemArry.emplace_back(Extensions::MakeSureExistComponent<EnemyItem>(node));
    AddEventLisioner(enemy);
    return enemy;
}

Vec3 EnemyContainer::GetPosByCustom(int index, int waveIndex) {
    if (!mMonsterInitPos) mMonsterInitPos = MonsterInitPos::FindOrCreate();
    // The position table is chosen by the wave's size and then by slot, and the wave is moved
    // along: wave index 2 stands 60 further along -z.
    return mMonsterInitPos->KEnemyPosArry[WaveSize(waveIndex)][index] - Vec3(0, 0, KWaveDistance * waveIndex);
}

// In a full wave the first two stand in a row behind the others.
Vec3 EnemyContainer::CalculateHeroItemPos(int index, int waveIndex) {
    constexpr float KBackRowDistance = 1.5f;
    const bool isInBackRow = WaveSize(waveIndex) == MonsterInitPos::KLargestWave && index < 2;
    return GetPosByCustom(index, waveIndex) - Vec3(0, 0, isInBackRow ? KBackRowDistance : 0);
}

// ---- The player's target

void EnemyContainer::AddEventLisioner(EnemyItem& enemy) {
    EventTriggerListener::Get(*enemy.mClickUI)->onClick.Set(this, [this, &enemy] { OnEnemyTapped(enemy); });
}

void EnemyContainer::OnEnemyTapped(EnemyItem& enemy) {
    // Read before ClearSelectEnemy empties the target. A second tap on the same enemy thus takes
    // the mark away instead of setting it again.
    const bool wasTarget = mSelectIndexOfEnemyItem == &enemy;
    ClearSelectEnemy();
    if (wasTarget) return;
    mSelectIndexOfEnemyItem = &enemy;
    enemy.mSelectUI->SetActive(true);
}

void EnemyContainer::ClearSelectEnemy() {
    if (const Ref<EnemyItem> target = std::exchange(mSelectIndexOfEnemyItem, nullptr))
        target->mSelectUI->SetActive(false);
}

// ---- The round

void EnemyContainer::OnRound_Start() {
    for (const Ref<EnemyItem>& enemy : mEnemyItemArry) {
        // The dead are still in the list and must not start a round.
        if (enemy->mCurHP > 0) enemy->OnRound_Start();
    }
}

void EnemyContainer::OnRound() {
    for (const Ref<EnemyItem>& enemy : mEnemyItemArry) enemy->OnRound();
}
