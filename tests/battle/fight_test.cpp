/*
 * Plays scripted rounds in a live battle and checks what the enemies and the team lose, how waves
 * follow each other and when the battle ends. A test enters a stage with a team, then overwrites
 * fields of the live cards and enemies, so that setup has to follow Enter. It then moves balls on
 * a dealt board or asks for a match of three, and reads the result only after the round has played
 * out. The wave tests kill enemies directly, because there the timing matters and not the damage.
 */
#include "battle_fixture.h"

namespace {

using testing::ElementsAre;

class BattleFight : public Testing::BattleTest {};

TEST(BattleRules, ElementsDoubleAndHalveDamage) {
    // Rows are attackers and columns are defenders. Elements 0, 1 and 2 form a ring: 0 doubles
    // against 1 and halves against 2. Elements 3 and 4 double against each other without a weak
    // side, and 5 is neutral both ways.
    constexpr float KScales[6][6] = {{1, 2, 0.5f, 1, 1, 1}, {0.5f, 1, 2, 1, 1, 1}, {2, 0.5f, 1, 1, 1, 1},
                                     {1, 1, 1, 1, 2, 1},    {1, 1, 1, 2, 1, 1},    {1, 1, 1, 1, 1, 1}};
    for (int attacker = 0; attacker < 6; ++attacker) {
        for (int defender = 0; defender < 6; ++defender) {
            EXPECT_EQ(EnemyItem::GetElementScale(attacker, defender), KScales[attacker][defender]);
        }
    }
}

TEST_F(BattleFight, AnAttackGrowsWithMergeComboAndElementAndIsCutByDefence) {
    Enter({KRedStriker, KGreenHealer});
    const int attack = Card(0).mBaseAttack;
    Enemy(0).mElementType = Msg::EGreen;
    Enemy(0).mMaxDef = 7;
    // Positions are column and row, with row 0 at the last string. The first drag drops a red into
    // the gap of the bottom row and makes four in a line; the second completes three in the top
    // row.
    Deal({"RR", "...R", "", "..R", "RR.R"});
    mBot.DragBall({2, 1}, {2, 0});
    mBot.DragBall({3, 3}, {2, 4});
    PlayOut();

    // Four merged balls are worth 5/4 of the attack and three are worth 1; the second combo adds a
    // quarter to the sum. An attack of 100 gives 225, then 281 after integer division, 562 against
    // green and 555 behind a defence of 7. The order of the factors matters, because each division
    // truncates.
    const int gathered = attack * 5 / 4 + attack;
    EXPECT_THAT(Losses(), ElementsAre(gathered * 5 / 4 * 2 - 7, 0, 0));
    EXPECT_EQ(Card(0).mCurEnergy, Card(0).mMaxEnergy);
    EXPECT_EQ(Card(1).mCurEnergy, 0);

    TameEnemies();
    // A defence larger than the whole hit still lets one point through.
    Enemy(0).mMaxDef = KPlentyOfHp;
    MatchThree('R');
    PlayOut();
    EXPECT_THAT(Losses(), ElementsAre(1, 0, 0));
}

TEST_F(BattleFight, ALevelBallHitsEveryEnemy) {
    Enter({KRedStriker});
    // The small letter deals a ball that carries a level. The drag puts it beside the two reds, so
    // three balls merge.
    Deal({"", "", "", "...r", "RR"});
    mBot.DragBall({3, 1}, {2, 0});
    PlayOut();
    const int hit = Card(0).mBaseAttack * 5 / 4;  // Its level counts as a second combo.
    EXPECT_THAT(Losses(), ElementsAre(hit, hit, hit));
}

TEST_F(BattleFight, ATappedEnemyTakesTheHitsOfOneRoundForAsLongAsItLives) {
    Enter({KRedStriker, KRedStriker, KRedStriker});
    const int attack = Card(0).mBaseAttack;
    const auto tapEnemy = [this](int index) { Tap(mBot.PointOnStage(*Enemy(index).mClickUI)); };
    // A second tap on the same enemy takes the selection back. The taps on 1 and then 2 move the
    // single marker instead of adding another.
    tapEnemy(1);
    tapEnemy(1);
    EXPECT_FALSE(Sees("mSelectUI"));
    tapEnemy(1);
    tapEnemy(2);
    EXPECT_EQ(Count("mSelectUI"), 1);

    // Two of the three hits are needed to kill this enemy, so the third goes to enemy 0. The dead
    // one counts as having lost KPlentyOfHp, although its health was lowered here.
    Enemy(2).mCurHP = attack + 1;
    Deal({"", "", "", "...R", "RR"});
    mBot.DragBall({3, 1}, {2, 0});
    PlayOut();
    EXPECT_THAT(Losses(), ElementsAre(attack, 0, KPlentyOfHp));
    EXPECT_FALSE(Enemy(2).IsShown());
    EXPECT_FALSE(EnemyContainer::sInstance->mSelectIndexOfEnemyItem);
}

TEST_F(BattleFight, HeartsHealThoughNobodyAttacks) {
    Enter({KRedStriker, KGreenHealer});
    EXPECT_EQ(Team().mCurHP, 1 + Card(0).mMaxHP + Card(1).mMaxHP);
    Team().mCurHP = 1;
    MatchThree('H');
    PlayOut();
    EXPECT_EQ(Team().mCurHP, 1 + Card(0).mRec + Card(1).mRec);
    EXPECT_EQ(TextOf("hp/mHPLabel"), std::to_string(Team().mCurHP));

    // With one point missing, the healing has to stop at the maximum.
    Team().mCurHP = Team().mMaxHP - 1;
    MatchThree('H');
    PlayOut();
    EXPECT_EQ(Team().mCurHP, Team().mMaxHP);
}

TEST_F(BattleFight, AnEnemyStrikesWhenItsCountdownShowsOne) {
    Enter({KRedStriker});
    Enemy(1).mBaseAttack = 30;
    // The first round only brings the countdown from 2 to 1. The second finds it at 1, so the
    // enemy strikes and its countdown starts again from monster_cd.
    Enemy(1).mCurExecution = 2;
    MatchThree('R');
    PlayOut();
    EXPECT_EQ(Team().mCurHP, Team().mMaxHP);
    EXPECT_TRUE(Sees("HpBar/1"));

    MatchThree('R');
    PlayOut();
    EXPECT_EQ(Team().mCurHP, Team().mMaxHP - 30);
    EXPECT_EQ(Enemy(1).mCurExecution, Enemy(1).Record()->monster_cd());
}

// The numbers come faster than they fade, over orbs of every colour: each stands on its own plate, and none on another.
TEST_F(BattleFight, TheTeamsLossesStandApartEachOnAPlateThatOutlastsItsNumber) {
    Enter({KRedStriker});
    for (int i = 0; i < std::ssize(Wave()); ++i) {
        Enemy(i).mBaseAttack = 100 + i;
        // All enemies strike in the same round, each with a different amount, so several numbers
        // are on screen together.
        Enemy(i).mCurExecution = 1;
    }
    MatchThree('R');
    UntilMerged();
    const Ref<Node> numbers = Find("floatHp");
    size_t mostAtOnce = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Frame();
        std::vector<Rect> plates;
        for (const Ref<Node>& number : numbers->Children()) {
            const auto label = Engine::VisibleRect(*number->GetInChildren<Text>());
            // A number that has faded or is hidden needs no plate; one that can be seen must have
            // a visible plate around it.
            if (!number->IsActiveInHierarchy() || !label) continue;
            const auto plate = Engine::VisibleRect(*number->GetInChildren<Image>());
            ASSERT_TRUE(plate) << "frame " << frame;
            EXPECT_EQ(plate->Intersection(*label), *label) << "frame " << frame;
            for (const Rect& other : plates) EXPECT_TRUE(plate->Intersection(other).IsEmpty()) << "frame " << frame;
            plates.push_back(*plate);
        }
        mostAtOnce = std::max(mostAtOnce, plates.size());
    }
    // Without this the overlap check could pass merely because the numbers came one by one.
    EXPECT_GE(mostAtOnce, 2u);
    EXPECT_EQ(Team().mCurHP, Team().mMaxHP - 100 - 101 - 102);
}

