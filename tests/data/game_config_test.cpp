/*
 * Checks the settings and captions that the client works out from its tables: board timings,
 * feeding costs, names, remaining time, and the answers for ids that have no row. The fixture
 * supplies tables but no player, so tests that depend on progress declare a FakeProgress and
 * change its fields between calls. The functions under test take no player argument; they find the
 * one that is alive.
 */
#include "data/data_fixture.h"
#include "data/player_progress.h"
#include "data/x_consts.h"
#include "data/x_game_config.h"
#include "data/x_game_const.h"

namespace {

using GameConfig = DataTest;

// Stands in for the player with two plain fields. Declaring one is enough for XGameConst and
// XGameConfig to see it, so it has to live as long as the calls that depend on it.
struct FakeProgress : PlayerProgress {
    // Tests a single bit of the mask, so other guides that are done do not count for this one.
    bool IsGuideDone(Msg::TGuideBit bit) const override { return mGuideBits & bit; }
    bool IsNewbieBattle() const override { return mBattleId == GameRules::KNewbieBattleID; }
    bool IsFirstSomeBattle() const override { return GameRules::IsOpeningBattle(mBattleId); }
    int32_t CurBattleID() const override { return mBattleId; }

    int32_t mGuideBits = 0;
    int32_t mBattleId = 0;
};

TEST_F(GameConfig, BoardTimingsTightenThroughTheOpeningBattles) {
    // Over the rows the locks get shorter while the hint takes longer to come, with a jump from
    // 0.6 to 9.5 between 101006 and 101007. Only the first battle has a top merge level of 0.
    const struct {
        int32_t mBattleId;
        float mLongLock, mShortenAfter, mShortLock, mHint;
        int32_t mTopLevel;
    } cases[] = {
        {7901001, 3.5f, 2.53f, 2.125f, 0.3f, 0},     {101001, 2.94f, 1.76f, 1.1475f, 0.3f, 4},
        {101003, 2.492f, 1.54f, 1.0625f, 0.375f, 4}, {101006, 1.82f, 1.21f, 0.935f, 0.6f, 4},
        {101007, 1.4f, 1.1f, 0.85f, 9.5f, 4},
    };
    FakeProgress player;
    for (const auto& battle : cases) {
        SCOPED_TRACE(battle.mBattleId);
        player.mBattleId = battle.mBattleId;
        // The timings are fractions that floats cannot hold exactly, so they are compared with a
        // small tolerance.
        EXPECT_FLOAT_EQ(XGameConst::KOptLockLongCD(), battle.mLongLock);
        EXPECT_FLOAT_EQ(XGameConst::KOptLockShorttenTime(), battle.mShortenAfter);
        EXPECT_FLOAT_EQ(XGameConst::KOptLockShortCD(), battle.mShortLock);
        EXPECT_FLOAT_EQ(XGameConst::KIndicatorInterval(), battle.mHint);
        EXPECT_EQ(XGameConst::KMergeMaxLevel(), battle.mTopLevel);
    }
}

TEST_F(GameConfig, FeedingAHeroCostsGoldOnceTheGuideIsDone) {
    FakeProgress player;
    // 7 sets the three lowest bits and 8 only the fourth. The price therefore hangs on that one
    // bit and not on how many guides are done.
    player.mGuideBits = 7;
    EXPECT_EQ(XGameConfig::ExpToMoney(100, Msg::EHero), 0);
    player.mGuideBits = 8;
    EXPECT_EQ(XGameConfig::ExpToMoney(100, Msg::EHero), 126);
}

TEST_F(GameConfig, NamesAndCaptions) {
    EXPECT_EQ(XGameConst::GetElementAffinityName(Msg::ERed), "Fire Affinity");
    EXPECT_EQ(XGameConst::GetElementAffinityDesc(Msg::EBlue),
              "+100% bonus damage against Fire heroes -50% damage against Nature heroes");
    // Yellow has a strong side but no weak one, so its text stops after the bonus.
    EXPECT_EQ(XGameConst::GetElementAffinityDesc(Msg::EYellow), "+100% bonus damage against Moon heroes");
    EXPECT_EQ(XConsts::GetItemTypeName(Msg::EPVE_Energy), "Stamina");
    EXPECT_EQ(XConsts::GetItemTypeName(static_cast<Msg::TItemType>(7)), "TYPE_7");
    EXPECT_EQ(XConsts::GetCampainName(Msg::ECampaignType_EGear), "Relic Dungeon");
    EXPECT_EQ(XConsts::GetItemPrefabNameStr(Msg::EDBCount), "5");
    EXPECT_EQ(XConsts::GetItemPrefabNameStr(Msg::EInvalid), "item_anything");
    // 3725 seconds are 3600 + 120 + 5. Units that are zero are left out, so a full day is just 1D,
    // and a time already past leaves only the prefix.
    EXPECT_EQ(XGameConfig::TransitionTime(3725, "Ends "), "Ends 1H 2M 5S ");
    EXPECT_EQ(XGameConfig::TransitionTime(86400, ""), "1D ");
    EXPECT_EQ(XGameConfig::TransitionTime(-5, "Ends "), "Ends ");
}

TEST_F(GameConfig, AnIdWithoutARowGivesNothing) {
    const auto card = std::make_shared<Msg::Item>(FromText<Msg::Item>("static_id: 5 powerup_level: 3"));
    const ItemDynamicDataPtr data = XGameConfig::GetDynamicData(card);
    EXPECT_EQ(data->mAttack, 0);
    // The result still carries the very item that was passed in, even though no row was found for
    // it.
    EXPECT_EQ(data->mItem, card);
    EXPECT_EQ(data->SkillData().mActiveSkill, nullptr);
    EXPECT_EQ(XGameConfig::MaxLevelOfStaticItem(data->mRecord), 0);
    EXPECT_EQ(XGameConfig::GetSellInfo(*card).awardnum(), 0);
    EXPECT_EQ(XGameConfig::ExpProvidedOfItem(5, 2, 0, 2), 1);
    // Campaign 1 has stars, so the 0 for campaign 500 comes from its missing rows and not from
    // empty tables.
    EXPECT_EQ(XGameConfig::StarsByCampaign(1), 81);
    EXPECT_EQ(XGameConfig::StarsByCampaign(500), 0);
    EXPECT_EQ(XGameConfig::GetSpriteByID(500, XConsts::SpriteAtlas_Flags), nullptr);
    EXPECT_EQ(XGameConfig::GetCustomIconSprite(Msg::EHeart), nullptr);
}

}  // namespace
