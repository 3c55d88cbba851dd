/*
 * Plays the windows in which heroes and relics gain levels by consuming other cards and stacks. A
 * tap on a food card adds an entry to the choice, from which the cost, the preview and the button
 * follow. The tests compare the preview with the grown card, count the requests that were sent and
 * look at which cards are gone. They also cover the guided first power-up, a refused request and a
 * second window that uses the same choice.
 */
#include "data/x_consts.h"
#include "data/x_game_config.h"
#include "screens/collection/growth/growth_fixture.h"
#include "screens/collection/power_up/xpower_up_hero.h"
#include "screens/collection/relic_details/xrelic_details.h"
#include "screens/main/menu/xmenu.h"
#include "ui/ui.h"

namespace {

class PowerUpTest : public GrowthTest {
protected:
    // These names serve both as the holder in IdsOn and TapCard and as the first part of a query.
    static constexpr const char* KFood = "XItemLine_PowerUp";
    static constexpr const char* KRelicFood = "XItemLine_PowerUpRelics";
    static constexpr const char* KButton = "XPowerUpHero/mBtnPowerUp";

    // Leaves the hero's details open below, so a finished power-up returns there.
    void OpenPowerUp(int32_t heroId) {
        OpenHero(heroId);
        Click("mBtnPowerUp");
        UntilReady("XPowerUpHero/back");
    }

