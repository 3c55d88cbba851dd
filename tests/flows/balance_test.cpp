#include <fmt/format.h>
#include <gtest/gtest.h>

#include "flows/collector.h"
#include "support/driver/battle_bot.h"

namespace {

using Testing::BattleBot;

// One account's way through the main campaign, in real battles. After a defeat it replays the stage before.
class Playthrough final : public Testing::GameDriver {
public:
    enum class THabit { EUpgrades, ENeverUpgrades };

    Playthrough(THabit habit, uint64_t seed) : GameDriver({.seed = seed}), mHabit(habit) {
        mBot.SetSwapsPerTurn(KSwapsPerTurn);
        // Named already, or the rename window would open in the way.
        StartBeginner([](Msg::RoleInfo& record) { record.set_renametimes(1); });
        mCollector.ChooseLeader(static_cast<int>(seed % GameRules::KNewbieHeroSingleChest.size()));
    }

    // Gives the number of stages won. It gives up at a stage that has beaten it too often.
    int Play(int mostDefeatsAtAStage) {
        int stagesWon = 0;
        int32_t stageBefore = 0;
        for (; stagesWon < StageCount(); ++stagesWon) {
            const int32_t stage = XRole::instance()->GetNextLevelInfo(KCampaign).mBattleId;
            for (int defeats = 1; !Wins(stage); ++defeats) {
                if (defeats == mostDefeatsAtAStage) return stagesWon;
                if (stageBefore != 0) Wins(stageBefore);
            }
            stageBefore = stage;
        }
        return stagesWon;
    }

    static int StageCount() { return GameRules::LevelsByCampaign(*XRole::GetCampaignRecordByID(KCampaign)); }
    int BattleCount() const { return static_cast<int>(mDiary.size()); }
    // Power-ups and evolutions that reached the server, the guide's free one among them.
    int GrowthRequests() {
        return static_cast<int>(Proxy().Seen().All<Msg::UpgradeItemR>().size() +
                                Proxy().Seen().All<Msg::EvolveItemR>().size());
    }
    std::string Diary() const { return fmt::to_string(fmt::join(mDiary, "\n")); }

private:
    static constexpr int32_t KCampaign = Msg::ECampaignID_MainCampaign;
    static constexpr int KSwapsPerTurn = 2;

    bool Wins(int32_t stage) {
        Prepare();
        XRole& role = *XRole::instance();
        mBot.Start(stage);
        const int32_t attack = role.GetBattleInfo()->teamAtk;
        const bool isWon = mBot.Finish() == BattleBot::TOutcome::EWon;
        UntilIdle();
        const int turns = Proxy().Seen().Last<Msg::EndBattleR>().roundnums();
        mDiary.push_back(fmt::format("{} {} in {} turns at rank {}, attack {}", stage, isWon ? "won" : "LOST", turns,
                                     role.RoleInfo()->level(), attack));
        return isWon;
    }

    void Prepare() {
        // About what a battle and the menus take a player. It brings some stamina and rests the supporters.
        constexpr std::chrono::minutes KTimeOfABattle{5};
        SkipTime(KTimeOfABattle);
        Relogin();
        mCollector.CollectMail();
        mCollector.OpenHeroPacks();
        mCollector.FieldBestTeam();
        if (mHabit == THabit::EUpgrades) mCollector.Upgrade();
    }

    THabit mHabit;
    Testing::Collector mCollector{*this};
    BattleBot mBot{*this};
    std::vector<std::string> mDiary;
};

class Balance : public testing::TestWithParam<uint64_t> {
protected:
    static constexpr int KPatience = 5;

    void SetUp() override {
#ifdef QUELLSTAR_SANITIZED
        GTEST_SKIP() << "dozens of battles take too long under the sanitizers";
#endif
    }
};

TEST_P(Balance, WhatTheGameHandsOutClearsTheMainCampaignWithoutGrinding) {
    Playthrough player(Playthrough::THabit::EUpgrades, GetParam());
    EXPECT_EQ(player.Play(KPatience), Playthrough::StageCount()) << player.Diary();
    EXPECT_LE(player.BattleCount(), Playthrough::StageCount() * 3 / 2) << player.Diary();
    EXPECT_GT(player.GrowthRequests(), 0);
    player.Close();
}

// It still opens packs, and fields the best cards that they bring.
TEST_P(Balance, APlayerWhoNeverUpgradesGetsStuck) {
    Playthrough player(Playthrough::THabit::ENeverUpgrades, GetParam());
    EXPECT_LT(player.Play(KPatience), Playthrough::StageCount()) << player.Diary();
    EXPECT_EQ(player.GrowthRequests(), 0);
    player.Close();
}

// Each seed chooses another leader.
INSTANTIATE_TEST_SUITE_P(Seeds, Balance, testing::Values(1, 2, 3));

}  // namespace
