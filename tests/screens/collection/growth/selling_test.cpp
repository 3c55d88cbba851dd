/*
 * Plays through selling cards from a hero's or relic's window and compares the screen with the
 * player's record afterwards. StartWith deals the cards and fills mIds in the same order, so
 * mIds[n] is the n-th card dealt. Two tests then log in again to see that client and server still
 * agree, and two others tamper with the server's answer through the proxy, which has to be set up
 * before the sale is sent.
 */
#include "data/x_consts.h"
#include "screens/collection/growth/growth_fixture.h"

namespace {

class SellingTest : public GrowthTest {
protected:
    static constexpr const char* KHeroes = "XItemLine_SellHeros";
    static constexpr const char* KRelics = "XItemLine_SellRelics";

    void Confirm() {
        // Send follows at once, so the button has to be ready first.
        UntilReady("XSellConfirm/mBtnSell");
        Send("XSellConfirm/mBtnSell");
    }
};

TEST_F(SellingTest, SeveralHeroesGoForGoldAndDust) {
    StartWith({{1014}, {KRedHero, 5}, {1011, 2}, {KBlueHero, 1, true}, {99993}});
    OpenHero(mIds[1]);
    Click("mBtnSell");
    UntilReady("XSellHeroes/back");
    EXPECT_EQ(IdsOn(KHeroes), (std::vector{mIds[0], mIds[1], mIds[2]})) << "none of a team, none without a price";
    EXPECT_EQ(TextOf("mSellMonenyGold"), " 1000 ");
    EXPECT_FALSE(Sees("mSellMonenyDust"));

    // The hero whose window led here starts out selected, so its tap takes it off again. The
    // selection goes {1}, {1,0}, {1,0,2}, {0,2}, which is why mIds[2] ends up showing 2 and not 3.
    for (const int32_t id : {mIds[0], mIds[2], mIds[1]}) TapCard(KHeroes, id);
    EXPECT_EQ(CardOn(KHeroes, mIds[2]).mSelectedNum->ShownText(), "2");
    Click("XSellHeroes/mBtnSell");
    Until("Are you sure you want to sell these 2 Hero ? You will receive:");
    EXPECT_EQ(TextOf("XSellConfirm/gold/amount"), "*200");
    EXPECT_EQ(TextOf("XSellConfirm/dust/amount"), "*25");
    Click("CANCEL");

    // Cancelling must keep the selection, since the same two heroes are sold now without another
    // tap.
    Click("XSellHeroes/mBtnSell");
    Confirm();
    UntilReady("mBtnEditHeroes");
    EXPECT_EQ(IdsOn("XItemLine_Teams").size(), 3);
    EXPECT_EQ(Gold(), KGold + 200);
    EXPECT_EQ(Owned(Msg::ELoot, XConsts::DustMoneyId), 25);
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(SellingTest, AnEquippedRelicIsNotSoldAlongUnseen) {
    StartWith({{KSword, 1, true}, {2013}});
    OpenRelic(mIds[0]);
    Click("mBtnSell");
    UntilReady("XSellRelics/back");
    // The equipped relic that led here is not selected, so there is nothing to sell and no
    // question may open.
    Send("XSellRelics/mBtnSell");
    EXPECT_FALSE(Sees("XSellConfirm"));

    TapCard(KRelics, mIds[1]);
    Click("XSellRelics/mBtnSell");
    Until("XSellConfirm/SELL RELICS");
    EXPECT_FALSE(Sees("XSellConfirm/gold"));
    Confirm();
    EXPECT_EQ(IdsOn("XItemLine_Relics"), std::vector{mIds[0]});
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(SellingTest, AHeroWhoseSaleWasNeverAnsweredLeavesTheListAfterTheNextLogin) {
    StartWith({{KRedHero}, {KBlueHero}});
    Click("XMenu/PLAY");
    Proxy().CutAt(Msg::TheSellItemsA);
    Role().ReqSellItems(Msg::EHero, std::vector{mIds[0]});
    // The hero leaves the client's record although the answer was cut off.
    Until([&] { return !Role().GetItem(Msg::EHero, mIds[0]); });
    UntilIdle();

    Click("XMenu/CARDS");
    UntilReady("mBtnEditHeroes");
    EXPECT_EQ(IdsOn("XItemLine_Teams"), std::vector{mIds[1]});
}

TEST_F(SellingTest, ARefusedSaleLeavesTheQuestionOpen) {
    StartWith({{KRedHero}});
    OpenHero(mIds[0]);
    Click("mBtnSell");
    Click("XSellHeroes/mBtnSell");
    // The rewrite must be in place before Confirm sends the request.
    Proxy().Rewrite<Msg::SellItemsA>([](auto& answer) { answer.set_err(-1); });
    Confirm();
    EXPECT_TRUE(Sees("XSellConfirm") && Role().GetItem(Msg::EHero, mIds[0]));
}

}  // namespace
