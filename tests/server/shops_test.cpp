/*
 * Buys and claims things from a server in memory and checks both the answer and the stored record.
 * Do insists on an answer without an error, while Refused insists on a given reason and an
 * unchanged record, so a refusal in the middle of a test also proves that it charged nothing. Time
 * stands still unless a test sets mNow, which the server reads as its clock; that is how packs and
 * stores reach their end here. Steps within a test build on each other, since balances and tiers
 * carry over.
 */
#include "server/server_fixture.h"

namespace Server {
namespace {

using ServerShops = ServerTest;

Msg::OpenChestR Chest(int32_t id) {
    return Text<Msg::OpenChestR>("id: {}", id);
}

TEST_F(ServerShops, TheLeaderIsGivenOnceAndOnlyThroughTheGuide) {
    Player& player = Connect("phone");
    const Msg::RoleInfo before = player.Record();
    player.Refused<Msg::OpenChestA>(TRefusal::ENotOnOffer, Chest(99001));
    player.Refused<Msg::ChooseGiftLeaderA>(TRefusal::EBadRequest, Text<Msg::ChooseGiftLeaderR>("leaderIndex: 3"));

    const auto answer = player.Do<Msg::ChooseGiftLeaderA>(Text<Msg::ChooseGiftLeaderR>("leaderIndex: 1"));
    ASSERT_EQ(answer.item_ary_size(), 1);
    EXPECT_EQ(answer.item_ary(0).static_id(), 1132);
    // The whole record is compared, so the gift may change the guide bits and add the answered
    // hero but touch nothing else.
    Msg::RoleInfo expected = before;
    expected.set_guidebits(Msg::EGuide_ChooseHero);
    *expected.mutable_extend_info()->mutable_items_ary(Msg::EHero)->add_item_ary() = answer.item_ary(0);
    EXPECT_THAT(player.Record(), IsMessage(expected));
    // A second choice is refused for having been made already, even though this request names no
    // leader at all.
    player.Refused<Msg::ChooseGiftLeaderA>(TRefusal::ELeaderAlreadyChosen, Msg::ChooseGiftLeaderR());
}

TEST_F(ServerShops, ABasePackChargesOnceAndGivesWhatItLists) {
    const int32_t price = BuiltInTables().Find<Config::chest>(101)->consume_num();
    // One gem above the price pays for a single pack and leaves 1, so the balance shows a second
    // charge at once and the last purchase below has to fail.
    Player& player = Install(Text<Msg::RoleInfo>("gem: {}", price + 1));
    player.Refused<Msg::OpenChestA>(TRefusal::ERankTooLow, Chest(301));

    const auto answer = player.Do<Msg::OpenChestA>(Chest(101));
    const Msg::RoleInfo record = player.Record();
    EXPECT_EQ(answer.id(), 101);
    EXPECT_EQ(record.gem(), 1);
    EXPECT_THAT(answer.chestitem(), IsMessage(Text<Msg::ChestItem>("groupId: 1 tier: 1 buyNums: 1")));
    ASSERT_FALSE(ItemsOf(record, Msg::EHero).empty());
    for (const Msg::Item& item : answer.items()) {
        // The balance of 1 checked above speaks for the price alone only if the pack holds no gems
        // itself.
        EXPECT_NE(item.type(), Msg::EGem);
        if (item.type() == Msg::EHero) {
            EXPECT_THAT(ItemOf(record, Msg::EHero, item.id()), IsMessage(item));
        }
    }
    // Refused hands the answer back, so the exact error code can be checked on top of the reason.
    EXPECT_EQ(player.Refused<Msg::OpenChestA>(TRefusal::ENotEnoughGems, Chest(101)).err(), Msg::ErrGemUnenough);
}

TEST_F(ServerShops, ATimedPackClimbsItsTiersAndStartsAgainWhenItEnds) {
    Player& player = Veteran();
    player.Refused<Msg::OpenChestA>(TRefusal::ENotOnOffer, Chest(402));
    // The answer already describes the next step: buying 401 reports tier 2, and only then can 402
    // be bought. After 403 the tier stays at 3, as there is nothing further to climb to.
    EXPECT_EQ(player.Do<Msg::OpenChestA>(Chest(401)).chestitem().tier(), 2);
    player.Refused<Msg::OpenChestA>(TRefusal::ENotOnOffer, Chest(401));
    player.Do<Msg::OpenChestA>(Chest(402));
    const Msg::ChestItem last = player.Do<Msg::OpenChestA>(Chest(403)).chestitem();
    EXPECT_EQ(last.tier(), 3);

    // The clock is set to the end time itself, so the pack must count as ended at that very second
    // and not one later.
    mNow = last.endtime();
    const Msg::ChestItem renewed = player.TakePushes().Last<Msg::EventChestChangeNotify>().items(0);
    EXPECT_EQ(renewed.tier(), 1);
    EXPECT_GT(renewed.endtime(), mNow);
    player.Do<Msg::OpenChestA>(Chest(401));
}

TEST_F(ServerShops, AGoodSellsOutUntilItsStoreIsStockedAnew) {
    const EventGoodRow good = BuiltInTables().Find<Config::event_goods>(807);
    ASSERT_EQ(good->stock_num(), 1);
    const auto buy = Text<Msg::BuyEventGoodR>("goodId: 807 nums: 1");
    Connect("poor").Refused<Msg::BuyEventGoodA>(TRefusal::ENotEnoughItems, buy);

    Player& player = Veteran();
    // The same message is sent before and after the clock moves, so the passing of time is the
    // only reason for the two answers to differ.
    const auto refresh =
        Text<Msg::RefreshEventShopR>("shop_id: 8 lastTimeOfLimitGoodChanged: {}",
                                     player.Record().extend_info().goodbuydatas().lasttimeoflimitgoodchanged());
    player.Refused<Msg::BuyEventGoodA>(TRefusal::EBadRequest, Text<Msg::BuyEventGoodR>("goodId: 801 nums: -5"));
    EXPECT_EQ(player.Do<Msg::BuyEventGoodA>(buy).awarditems(0).awardid(), good->item_id());
    // What is left of 600 shows that the good was paid for once and that the refused request for
    // -5 took nothing.
    EXPECT_EQ(ItemOf(player.Record(), Msg::ELoot, 300020).nums(), 600 - good->consume_num());
    EXPECT_EQ(ItemOf(player.Record(), Msg::ECatalyst, good->item_id()).nums(), 41);
    player.Refused<Msg::BuyEventGoodA>(TRefusal::ESoldOut, buy);

    const auto today = player.Do<Msg::RefreshEventShopA>(refresh);
    EXPECT_EQ(today.refreshedflag(), 0);
    mNow = today.endtime();
    const auto tomorrow = player.Do<Msg::RefreshEventShopA>(refresh);
    EXPECT_EQ(tomorrow.refreshedflag(), 1);
    EXPECT_GT(tomorrow.endtime(), mNow);
    // The purchase data must be present and empty: a client could not tell a missing field from a
    // store that has nothing to report.
    EXPECT_TRUE(tomorrow.has_datas() && tomorrow.datas().datas().empty());
    player.Do<Msg::BuyEventGoodA>(buy);
}

TEST_F(ServerShops, GemPurchasesAnswerWithTheBalance) {
    const auto offer = BuiltInTables().Find<Config::pve_energy>(2);
    // The 57 gems left after the stamina pay 50 for the larger card pack, and the 7 that remain
    // are too few for another.
    Player& player = Install(Text<Msg::RoleInfo>("gem: {} cardPackSize: 60", offer->price() + 57));
    const auto stamina = player.Do<Msg::BuyPveEnergyA>(Text<Msg::BuyPveEnergyR>("id: 2"));
    EXPECT_EQ(stamina.gem(), 57);
    EXPECT_EQ(stamina.energy().cur(), 31 + offer->total());

    const auto expected = Text<Msg::AddCardPackSizeA>("newCardPackSize: 70 gem: 7");
    EXPECT_THAT(player.Do<Msg::AddCardPackSizeA>(Msg::AddCardPackSizeR()), IsMessage(expected));
    // A refusal still carries the current size and balance, not blank fields.
    const auto refusal = player.Refused<Msg::AddCardPackSizeA>(TRefusal::ENotEnoughGems, Msg::AddCardPackSizeR());
    EXPECT_EQ(refusal.newcardpacksize(), 70);
    EXPECT_EQ(refusal.gem(), 7);
}

TEST_F(ServerShops, OnlyTheFirstRenameIsFree) {
    // The first name leaves all 60 gems, the second costs 50 and leaves 10, and the third cannot
    // be paid.
    Player& player = Install(Text<Msg::RoleInfo>("gem: 60"));
    const auto rename = [](std::string_view name) { return Text<Msg::RoleRenameR>("newName: '{}'", name); };
    player.Refused<Msg::RoleRenameA>(TRefusal::ETextEmpty, rename("  "));
    // The text form reads the backslash and n as an escape, so the name that arrives holds a real
    // line break.
    player.Refused<Msg::RoleRenameA>(TRefusal::ETextInvalid, rename("a\\nb"));
    player.Refused<Msg::RoleRenameA>(TRefusal::ETextTooLong, rename(std::string(21, 'a')));
    // Neither a leading blank nor different capitals get a name past the check for taken ones.
    player.Refused<Msg::RoleRenameA>(TRefusal::ENameTaken, rename(" pIP"));

    // Each of these characters takes three bytes in UTF-8, so acceptance shows that the limit
    // counts characters, not bytes.
    const std::string twenty = "星星星星星星星星星星星星星星星星星星星星";
    EXPECT_THAT(player.Do<Msg::RoleRenameA>(rename(twenty)),
                IsMessage(Text<Msg::RoleRenameA>("newName: '{}' renameTimes: 1 curGem: 60", twenty)));
    // The escaped quote arrives as a plain one, and a name that looks like the end of an SQL
    // statement is stored as ordinary text.
    EXPECT_EQ(player.Do<Msg::RoleRenameA>(rename("x\\'); --")).curgem(), 10);
    player.Refused<Msg::RoleRenameA>(TRefusal::ENotEnoughGems, rename("Third"));
}

}  // namespace
}  // namespace Server
