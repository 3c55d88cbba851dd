#pragma once

#include "battle/board/grid_manager.h"
#include "battle/enemies/enemy_container.h"
#include "drawn_game.h"
#include "support/driver/battle_bot.h"

namespace Bench {

// A full team before five enemies, on a board that never stops cascading.
class EndlessCascade final : public DrawnGame {
public:
    explicit EndlessCascade(Vec2 screenSize = Screen::KDefaultSize) : DrawnGame(screenSize) {
        constexpr int32_t KStageWithFullWave = 102006;
        StartVeteran();
        mBot.Start(KStageWithFullWave);
        for (const Ref<EnemyItem>& enemy : EnemyContainer::sInstance->mEnemyItemArry) enemy->DelHP(enemy->mCurHP);
        Wait(KWaveChangeTime);
        mBot.PlayTurn();
        Until([] { return GridManager::sInstance->IsPlayState(TPlayState::EFallDown); });

        // Until all that a cascade shows has been rasterised.
        for (int frame = 0; frame < KWarmUpFrames; ++frame) {
            KeepCascading();
            GetApplication().Step();
            GetApplication().Capture();
        }
    }

    // Of the frames that the benchmarks measure.
    static constexpr int KRounds = 151;

    // Whatever falls, the lowest three rows come to hold runs.
    static void KeepCascading() {
        constexpr int KRuns = 3;
        constexpr int KRunLength = 4;
        GridManager& board = *GridManager::sInstance;
        if (!board.IsPlayState(TPlayState::EFallDown)) return;
        for (int y = 0; y < KRuns; ++y) {
            for (int x = 0; x < KRunLength; ++x) board.Grid(x + y, y)->SetType(y);
        }
    }

private:
    static constexpr float KWaveChangeTime = 10;
    static constexpr int KWarmUpFrames = 5 * Time::KFramesPerSecond;

    Testing::BattleBot mBot{*this};
};

}  // namespace Bench
