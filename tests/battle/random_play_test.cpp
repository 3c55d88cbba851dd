/*
 * Lets a bot play whole battles at random and expects every one to finish. Each shard starts a
 * veteran with all listed stages open and a random team, then walks through its own share of the
 * stage table. The shard number seeds the team, the game's Random and the bot, so a failing shard
 * can be run again with the same seeds.
 */
#include <random>

#include "battle_fixture.h"

namespace {

using Testing::BattleBot;

// Each shard is a test of its own, so that they run side by side.
#ifdef QUELLSTAR_SANITIZED
constexpr int KShards = 6;
constexpr int KBattlesPerShard = 2;
#else
constexpr int KShards = 40;
// Forty shards of five battles make 200 battles in a full run, against 12 in the sanitized one.
constexpr int KBattlesPerShard = 5;
#endif

class BattleRandomPlay : public Testing::BattleTest, public testing::WithParamInterface<int> {
protected:
    static std::vector<BattleRow> Stages() {
        std::vector<BattleRow> stages = Support::BuiltInTables().Rows<Config::battle>();
        std::erase_if(stages, [](const BattleRow& row) { return row->id() == GameRules::KNewbieBattleID; });
        return stages;
    }

    // Every stage is open, with one star, so that the opening ones still guide the player.
    static void OpenAllStages(Msg::RoleInfo& record) {
        auto& campaigns = *record.mutable_campaign_info()->mutable_campaigndatas();
        // The old entries go first, so that no stage is listed twice.
        for (Msg::CampaignData& campaign : campaigns) campaign.clear_leveldatas();
        for (const BattleRow& stage : Stages()) {
            Msg::LevelData& won = *campaigns[stage->campaign_id()].add_leveldatas();
            won.set_battleid(stage->id());
            won.set_star(1);
        }
    }

    std::vector<int32_t> RandomTeam() {
        std::vector<ItemRow> heroes = Support::BuiltInTables().Rows<Config::item>();
        std::erase_if(heroes, [](const ItemRow& row) { return row->battle_skill_id() == 0 || row->cur_star() < 3; });
        // Half of the teams are full and the others have any size from one up. The same hero may
        // be drawn more than once.
        std::vector<int32_t> team(mRandom() % 2 == 0 ? KFormationSlots : 1 + mRandom() % KFormationSlots);
        for (int32_t& hero : team) hero = heroes[mRandom() % heroes.size()]->id();
        return team;
    }

    // Activities open by the clock, so time is moved on in steps of five hours, with a new login
    // after each, until the campaign is open. Other campaigns return at once.
    void UntilOpen(int32_t campaignId) {
        if (!GameRules::IsActivity(*XRole::GetCampaignRecordByID(campaignId))) return;
        while (Role().CampaignActiveData(campaignId)->status() != Msg::EAS_Opening) {
            SkipTime(std::chrono::hours(5));
            Relogin();
        }
    }

    std::mt19937 mRandom{static_cast<uint32_t>(GetParam())};
};

TEST_P(BattleRandomPlay, EveryBattleComesToAnEnd) {
    constexpr int KHeroLevel = 20;
    const int shard = GetParam();
    StartVeteran([this](Msg::RoleInfo& record) {
        OpenAllStages(record);
        SetTeam(record, RandomTeam(), KHeroLevel);
    });
    Random::Seed(shard);
    BattleBot bot(*this, BattleBot::TStyle::ERandom, shard);

    const std::vector<BattleRow> stages = Stages();
    for (int battle = 0; battle < KBattlesPerShard; ++battle) {
        // The stride of KShards keeps shards apart until the table wraps: with 40 shards, shard 3
        // takes the indices 3, 43, 83, 123 and 163, each modulo the number of stages.
        const BattleRow& stage = stages[(shard + battle * KShards) % stages.size()];
        SCOPED_TRACE(stage->id());
        UntilOpen(stage->campaign_id());
        bot.Start(stage->id(), battle % 2 == 1);
        bot.Finish();
    }
    // Each battle must also have brought its end message through the proxy, not just have left the
    // screen.
    EXPECT_EQ(Proxy().Seen().All<Msg::EndBattleA>().size(), KBattlesPerShard);
}

INSTANTIATE_TEST_SUITE_P(Shards, BattleRandomPlay, testing::Range(0, KShards));

}  // namespace
