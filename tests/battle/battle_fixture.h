#pragma once

#include <array>
#include <string_view>

#include "battle/enemies/enemy_container.h"
#include "battle/hud/battle_ui.h"
#include "battle/units/fight_manager.h"
#include "battle/units/hp_manager.h"
#include "support/driver/battle_bot.h"
#include "support/game_test.h"
#include "support/server/veteran.h"
#include "ui/ui.h"

namespace Testing {

// The fixture for playing arranged battles.
class BattleTest : public GameTest {
protected:
    // Heroes of three stars.
    static constexpr int32_t KRedStriker = 1013;
    static constexpr int32_t KGreenHealer = 1023;
    static constexpr int32_t KBlueRallier = 1033;
    static constexpr int32_t KRedCaptain = 1153;  // As the leader: 30% more attack for all.
    // Ordinary stages: three enemies and then five; three waves with a boss.
    static constexpr int32_t KTwoWaves = 102006;
    static constexpr int32_t KBossStage = 101009;
    static constexpr int KPlentyOfHp = 1'000'000;

    // The rows from the top. A capital is the initial of a ball's colour, a small letter a ball of level 1, and a dot
    // the ball of a quiet board that has no run and nothing red.
    using Rows = std::array<std::string_view, GridManager::KCountY>;
    static constexpr Rows KQuiet{"YPHYPHY", "GBGBGBG", "HYPHYPH", "BGBGBGB", "PHYPHYP"};

    static void SetTeam(Msg::RoleInfo& record, const std::vector<int32_t>& heroes, int level = 1);
    // A veteran with this team, without a supporter, at the first turn. The enemies are made harmless targets.
    void Enter(const std::vector<int32_t>& heroes, int32_t battleId = KTwoWaves);
    // Heart-coloured, so of no element, without defence, and not due for a long time.
    static void TameEnemies();

    static void Deal(const Rows& rows);
    // Makes three balls of this colour in the bottom row, by a diagonal swap.
    void MatchThree(char colour);
    // Lets the turn end and the groups merge, and makes the balls that then fall in quiet ones.
    void UntilMerged();
    // The same, and on to the next turn.
    void PlayOut();
    void UntilMainScene();

    void TapCard(int index);
    void Charge(int index);

    static GridManager& Board() { return *GridManager::sInstance; }
    static HpManager& Team() { return *HpManager::sInstance; }
    static HeroItem& Card(int index) { return *HeroContainer::sInstance->mHeroItems.at(index); }
    static EnemyItem& Enemy(int index) { return *EnemyContainer::sInstance->mEnemyItemArry.at(index); }
    static const EnemyList& Wave() { return EnemyContainer::sInstance->mEnemyItemArry; }
    // What each tamed enemy has lost.
    static std::vector<int> Losses();
    // As a skill would, outside the attack phase.
    static void KillWave();

    BattleBot mBot{*this};
};

}  // namespace Testing