TEST_F(BattleFight, TheCameraAdvancesFromWaveToWaveUpToTheBoss) {
    Enter({KRedStriker}, KBossStage);
    EXPECT_TRUE(Sees("WAVE 1/3"));
    const Node& camera = Camera::Main()->GetNode();
    for (const char* title : {"WAVE 2/3", "BOSS WAVE"}) {
        const float cameraZ = camera.Position().z;
        KillWave();
        // The banner and the small label at the top take turns: the first is read while the wave
        // changes, the second once the change is over.
        Wait(2.3f);
        EXPECT_EQ(TextOf("mCustomsTipLabel"), title);
        EXPECT_FALSE(Sees("mCustomsTopLabel"));
        Wait(6);
        EXPECT_EQ(TextOf("mCustomsTopLabel"), title);
        EXPECT_FALSE(EnemyContainer::sInstance->IsChangingWave());
        EXPECT_NEAR(camera.Position().z, cameraZ - 30, 2.5f);
        EXPECT_EQ(Count("mExecution"), std::ssize(Wave()));
    }
    ASSERT_EQ(Wave().size(), 1u);
    EXPECT_TRUE(Enemy(0).mInfo.isBoss);
    // Both factors are in hundredths, hence one division by 10000: 50000 at a difficulty of 150
    // gives 750.
    EXPECT_EQ(Enemy(0).mMaxHP, Enemy(0).Record()->hp_monster100() * Enemy(0).mInfo.hpDifficult100 / 10000);
}

TEST_F(BattleFight, ARoundThatClosesBeforeTheLastWaveStandsIsNoVictory) {
    Enter({KRedStriker});
    // Blue balls give a red team no attack, so the wave falls to KillWave and not to the round.
    MatchThree('B');
    UntilMerged();
    // The round closes 2.1 s from here, between the banner and the wave.
    KillWave();
    Wait(10);
    EXPECT_FALSE(mBot.Outcome());
    EXPECT_EQ(FightManager::sInstance->mEnemyItemArry.size(), 5u);
    EXPECT_TRUE(Board().IsOptState(TOptState::EIdle));
}

TEST_F(BattleFight, AWaveThatFallsDuringItsEntryCounts) {
    Enter({KRedStriker}, KBossStage);
    KillWave();
    for (const int wave : {2, 3}) {
        // The wave number alone is not enough: the kill must wait until an enemy of the new wave
        // is alive, but not until its entry is over.
        Until([wave] { return BattleUI::sInstance->mCurCustoms == wave && !Enemy(0).mIsDead; });
        KillWave();
    }
    Until("EndBattleUIForm");
}

}  // namespace
