/*
 * Checks the rules that the role and its helpers apply to a player's record, with no server
 * involved. The fixture puts a small record written in text form into the shared role, and a test
 * then changes it through the role's methods and reads the result back from lists, sums,
 * notifications or log lines. Because the role is shared, the constructor replaces its record
 * before a test body runs. Some tests also save small tables of their own, so that the expected
 * ids can be worked out from the rows shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/cfg_mgr.h"
#include "data/x_game_config.h"
#include "player/helpers/general_method.h"
#include "player/helpers/x_loot_mgr.h"
#include "player/xrole.h"
#include "support/driver/driver.h"
#include "support/error_log.h"
#include "support/server/raw_client.h"
#include "support/server/veteran.h"

namespace {

namespace General = Obrim::XMainGeneralMethod;
using testing::ElementsAre;

// The rules that need no server: a record is put in directly.
class RecordTest : public testing::Test {
protected:
    RecordTest() {
        CfgMgr::SupplyTranslator();
        Hold("");
    }

    // Replaces the whole record by a base record plus these fields. The five empty item lists give
    // added cards and materials a place to go; the test of the empty record shows that without
    // them an added item is dropped.
    void Hold(const std::string& fields) {
        auto record = Support::Make<Msg::RoleInfo>(R"(level: 1 extend_info {
            items_ary {} items_ary {} items_ary {} items_ary {} items_ary {}
            energies { type: EPVE_Energy cur: 4 nextFillTime: 90 } })");
        // Merging overwrites single values and appends to repeated ones, so a level given here
        // replaces the 1, while formations inside extend_info join the lists and the stamina that
        // are already there.
        record.MergeFrom(Support::Make<Msg::RoleInfo>(fields));
        mRole.SetRoleInfo(record);
    }

    void AddHero(int32_t id, int32_t staticId, int32_t level) {
        const auto hero = Support::Make<Msg::Item>(
            fmt::format("id: {} static_id: {} powerup_level: {} nums: 1", id, staticId, level));
        // A hero that is not owned yet needs its full row here. Without one nothing is added and
        // the log gets a line, as for hero 7 in the notification test.
        mRole.AddItemNum(Msg::EHero, id, 1, &hero);
    }

    std::vector<NotificationMsg> PostsDuring(const std::function<void()>& change) {
        std::vector<NotificationMsg> posts;
        for (const NotificationMsg id :
             {NotificationMsg::GOLD, NotificationMsg::LEVEL, NotificationMsg::EXP, NotificationMsg::Energy}) {
            // The handlers refer to the local list, so they must be removed before this method
            // returns. Registering them under this object lets one call remove them together.
            UINotificationCenter::Instance().AddEventHandler(id, this, [&posts, id] { posts.push_back(id); });
        }
        change();
        UINotificationCenter::Instance().RemoveEventHandlers(this);
        return posts;
    }

    std::vector<int32_t> SortedHeroIds(TSortType key, TSortOrder order, bool contained99993 = false) {
        std::vector<int32_t> ids;
        for (const ItemPtr& hero : mRole.GetSortedListByItemType(Msg::EHero, key, order, {}, contained99993)) {
            ids.push_back(hero->id());
        }
        return ids;
    }

    Testing::Driver mDriver;
    ErrorLog mLog;
    XRole& mRole = *XRole::instance();
};

TEST_F(RecordTest, AHeldRowSeesChangesAndOutlivesItsRemovalAndItsRecord) {
    mRole.AddItemNum(Msg::ELoot, 300010, 5);
    const ItemPtr feathers = mRole.GetItem(Msg::ELoot, 300010);
    mRole.AddItemNum(Msg::ELoot, 300010, 2);
    EXPECT_EQ(feathers->nums(), 7);

    // Taking the full 7 removes the row from the record instead of leaving one with a count of 0.
    mRole.SubItemNum(Msg::ELoot, 300010, 7);
    EXPECT_FALSE(mRole.GetItem(Msg::ELoot, 300010));
    // Another row and a new record follow so that the memory of the removed row could be reused if
    // the held pointer did not keep it alive.
    mRole.AddItemNum(Msg::ELoot, 300020, 1);
    Hold("");
    EXPECT_EQ(feathers->static_id(), 300010);
}

TEST_F(RecordTest, ChangesPostTheirNotificationsInOrder) {
    using Id = NotificationMsg;
    EXPECT_THAT(PostsDuring([&] { mRole.SetItemNum(Msg::EGold, 0, 0); }), ElementsAre());
    EXPECT_THAT(PostsDuring([&] { mRole.AddItemNum(Msg::EGold, 0, 3); }), ElementsAre(Id::GOLD));

    // Experience that reaches rank 3 raises the level first, and LEVEL is posted before EXP.
    EXPECT_THAT(PostsDuring([&] { mRole.AddItemNum(Msg::EExp, 0, Support::ExpOfRank(3)); }),
                ElementsAre(Id::LEVEL, Id::EXP));
    EXPECT_EQ(mRole.GetItemNum(Msg::ELevel), 3);
    EXPECT_EQ(mRole.GetEnergy(Msg::EPVE_Energy)->max(), 31);
    // Levels can also be added directly: 3 and 2 make 5, where the stamina limit is 35 instead of
    // 31. Here Energy is posted before LEVEL.
    EXPECT_THAT(PostsDuring([&] { mRole.AddItemNum(Msg::ELevel, 0, 2); }), ElementsAre(Id::Energy, Id::LEVEL));
    EXPECT_EQ(mRole.GetEnergy(Msg::EPVE_Energy)->max(), 35);

    mRole.AddItemNum(Msg::EChest, 0, 1);
    mRole.AddItemNum(Msg::EHero, 7, 1);
    EXPECT_THAT(mLog.Take(), ElementsAre("Unrecognize itemtype Echest", "item is null Ehero 7"));
}

TEST_F(RecordTest, StaminaHasAFloorAndNoCeiling) {
    // The record starts with 4 stamina. Taking 10 stops at 0, so adding 70 gives 70; without the
    // floor it would be 64. The limit of 31 does not cut the sum.
    mRole.SubItemNum(Msg::EPVE_Energy, 0, 10);
    mRole.AddItemNum(Msg::EPVE_Energy, 0, 70);
    EXPECT_THAT(mRole.GetPveEnergyAddTimeFullStr(), testing::StartsWith("Stamina: 70 / 31\nMore stamina in 1"));
    // The base record sets the next refill at 90, so one second more takes the clock past it.
    // Above the limit no new countdown starts and no point is added.
    mDriver.Wait(91);
    EXPECT_EQ(mRole.GetPveEnergyAddTimeFullStr(), "Stamina: 70 / 31\n");
}

TEST_F(RecordTest, SortedListsHideOrPromoteTheGuidesFeedingHero) {
    AddHero(1, 1011, 9);
    AddHero(2, 1155, 5);
    AddHero(3, XGameConfig::KHeroStaticID_ForLevelup, 7);
    EXPECT_THAT(SortedHeroIds(TSortType::Level, TSortOrder::EAsc), ElementsAre(2, 1));
    EXPECT_THAT(SortedHeroIds(TSortType::Rarity, TSortOrder::EDesc), ElementsAre(2, 1));
    // Asked for, the guide's hero comes first although its level 7 is below 9. Once the upgrade
    // step is done it is sorted like the others: 9, 7, 5.
    EXPECT_THAT(SortedHeroIds(TSortType::Level, TSortOrder::EDesc, true), ElementsAre(3, 1, 2));
    mRole.SetGuideBitDone(Msg::EGuild_Upgrade);
    EXPECT_THAT(SortedHeroIds(TSortType::Level, TSortOrder::EDesc, true), ElementsAre(1, 3, 2));

    // Each sort takes the stats anew.
    AddHero(4, 1155, 1);
    EXPECT_EQ(SortedHeroIds(TSortType::Power, TSortOrder::EDesc).front(), 2);
    // The level is changed on the row itself, with no call to the role, so an order kept from the
    // sort before would still put hero 2 first.
    mRole.GetItem(Msg::EHero, 4)->set_powerup_level(40);
    EXPECT_EQ(SortedHeroIds(TSortType::Power, TSortOrder::EDesc).front(), 4);
}

TEST_F(RecordTest, AViewedPlayerIsReadInPlaceOfTheOwnRecord) {
    const RoleInfoPtr veteran = CopyOf(Support::VeteranRecord());
    const Msg::Formation& team = veteran->extend_info().formations(0);
    const General::TeamSums sums = General::GetElementDamagePwrHp(veteran, team);
    EXPECT_GT(sums.mPwr, 0);
    EXPECT_EQ(General::GetLineUpRelicsIndex(team.gear_ids(2), veteran), 2);
    // Passing the veteran's record to a helper leaves the own record in place, which still has no
    // gold. Only with the view below do calls without a record read the veteran's.
    EXPECT_EQ(mRole.GetItemNum(Msg::EGold), 0);

    const ViewedPlayer view(veteran);
    EXPECT_EQ(General::GetElementDamagePwrHp().mAttacks, sums.mAttacks);
    EXPECT_EQ(mRole.GetItemNum(Msg::EGold), veteran->gold());
}

TEST_F(RecordTest, TheNextStageFollowsTheLastOneFirstWon) {
    // The empty first entry puts campaign 1 at index 1 of the list.
    Hold("campaign_info { campaignDatas {} campaignDatas { id: 1 } }");
    const std::pair<int32_t, LevelInfo> steps[] = {
        {101001, {1, 2, 101002}}, {101009, {2, 1, 102001}}, {101001, {2, 1, 102001}}, {103009, {3, 9, 103009}}};
    EXPECT_EQ(mRole.GetNextLevelInfo(1), (LevelInfo{1, 1, 101001}));
    // The steps build on each other. Winning 101001 again after 101009 does not move the next
    // stage back from 102001, and 103009 has no successor, so it stays the next stage itself.
    for (const auto& [won, next] : steps) {
        mRole.SetBattleStar(won, 2);
        EXPECT_EQ(mRole.GetNextLevelInfo(1), next) << won;
    }
    // A worse result does not lower the stars: 101001 keeps 2, and with 3 for 101009 the section
    // has 5. The 2 of 103009 bring the campaign to 7.
    mRole.SetBattleStar(101001, 1);
    mRole.SetBattleStar(101009, 3);
    EXPECT_EQ(mRole.GetHaveStarOfSection(1, 1), 5);
    EXPECT_EQ(mRole.GetBattleStarAll(1), 7);
    EXPECT_EQ(XRole::GetSectionMaxLevel(1, 7), 9);
}

TEST_F(RecordTest, OneRelicActivityIsListedTheOpenOneOrElseTheNext) {
    Config::campaign campaigns;
    const char* rows[] = {"campaign_id: 1 campaign_type: 3 sort_val: 2", "campaign_id: 2 campaign_type: 3 sort_val: 3",
                          "campaign_id: 3 campaign_type: 5 sort_val: 1", "campaign_id: 4 campaign_type: 100",
                          "campaign_id: 5 campaign_type: 5 show_level: 2"};
    for (const char* row : rows) *campaigns.add_records() = Support::Make<Config::campaign::Record>(row);
    ASSERT_TRUE(CfgMgr::SaveTable("campaign", campaigns.SerializeAsString()));

    // Campaigns 1 and 2 share type 3, so one of them is listed: the open one, or with none open
    // the earlier one, 300 before 500. Campaign 3 is of another type and is listed beside it.
    // Being closed for good, type 100 or a level above the record's 1 keeps a campaign out, an
    // unknown id is passed over and a repeated one is listed once.
    const std::pair<const char*, std::vector<int32_t>> cases[] = {
        {"datas { Campaign_id: 2 status: EAS_Opening } datas { Campaign_id: 1 status: EAS_Opening }", {2}},
        {"datas { Campaign_id: 1 NextTime: 1 } datas { Campaign_id: 2 NextTime: 9 status: EAS_Opening }", {2}},
        {"datas { Campaign_id: 1 NextTime: 500 } datas { Campaign_id: 2 NextTime: 300 } datas { Campaign_id: 3 }",
         {3, 2}},
        {"datas { Campaign_id: 3 IsCloseForever: true } datas { Campaign_id: 4 } datas { Campaign_id: 5 }", {}},
        {"datas { Campaign_id: 66 } datas { Campaign_id: 3 } datas { Campaign_id: 3 }", {3}},
    };
    for (const auto& [activities, listed] : cases) {
        Hold(fmt::format("battle_activities {{ {} }}", activities));
        EXPECT_EQ(mRole.GetShowCampainIds(), listed) << activities;
    }
}

TEST_F(RecordTest, AnEmptyRecordReadsAsEmptyAndGainsNoParts) {
    mRole.SetRoleInfo({});
    EXPECT_EQ(mRole.GetBattleInfo()->teamCardNums, 0);
    EXPECT_EQ(General::GetElementDamagePwrHp().mPwr, 0);
    EXPECT_EQ(General::ExtractMothedGetFormationArr(Msg::EHero), FormationIds(6, std::vector<int32_t>(5)));
    EXPECT_EQ(mRole.GetPveEnergyAddTimeFullStr(), "Stamina: 0 / 0\n");
    EXPECT_EQ(mRole.GetPassedLevelInfo(79), LevelInfo{});
    EXPECT_FALSE(mRole.GetClanMember(0));

    mRole.AddItemNum(Msg::ELoot, 300010, 1);
    mRole.AddItemNum(Msg::EGearEnergy, 0, 1);
    mRole.SetBattleStar(XGameConfig::KNewbieBattleID, 3);
    mRole.InsertOrUpdateChestItem({});
    mRole.AddGoodBuyStockNums(1, 1);
    // Even an empty part that is present takes up bytes when serialised, so a size of 0 shows that
    // none of the five calls above has created one.
    EXPECT_EQ(mRole.RoleInfo()->ByteSizeLong(), 0u);
}

TEST_F(RecordTest, PlacingAHeroMovesItWithinTheCurrentTeamOnly) {
    Hold("extend_info { formations { hero_ids: [7, 0, 0, 0, 0] } formations { hero_ids: [7, 3, 0, 5, -1] } }");
    XRole::sCurFormationIndex = 1;
    // Hero 7 goes to slot 2 of team 1, so its old slot 0 there is emptied, and the -1 comes back
    // as 0. Team 0 keeps its own hero 7.
    const FormationIds teams = General::ExtractMothedGetFormationArr(Msg::EHero, 2, 7);
    EXPECT_THAT(teams[0], ElementsAre(7, 0, 0, 0, 0));
    EXPECT_THAT(teams[1], ElementsAre(0, 3, 7, 5, 0));

    // Of these only one is owned.
    AddHero(3, 1011, 1);
    EXPECT_EQ(mRole.GetBattleInfo()->teamCardNums, 1);
}

TEST_F(RecordTest, ASupportersCoolDownIsItsLastEntry) {
    const auto list = Support::Make<Msg::SupportedIDList>(R"(
        supporters { roleId: 5 nextSupportTime: 300 } supporters { roleId: 8 nextSupportTime: 100 }
        supporters { roleId: 5 nextSupportTime: 200 })");
    mRole.mSupportedItemArry.assign(list.supporters().begin(), list.supporters().end());
    // The entry that stands last in the list decides, not the latest time: 200 comes after 300 and
    // wins.
    EXPECT_EQ(mRole.NextSupportTime(5), 200);
    EXPECT_EQ(mRole.NextSupportTime(8), 100);
    EXPECT_EQ(mRole.NextSupportTime(9), std::nullopt);
}

TEST_F(RecordTest, EvolvingNeedsTheGoldAndEveryCatalyst) {
    AddHero(1, 1011, 10);
    const ItemPtr hero = mRole.GetItem(Msg::EHero, 1);
    const ItemRow recipe = XRole::_GetStaticItem(1011);
    for (int i = 0; i < recipe->material_ids_size(); ++i) {
        mRole.AddItemNum(Msg::ECatalyst, recipe->material_ids(i), recipe->material_nums(i));
    }
    // The catalysts are complete at this point, so it is the missing gold alone that prevents
    // evolving.
    EXPECT_FALSE(General::IsPossibleEvolve(*hero));
    mRole.SetItemNum(Msg::EGold, 0, 2500);
    EXPECT_TRUE(General::IsPossibleEvolve(*hero));
    mRole.SubItemNum(Msg::ECatalyst, recipe->material_ids(0), 1);
    EXPECT_FALSE(General::IsPossibleEvolve(*hero));
}

TEST_F(RecordTest, ARelicsCornerIconFollowsItsFirstCondition) {
    // Hero type goes before race, and race before element. A race without a picture, such as 5,
    // gives an empty name and does not fall back to the element.
    const std::pair<const char*, General::AtlasSprite> cases[] = {
        {"cond_tag_herotype: 2 cond_tag_herorace: 1 element_type: 3", {"SpriteAtlas/BattleUI", "heroType_Balanced"}},
        {"cond_tag_herorace: 2", {"SpriteAtlas/GearIcon", "heroRace_Robot"}},
        {"cond_tag_herorace: 5 element_type: 1", {"SpriteAtlas/BattleUI", ""}},
        {"element_type: 4", {"SpriteAtlas/BattleUI", "type_4_0"}},
        {"", {"SpriteAtlas/GearIcon", ""}},
    };
    for (const auto& [row, icon] : cases) {
        EXPECT_EQ(General::GetGearLeftSprite(Support::Make<Config::item::Record>(row)), icon) << row;
    }
}

TEST_F(RecordTest, EveryFamilyOfPicturesHasADefault) {
    using namespace General;
    for (const auto load : {GetHeroCard, GetHeroHead, GetRelics, GetCatalysts, GetLoot, GetHeroSKillIcon}) {
        const SpritePtr sprite = load("nothing");
        ASSERT_TRUE(sprite);
        EXPECT_THAT(sprite->Name(), testing::StartsWith("default_"));
    }
}

TEST_F(RecordTest, AMaterialListsTheStagesThatDropItInTableOrder) {
    // Row 9 drops the material twice but is listed once. It stays ahead of row 3, because the
    // order is that of the table and not of the ids.
    const auto battles = Support::Make<Config::battle>(R"(
        records { id: 9 speloot_type: [2, 2] speloot_id: [200010, 200010] }
        records { id: 5 }
        records { id: 3 speloot_type: [2] speloot_id: [200010] })");
    ASSERT_TRUE(CfgMgr::SaveTable("battle", battles.SerializeAsString()));
    const std::vector<BattleRow> sources = XLootMgr::Instance().GetLootBattleSource(200010);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0]->id(), 9);
    EXPECT_EQ(sources[1]->id(), 3);
    EXPECT_THAT(XLootMgr::Instance().GetLootBattleSource(200011), ElementsAre());
}

}  // namespace