    // Returns a copy of the ids in the order of the taps. A stack appears once for each unit
    // chosen from it.
    static std::vector<int32_t> Chosen() { return XPowerUpHero::sXPowerUpHero->mListSelectId; }
    size_t SentCount() { return Proxy().Seen().All<Msg::UpgradeItemR>().size(); }
};

TEST_F(PowerUpTest, TheGuideLeadsThroughAFreePowerUpWithItsOwnHero) {
    const auto beforeTheStep = [](Msg::RoleInfo& record) {
        // Clearing the bit makes this step of the guide due again. With no gold at all, the
        // power-up can go through only if it is free.
        record.set_guidebits(record.guidebits() & ~Msg::EGuild_Upgrade);
        record.set_gold(0);
    };
    StartWith({{KRedHero}, {1031}, {XGameConfig::KHeroStaticID_ForLevelup}}, {{KRedVial, 2}}, beforeTheStep);
    OpenHero(mIds[0]);
    Until("mBtnPowerUp/NewbieRect");
    Click("mBtnPowerUp");
    UntilReady("XPowerUpHero/back");
    ASSERT_EQ(IdsOn(KFood), (std::vector{KRedVial, mIds[2], mIds[1]}));
    EXPECT_TRUE(CardOn(KFood, mIds[2]).mPrompt->GetInChildren<NewbieRect>());
    // Kept for the end of the test, where the list must have moved once the guide's arrow needs no
    // room.
    const float guidedLine = Sight(KFood, KRedVial).point.y;

    // While the guide points at its own hero, taps on other food must add nothing.
    TapCard(KFood, KRedVial);
    TapCard(KFood, mIds[1]);
    EXPECT_TRUE(Chosen().empty());

    TapCard(KFood, mIds[2]);
    // Gives the highlight one frame to move from the card to the button.
    Frame();
    EXPECT_EQ(TextOf("mCost"), " 0");
    EXPECT_FALSE(Sees(std::string(KFood) + "/NewbieRect"));
    EXPECT_TRUE(Sees("XPowerUpHero/NewbieRect")) << "the highlight has moved to the button";

    Send(KButton);
    // The record already holds the final level here, whereas the label is still on its way to it;
    // hence the wait below.
    const std::string reached = "LV " + std::to_string(Role().GetItem(Msg::EHero, mIds[0])->powerup_level()) + " / 15";
    EXPECT_NE(TextOf("XheroDetailsPackage/mHeroLv"), reached) << "the level is counted up";
    Until([&] { return TextOf("XheroDetailsPackage/mHeroLv") == reached; });
    EXPECT_FALSE(XMenu::sXMenu->mIsNeedUpgrade);
    EXPECT_FALSE(Sees("NewbieRect"));

    Click("mBtnPowerUp");
    UntilReady("XPowerUpHero/back");
    EXPECT_LT(Sight(KFood, IdsOn(KFood).front()).point.y, guidedLine - 100) << "the room for the arrow has gone";
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(PowerUpTest, APaidPowerUpEndsWhereItsPreviewSaid) {
    StartWith({{1014, 3}, {1011}, {1031}}, {{KRedVial, 5}, {KRedFlask, 1}, {300130, 4}});
    OpenPowerUp(mIds[0]);
    // The 300130 stack is in the record and yet not offered.
    ASSERT_EQ(IdsOn(KFood), (std::vector{KRedFlask, KRedVial, mIds[1], mIds[2]})) << "no other element's items";

    for (const int32_t id : {KRedFlask, KRedVial, KRedVial}) TapCard(KFood, id);
    EXPECT_EQ(TextOf("mExp"), "+500EXP");
    EXPECT_EQ(TextOf("mCost"), " 630");
    // This card, unlike the stacks before it, brings the bonus line.
    TapCard(KFood, mIds[1]);
    EXPECT_TRUE(Sees("+*EXP+* AFFINITY BONUS!"));

    // Read after the last choice and before the request, for the comparison with the gold that is
    // left. The blank before the number does no harm, as stoi skips it.
    const int32_t cost = std::stoi(TextOf("mCost"));
    std::vector<std::string> preview;
    // The order of these labels must match that of the grown card's texts below, because the two
    // lists are compared place by place.
    for (const std::string label : {"mHeroLv2", "mHeroAck", "mHeroRecovery", "mHeroHealth"}) {
        preview.push_back(TextOf("mXItemRight/" + label));
    }
    // Makes sure that the preview really promises a new level; otherwise the comparison below
    // would prove little.
    EXPECT_NE(preview.front(), TextOf("mXItemLeft/mHeroLv2"));

    Send(KButton);
    Wait(15);
    EXPECT_EQ(TextOf("XheroDetailsPackage/mHeroLv"), preview.front());
    Click("mBtnBack");
    const XItem& grown = CardOn("XItemLine_Teams", mIds[0]);
    EXPECT_EQ(preview, (std::vector{grown.mHeroLv2->ShownText(), grown.mHeroAck->ShownText(),
                                    grown.mHeroRecovery->ShownText(), grown.mHeroHealth->ShownText()}));
    EXPECT_EQ(Gold(), KGold - cost);
    // Two of the five vials were chosen.
    EXPECT_EQ(Owned(Msg::ELoot, KRedVial), 3);
    EXPECT_FALSE(Role().GetItem(Msg::EHero, mIds[1]));
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(PowerUpTest, TheChoiceHoldsSixEntriesAndGivesThemBackOneByOne) {
    StartWith({{1014}, {1011}, {KBlueHero, 1, true}}, {{KRedVial, 9}, {KRedFlask, 2}});
    OpenPowerUp(mIds[0]);
    const int32_t card = mIds[1];
    ASSERT_EQ(IdsOn(KFood), (std::vector{KRedFlask, KRedVial, card})) << "neither the target nor a team's hero";

    // Two flasks are owned, so the third tap on them adds nothing and the choice stands at three
    // entries.
    for (const int32_t id : {KRedFlask, card, KRedFlask, KRedFlask}) TapCard(KFood, id);
    EXPECT_EQ(CardOn(KFood, KRedFlask).mLootNum->ShownText(), "0");
    EXPECT_EQ(CardOn(KFood, card).mSelectedNum->ShownText(), "1") << "the badge counts cards only";
    // Three places are free, so the fourth vial finds no room although nine are owned.
    for (int tap = 0; tap < 4; ++tap) TapCard(KFood, KRedVial);
    EXPECT_EQ(Chosen(), (std::vector{KRedFlask, card, KRedFlask, KRedVial, KRedVial, KRedVial}));

    // The third cell shows a flask. What goes is the first flask entry, so the card moves to the
    // front and the later flask stays.
    Click("mListSmallCard#3");
    EXPECT_EQ(Chosen(), (std::vector{card, KRedFlask, KRedVial, KRedVial, KRedVial}));
    // Five entries are left and the sixth cell is empty, so this tap changes nothing. The next
    // one, on a card already chosen, takes it out.
    Click("mListSmallCard#6");
    TapCard(KFood, card);
    EXPECT_EQ(Chosen(), (std::vector{KRedFlask, KRedVial, KRedVial, KRedVial}));
    // The two lists must stay in step. They are equal here because a stack has its static id as
    // its id, which would not hold for the hero card.
    EXPECT_EQ(XPowerUpHero::sXPowerUpHero->mListSelectStaticId, Chosen());

    // Opening the window again starts an empty choice, so the next tap yields a single vial.
    Click("XPowerUpHero/back");
    Click("mBtnPowerUp");
    TapCard(KFood, KRedVial);
    Click("mListSmallCard#2");
    EXPECT_EQ(Chosen(), std::vector{KRedVial}) << "a cell of the last visit has forgotten its vial";
    Click("mListSmallCard#1");
    EXPECT_EQ(TextOf("mXItemRight/mHeroLv2"), "LV 1 / 35");
    // With nothing chosen the button must not send a request.
    Send(KButton);
    EXPECT_EQ(SentCount(), 0);
}

TEST_F(PowerUpTest, GoldDecidesTheButtonAndARefusalKeepsTheChoice) {
    // 126 pays for one vial but not for two.
    StartWith({{KRedHero}}, {{KRedVial, 2}}, [](Msg::RoleInfo& record) { record.set_gold(126); });
    OpenPowerUp(mIds[0]);
    TapCard(KFood, KRedVial);
    TapCard(KFood, KRedVial);
    EXPECT_NE(Find<Text>("mCost")->GetColor(), Colors::KWhite);
    Send(KButton);
    EXPECT_EQ(SentCount(), 0);

    Click("mListSmallCard#1");
    // Must be set up before the button is tapped, as it alters the server's answer to that
    // request.
    Proxy().Rewrite<Msg::UpgradeItemA>([](auto& answer) { answer.set_err(-1); });
    Send(KButton);
    EXPECT_EQ(SentCount(), 1) << "exactly enough gold will do";
    EXPECT_TRUE(Sees("XPowerUpHero"));
    EXPECT_EQ(Chosen(), std::vector{KRedVial});
}

TEST_F(PowerUpTest, ARelicEatsWhetstonesAndSpareRelics) {
    constexpr int32_t KWhetstone = XConsts::ExpRelicsCard;
    StartWith({{2014}, {2011}, {KSword}, {2023, 1, true}}, {{KWhetstone, 1}, {KRedVial, 1}});
    OpenRelic(mIds[0]);
    Click("mBtnPowerUp");
    UntilReady("XPowerUpRelic/back");
    // The target, the relic in the team and the vial are left out, and the two-star relic comes
    // before the one-star one.
    ASSERT_EQ(IdsOn(KRelicFood), (std::vector{KWhetstone, mIds[2], mIds[1]}));

    // The windows now hold rows of a record that has been replaced.
    Relogin();
    TapCard(KRelicFood, KWhetstone);
    EXPECT_EQ(TextOf("mCost"), "800");
    EXPECT_TRUE(CardOn(KRelicFood, KWhetstone).mInUseMask->IsActive());
    // The id is still good after the new login, though the row behind it is a different one.
    TapCard(KRelicFood, mIds[1]);
    const std::string level = TextOf("mXItemRight/mLvRelics");
    EXPECT_NE(level, "1");

    Send("XPowerUpRelic/mBtnPowerUp");
    EXPECT_EQ(std::to_string(Role().GetItem(Msg::EGear, mIds[0])->powerup_level()), level);
    EXPECT_TRUE(Sees("XRelicDetails/" + level));
    // The window must hold the very item that is now in the record, not the one from before the
    // login.
    EXPECT_EQ(XRelicDetails::sXRelicDetails->mItem, Role().GetItem(Msg::EGear, mIds[0]));
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(PowerUpTest, AcceptingAFateFeedsTheChosenCardsToTheTeamsHero) {
    StartWith({{KRedHero, 1, true}, {KBlueHero}});
    TapCard("XHeroFormationItem", mIds[0]);
    Click("mBtnPowerUp");
    TapCard(KFood, mIds[1]);
    // Going back keeps the choice, and the fate window takes its cards from it; the choice is
    // dropped when the power-up window is opened again.
    Click("XPowerUpHero/back");

    Windowing::ShowForm("XTestYourFate");
    Click("DRAW");
    EXPECT_TRUE(Sees("XTestYourFate/+*%") && !Sees("DRAW"));
    UntilReady("ACCEPT");
    Send("ACCEPT");
    EXPECT_FALSE(Sees("XTestYourFate"));
    EXPECT_TRUE(Sees("XheroDetails"));
    // The card chosen before the draw has been used up.
    EXPECT_FALSE(Role().GetItem(Msg::EHero, mIds[1]));
}

}  // namespace
