#pragma once

#include <optional>
#include <vector>

#include "battle/enemies/enemy_item.h"
#include "battle/enemies/fly_card.h"
#include "battle/enemies/monster_init_pos.h"

class AnimController_Base;

// The enemy side of the battle layout: it builds each wave from the battle's row and leads it onto the stage. The
// enemies themselves are roots of the scene.
class EnemyContainer final : public Component {
public:
    // Each wave stands this much further along -z, which is how far the camera advances.
    static constexpr float KWaveDistance = 30;

    static inline Ref<EnemyContainer> sInstance;

    // ---- Waves (enemy_container.cpp)

    // Builds the wave that the HUD counts, shown or still hidden. False when the tables give none.
    bool InitItem(bool isShowEnemy);

    void OnRound_Start();
    void OnRound();
    void ClearSelectEnemy();

    // In slot order. The dead stay listed until the next wave is built.
    EnemyList mEnemyItemArry;
    // The enemy that the player has tapped, until the round ends.
    Ref<EnemyItem> mSelectIndexOfEnemyItem;

    // ---- The wave change (wave_entry.cpp)

    bool IsChangingWave() const { return mIsChangingWave; }
    void SetIsChangingWave(bool isChanging);

    // Marks the places of the next wave, as the camera sets off.
    void PreEntercustoms();
    // Builds that wave and lets it appear, as the camera arrives.
    void Entercustoms();
    // Lets one enemy appear: where the card lands, or by itself without one.
    void DoFlyCardAnimation(int index, FlyCard* card);

private:
    void OnCreated() override { sInstance = this; }

    int GetWaveIndex() const { return CappedWaveIndex(0); }
    int CappedWaveIndex(int wavesAhead) const;
    // 0 for a wave that the row gives no proper size.
    int WaveSize(int waveIndex) const;
    std::optional<EnemyInfo> GetRandomEnemy(bool isBoss) const;
    void InitEnemyItem(bool isShowEnemy);
    EnemyItem& SpawnEnemy(int index);
    Vec3 GetPosByCustom(int index, int waveIndex);
    Vec3 CalculateHeroItemPos(int index, int waveIndex);
    void AddEventLisioner(EnemyItem& enemy);
    void OnEnemyTapped(EnemyItem& enemy);

    void CreateFlyCard();
    void AwaitDeclineAnShowEnemy(AnimController_Base* animator, int cardIndex);
    void FinishEntry();
    static Ref<Node> GetBody(const Node& enemy) { return enemy.FindBelow("body"); }

    BattleRow mBattleRecord;
    Ref<MonsterInitPos> mMonsterInitPos;
    std::vector<EnemyInfo> mEnemyInfoArry;
    // The one that the camera closes up on, if any.
    Ref<EnemyItem> mFeatureEnemy;
    bool mIsChangingWave = false;
};
