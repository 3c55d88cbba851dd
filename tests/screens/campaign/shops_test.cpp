/*
 * Buys in the dust store and the stamina window until the money runs out, then compares the
 * windows, the role and the messages sent. The starting amounts are set in the record before the
 * game starts, and a new login at the end has to bring the same state.
 */
#include "data/x_consts.h"
#include "screens/campaign/campaign_fixture.h"

namespace {

using ShopsTest = CampaignTest;

TEST_F(ShopsTest, TheDustStoreSellsWhileTheDustLasts) {
    StartVeteran([](Msg::RoleInfo& record) {
        for (Msg::Item& loot : *record.mutable_extend_info()->mutable_items_ary(Msg::ELoot)->mutable_item_ary()) {
            // Enough for one purchase but not for two: the price is 10, so 15 leaves 5.
            if (loot.id() == XConsts::DustMoneyId) loot.set_nums(15);
        }
    });
    Click("VISIT");
    Until("NEW OFFERS IN: 11 hours");
    EXPECT_TRUE(Sees("Unlimited"));

    const int32_t crystal = CfgMgr::GetRecordById<Config::event_goods>(801)->item_id();
    const int32_t owned = Role().GetItem(Msg::ECatalyst, crystal)->nums();
    Click("XEventStore/price#1");
    Until("Purchase complete");
    Click("XEventStore/price#1");
    Until("You don't have enough of what this costs.");
    // The second purchase is sent as well, so it is the answer that refuses it. The role must
    // change by one crystal only.
    EXPECT_EQ(Proxy().Seen().All<Msg::BuyEventGoodR>().size(), 2);
    EXPECT_EQ(Role().GetItem(Msg::ECatalyst, crystal)->nums(), owned + 1);
    EXPECT_EQ(TextOf("XEventStore/balance"), "5");

    Click("XEventStore/back");
    EXPECT_EQ(TextOf("mDustStore/balance"), "5");
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(ShopsTest, TheDustStoreOpensFromRankSevenAndOnlyOnTheServersWord) {
    StartVeteran([](Msg::RoleInfo& record) { SetRank(record, 6); });
    EXPECT_FALSE(Sees("Stardust Store"));
    ChangeRecord([](Msg::RoleInfo& record) { SetRank(record, 7); });
    Restart();
    UntilInGame();

    Proxy().Rewrite<Msg::RefreshEventShopA>([](auto& answer) {
        answer.set_err(-1);
        answer.set_errstr("ERR_SOLD_OUT");
    });
    Click("Stardust Store");
    Until("Sold out.");
    EXPECT_FALSE(Sees("XEventStore"));
}

TEST_F(ShopsTest, StaminaIsSoldWhileTheGemsLastAndTheWindowFollows) {
    StartVeteran([](Msg::RoleInfo& record) { record.set_gem(50); });
    Click("mOpenStanminaUIFormBtn");
    Until("Stamina: 52 / 52*");
    EXPECT_TRUE(Sees("30 Stamina + 5 Bonus Stamina"));

    // Stamina may go over its limit: 52 and the 30 + 5 of this offer make 87 of 52. The gems fall
    // from 50 to 10, too few for the first offer.
    Click("mBuyBtn#2");
    Until("Stamina: 87 / 52*");
    Click("mBuyBtn#1");
    Until("Not enough gems.");
    Wait(1);
    EXPECT_TRUE(Sees("XNavigator/87*52"));
    EXPECT_EQ(TextOf("XNavigator/gems"), "10");

    Tap(Vec2(540, 1600));
    EXPECT_FALSE(Sees("GetStanminaUIForm"));
    Click("mOpenStanminaUIFormBtn");
    EXPECT_EQ(Count("GetStanminaItem"), 3);
    EXPECT_EQ(DifferencesAfterRelogin(), "");
    EXPECT_EQ(Role().GetEnergy(Msg::EPVE_Energy)->cur(), 87);
}

}  // namespace
