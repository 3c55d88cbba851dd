/*
 * Checks the skills of the cards by exact numbers worked out from each card's base values. Cast
 * fills a card and taps it, and RedHit plays one red merge and returns the damage, which shows the
 * attack scale then in force. RedHit also plays on to the next turn, so every call uses up a round
 * of lasting effects and cool-downs.
 */
#include "battle_fixture.h"

namespace {

using testing::ElementsAre;

class BattleSkills : public Testing::BattleTest {
protected:
    void Cast(int index) {
        Charge(index);
        TapCard(index);
    }

    // What the first enemy loses to one merge of three red balls.
    int RedHit() {
        // Refills the hit points, so that the result holds this merge alone and no earlier cast.
        TameEnemies();
        MatchThree('R');
        PlayOut();
        return Losses().front();
    }
};

TEST_F(BattleSkills, AnIdleTapFiresAtOnceAndStartsTheCoolDown) {
    Enter({KRedStriker});
    TapCard(0);
    EXPECT_THAT(Losses(), ElementsAre(0, 0, 0));

    Enemy(1).mElementType = Msg::EGreen;
    Enemy(1).mMaxDef = 7;
    // Picks the second enemy as the target. Where a test picks none, it accepts the damage on
    // whichever enemy was struck.
    Tap(mBot.PointOnStage(*Enemy(1).mClickUI));
    Cast(0);
    // Three times the attack, doubled for red against green, and the defence taken off last: an
    // attack of 100 costs 593.
    EXPECT_THAT(Losses(), ElementsAre(0, Card(0).mBaseAttack * 3 * 2 - 7, 0));
    EXPECT_EQ(Card(0).mCurEnergy, 0);

    for (int round = 0; round < 2; ++round) {
        // The energy is full before the check, so only the cool-down can hold the skill back. Each
        // RedHit then ends one of its two turns.
        Card(0).ChangeEnergy(Card(0).mMaxEnergy);
        Wait(1);
        EXPECT_FALSE(Card(0).CanUseBigSkill());
        RedHit();
    }
    EXPECT_TRUE(Card(0).CanUseBigSkill());
}

TEST_F(BattleSkills, TapsDuringAMoveAreQueuedUntilTheFightIsOver) {
    Enter({KRedStriker, KGreenHealer, KBlueRallier});
    for (const int card : {0, 1, 2}) Charge(card);
    MatchThree('Y');
    // The second tap on card 2 takes it out of the queue again and the others move up: card 1
    // becomes first and card 0 second.
    for (const int card : {2, 1, 0, 2}) TapCard(card);
    EXPECT_EQ(Count("mNumberLabel"), 2);
    EXPECT_EQ(TextOf("mNumberLabel#1"), "2");
    EXPECT_EQ(TextOf("mNumberLabel#2"), "1");

    // Leaves room for the heal to show. It comes while no enemy has lost anything, which proves
    // that card 1 fired before card 0.
    Team().mCurHP = 1;
    UntilMerged();
    Until([] { return Team().mCurHP > 1; });
    EXPECT_TRUE(Board().IsOptState(TOptState::EUsingSkill));
    EXPECT_EQ(Team().mCurHP, 1 + 5 * Card(1).mRec);
    EXPECT_THAT(Losses(), ElementsAre(0, 0, 0));

    mBot.UntilTurn();
    EXPECT_THAT(Losses(), testing::UnorderedElementsAre(3 * Card(0).mBaseAttack, 0, 0));
    EXPECT_TRUE(Card(2).CanUseBigSkill());
    EXPECT_FALSE(Sees("mNumberLabel"));
}

TEST_F(BattleSkills, ATapDuringAWaveChangeWaitsForTheNewWave) {
    Enter({KRedStriker});
    Charge(0);
    KillWave();
    TapCard(0);
    EXPECT_TRUE(Sees("mNumberLabel"));
    Until([] { return Card(0).mCurEnergy == 0; });
    // The new wave has not been tamed, so each enemy is measured against its own maximum and not
    // by Losses.
    EXPECT_TRUE(std::ranges::any_of(Wave(), [](const auto& enemy) { return enemy->mCurHP < enemy->mMaxHP; }));
}

TEST_F(BattleSkills, ABurnIgnoresDefenceAndActsAtTheCastAndTwoMoreTurns) {
    constexpr int32_t KBurner = 1043;
    Enter({KBurner});
    Enemy(0).mMaxDef = KPlentyOfHp;
    Cast(0);
    // The total grows at the cast and in the next two turns, then stays: an attack of 100 gives
    // 100, 200, 300 and 300.
    for (const int burns : {1, 2, 3, 3}) {
        EXPECT_THAT(Losses(), testing::Each(burns * Card(0).mBaseAttack));
        MatchThree('B');
        PlayOut();
    }
}

TEST_F(BattleSkills, AddedAndMultipliedScalesLastTheirRounds) {
    constexpr int32_t KSurger = 1073;
    Enter({KRedStriker, KBlueRallier, KSurger});
    const int attack = Card(0).mBaseAttack;
    Cast(1);
    // The first skill scales by 3/2 and the second by 7/4, each for two merges. They overlap in
    // the middle, where they multiply to 21/8: an attack of 80 deals 120, 210, 140 and then 80
    // again.
    EXPECT_EQ(RedHit(), attack * 3 / 2);
    Cast(2);
    EXPECT_EQ(RedHit(), attack * 21 / 8);
    EXPECT_EQ(RedHit(), attack * 7 / 4);
    EXPECT_EQ(RedHit(), attack);
}

TEST_F(BattleSkills, BallSkillsChangeAndRaiseBalls) {
    constexpr int32_t KTideCaller = 1143;
    constexpr int32_t KCharger = 1083;
    Enter({KTideCaller, KCharger});
    Deal({});
    const int blue = Board().GetBallNums(Msg::EBlue, 0);
    const int yellow = Board().GetBallNums(Msg::EYellow, 0);
    Cast(1);
    EXPECT_EQ(Board().GetBallNums(Msg::EYellow, 1), 4);
    EXPECT_EQ(Board().GetBallNums(Msg::EYellow, 0), yellow);

    // Five, and one more for each full quarter of the team's hit points.
    Team().mCurHP = Team().mMaxHP * 6 / 10;
    // At 60% two quarters are full, so seven balls turn blue.
    Cast(0);
    EXPECT_EQ(Board().GetBallNums(Msg::EBlue, 0), blue + 5 + 2);
}

TEST_F(BattleSkills, AFailedConditionStillSpendsTheEnergy) {
    constexpr int32_t KFinisher = 1123;  // Needs more than four purple balls.
    Enter({KFinisher, KFinisher});
    // The quiet board has seven purple balls and each of these three reds replaces one. Four are
    // left, one too few; the later deal replaces two and leaves five.
    Deal({".R..R", "", "..R"});
    Cast(0);
    EXPECT_THAT(Losses(), ElementsAre(0, 0, 0));
    EXPECT_EQ(Card(0).mCurEnergy, 0);

    Deal({".R..R"});
    Cast(1);
    EXPECT_THAT(Losses(), testing::UnorderedElementsAre(6 * Card(1).mBaseAttack, 0, 0));
}

TEST_F(BattleSkills, TheFifthCardLeadsAndACombinedSkillCastsBothParts) {
    Enter({KGreenHealer, KGreenHealer, KGreenHealer, KBlueRallier, KRedCaptain});
    const int attack = Card(4).mBaseAttack;
    EXPECT_EQ(RedHit(), static_cast<int>(attack * 1.3f));

    TameEnemies();
    Cast(4);
    EXPECT_THAT(Losses(), testing::UnorderedElementsAre(3 * attack, 0, 0)) << "without the leader's bonus while idle";
    // The skill's quarter is added to the leader's 30%, giving 1.55; multiplied, they would give
    // 1.625.
    EXPECT_EQ(RedHit(), static_cast<int>(attack * 1.55f));
}

TEST_F(BattleSkills, BuffsCountOnceInATurnThatBeginsWhileSkillsFire) {
    Enter({KGreenHealer, KGreenHealer, KGreenHealer, KGreenHealer, KRedCaptain});
    Charge(0);
    MatchThree('B');
    TapCard(0);
    UntilMerged();
    Until([] { return Board().IsOptState(TOptState::EUsingSkill); });
    // This move starts while the queued skill is still firing. A leader's bonus counted twice
    // would show as more than 1.3.
    EXPECT_EQ(RedHit(), static_cast<int>(Card(4).mBaseAttack * 1.3f));
}

}  // namespace
