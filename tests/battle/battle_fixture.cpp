/*
 * Arranges battles whose results can be worked out beforehand. A chosen team goes into the
 * player's record, the enemies are made passive, and layouts of balls are written straight into
 * the grids. The other helpers carry the turn on and read what the enemies lost. All but SetTeam
 * and Enter need a running battle.
 */
#include "battle_fixture.h"

#include <cctype>

namespace Testing {

void BattleTest::SetTeam(Msg::RoleInfo& record, const std::vector<int32_t>& heroes, int level) {
    Msg::Formation team;
    for (const int32_t hero : heroes) team.add_hero_ids(Support::AddCard(record, hero, level).id());
    *record.mutable_extend_info()->mutable_formations(0) = team;
}

void BattleTest::Enter(const std::vector<int32_t>& heroes, int32_t battleId) {
    StartVeteran([&](Msg::RoleInfo& record) { SetTeam(record, heroes); });
    mBot.Start(battleId, true);
    mBot.UntilTurn();
    TameEnemies();
}

void BattleTest::TameEnemies() {
    constexpr int KManyRounds = 99;
    // Changes only the enemies listed now, so call it again after a wave change. It also refills
    // their hit points, which sets Losses back to zero.
    for (const Ref<EnemyItem>& enemy : Wave()) {
        enemy->mMaxHP = enemy->mCurHP = KPlentyOfHp;
        enemy->mMaxDef = 0;
        enemy->mElementType = Msg::EHeart;
        enemy->mCurExecution = KManyRounds;
    }
}

void BattleTest::Deal(const Rows& rows) {
    constexpr std::string_view KInitials = "RGBYPH";
    for (int row = 0; row < GridManager::KCountY; ++row) {
        for (int x = 0; x < GridManager::KCountX; ++x) {
            // The length is tested first, so a short, empty or left-out row takes its remaining
            // balls from KQuiet.
            const bool isGiven = x < std::ssize(rows[row]) && rows[row][x] != '.';
            const char ball = (isGiven ? rows : KQuiet)[row][x];
            // Rows are written from the top while y counts from the bottom: row 0 of five lands at
            // y 4.
            OneGrid& grid = *Board().Grid(x, GridManager::KCountY - 1 - row);
            grid.SetType(static_cast<int>(KInitials.find(static_cast<char>(std::toupper(ball)))));
            grid.SetLevel(std::islower(ball) ? 1 : 0);
        }
    }
}

void BattleTest::MatchThree(char colour) {
    const std::string above{'.', '.', '.', colour};
    // The fillers must differ from the colour. Yellow at x 2 would complete a yellow run before
    // the drag, and purple at x 3 would lengthen a purple one to four.
    const std::string bottom{colour, colour, colour == 'Y' ? 'H' : 'Y', colour == 'P' ? 'H' : 'P'};
    Deal({"", "", "", above, bottom});
    mBot.DragBall({3, 1}, {2, 0});
}

void BattleTest::UntilMerged() {
    Until([] { return Board().IsPlayState(TPlayState::EFallDown); });
    Deal({});
}

void BattleTest::PlayOut() {
    UntilMerged();
    mBot.UntilTurn();
}

void BattleTest::UntilMainScene() {
    const Obrim::Director& director = Obrim::Director::Instance();
    Until([&] { return director.IsRunning(Obrim::SceneType::EScene_Main) && !director.IsLoading(); });
}

void BattleTest::TapCard(int index) {
    Tap(FlipY(Camera::Interface()->WorldToScreen(Card(index).GetNode().Position())));
}

void BattleTest::Charge(int index) {
    Card(index).ChangeEnergy(Card(index).mMaxEnergy);
    Until([index] { return Card(index).CanUseBigSkill(); });
}

std::vector<int> BattleTest::Losses() {
    std::vector<int> losses;
    // Holds only for tamed enemies, as the loss is counted from KPlentyOfHp.
    for (const Ref<EnemyItem>& enemy : Wave()) losses.push_back(KPlentyOfHp - enemy->mCurHP);
    return losses;
}

void BattleTest::KillWave() {
    for (const Ref<EnemyItem>& enemy : Wave()) enemy->DelHP(enemy->mCurHP);
}

}  // namespace Testing
