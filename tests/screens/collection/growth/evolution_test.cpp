/*
 * Plays the ways in which cards move up: heroes evolve and awaken, relics are forged, and the
 * materials for this are crafted or fetched from stages. The tests begin with a record that holds
 * just the named cards and stacks, often with amounts that fit exactly. They then walk down
 * through nested windows and back up, checking that an outer window has taken in what happened in
 * an inner one. Attempts that lack something must send no request, and finished ones must survive
 * a new login.
 */
#include "data/x_game_config.h"
#include "screens/collection/crafting/xcatelyst_synthesis.h"
#include "screens/collection/growth/growth_fixture.h"
#include "support/driver/battle_bot.h"
#include "ui/ui.h"

namespace {

class EvolutionTest : public GrowthTest {
protected:
    static constexpr int32_t KPrism = 200040;
    // Awakening is paid with this loot stack; the tests below show a price of 10.
    static constexpr int32_t KFeather = XGameConfig::KStaticID_AwakenMoney;

    // Starts from the menu page, and the stack must be in the record, since its card is what gets
    // tapped.
    void OpenCatalyst(int32_t id) {
        Click("Dravel/tabs/INVENNTORY");
        TapCard("XItemLine_Inventory_Catalyst", id);
        UntilReady("XCatelystSynthesis/back");
    }

    // The owned count in the crafting window, read afresh from the screen at each call.
    std::string ShownCount() const { return TextOf("XCatelystSynthesis/mCatalystsNum"); }
};

TEST_F(EvolutionTest, AMissingMaterialIsCraftedTwoLevelsDownAndTheHeroEvolves) {
    // The prism lacks its green crystal, and gold is exact for the crystal, the prism and the evolution.
    StartWith({{1013}}, {{KRedCrystal, 4}, {200022, 1}, {200011, 4}},
              [](Msg::RoleInfo& record) { record.set_gold(1000 + 2500 + 30000); });
    // The gold is spent as 1000 for the crystal, 2500 for the prism and 30000 for the evolution,
    // which leaves 0. Of the four red crystals the prism takes one and the evolution three.
    OpenHero(mIds[0]);
    Click("mBtnEvolve");
    Click("XEvolveHero/mBtnEvolve");
    Until("You don't have enough of what this costs.");
    EXPECT_EQ(Count("XEvolveHero/mListItem"), 2);
    EXPECT_EQ(TextOf("XEvolveHero/mCost"), " 30000");

    Click("XEvolveHero/mListItem#2");
    UntilReady("XCatelystSynthesis/back");
    // The prism still lacks a crystal, so this tap must send nothing.
    Send("mBtnCraft");
    EXPECT_TRUE(Proxy().Seen().All<Msg::EvolveItemR>().empty());

    // Goes one level further down, from the prism to the crystal that it lacks.
    Click("XCatelystSynthesis/mListBtn#2");
    UntilReady("mBtnCraft");
    EXPECT_EQ(ShownCount(), "0");
    Send("mBtnCraft");
    EXPECT_EQ(ShownCount(), "1");

    Click("XCatelystSynthesis/back");
    // Back at the prism, the count must include the crystal made one window further down.
    EXPECT_EQ(TextOf("mListOwnNum#2"), "1/1");
    Send("mBtnCraft");
    Click("XCatelystSynthesis/back");
    // One of the four red crystals went into the prism, and the three that are left are just what
    // the evolution asks for.
    EXPECT_EQ(CardOn("XEvolveHero", KRedCrystal).mCatalystsNum->ShownText(), "3/3");
    EXPECT_FALSE(Sees("XEvolveHero/mBlackMask"));

    Send("XEvolveHero/mBtnEvolve");
    EXPECT_EQ(Role().GetItem(Msg::EHero, mIds[0])->static_id(), 1014);
    EXPECT_EQ(TextOf("XheroDetailsPackage/mHeroLv"), "LV 1 / 35");
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(EvolutionTest, TheNextStarCanBeLookedAtWithoutChangingTheHero) {
    StartWith({{KRedHero, 1, true}});
    TapCard("XHeroFormationItem", mIds[0]);
    Click("mBtnEvolve");
    Click("XEvolveHero/mXItemRight");
    // The preview shows the level cap of the next star, while the record below still has the old
    // static id.
    Until("XheroDetailsEvolve/LV 1 *25");
    EXPECT_EQ(Role().GetItem(Msg::EHero, mIds[0])->static_id(), KRedHero);
}

TEST_F(EvolutionTest, AwakeningTakesACopyEvenFromATeam) {
    StartWith({{KRedHero, 9}, {KRedHero, 5, true}, {KRedHero}, {1013}}, {{KFeather, 10}});
    OpenHero(mIds[0]);
    Click("mBtnAwakenHero");
    Click("mBtnCard");
    // Copies must have the same static id, so 1013 is missing, and so is the target itself. The
    // copy of level 1 comes before the one of level 5 that stands in a team.
    EXPECT_EQ(IdsOn("XItemLine_SelectSacrificeCard"), (std::vector{mIds[2], mIds[1]}));
    TapCard("XItemLine_SelectSacrificeCard", mIds[2]);
    EXPECT_TRUE(Sees("mAwakenInfo"));

    // Leaves and opens the window again, which must forget the chosen sacrifice.
    Click("XAwakenHero/back");
    Click("mBtnAwakenHero");
    UntilReady("mBtnCard");
    Send("XAwakenHero/mBtnAwaken");
    EXPECT_TRUE(Proxy().Seen().All<Msg::AwakenHeroR>().empty()) << "going back has dropped the sacrifice";

    Click("mBtnCard");
    TapCard("XItemLine_SelectSacrificeCard", mIds[1]);
    // Looks at the choice once more and goes back without a tap on a card. The copy chosen before
    // must remain, as the awakening then uses it up.
    Click("mBtnCard");
    Click("XSelectSacrificeCard/back");
    const ItemPtr hero = Role().GetItem(Msg::EHero, mIds[0]);
    // Has to be worked out before the request, from the attack of now and the gain that the window
    // promises.
    const int32_t attack = XRole::GetDynamicData(hero)->mAttack + std::stoi(TextOf("XAwakenHero/attack/amount"));
    Send("XAwakenHero/mBtnAwaken");
    EXPECT_EQ(XRole::GetDynamicData(hero)->mAttack, attack);
    EXPECT_EQ(TextOf("XheroDetailsPackage/mAwakenLv"), "1");
    EXPECT_FALSE(Role().GetItem(Msg::EHero, mIds[1]));
    // All ten were spent, so ten is the exact price.
    EXPECT_EQ(Owned(Msg::ELoot, KFeather), 0);
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(EvolutionTest, AwakeningWaitsForACopyAndForItsCurrency) {
    StartWith({{KRedHero, 9}, {KRedHero}, {KBlueHero}}, {{KFeather, 9}});
    // The blue hero has no second copy, so there is nothing to choose.
    OpenHero(mIds[2]);
    Click("mBtnAwakenHero");
    Click("mBtnCard");
    Until("You don't have enough of what this costs.");
    Click("XAwakenHero/back");
    Click("mBtnBack");

    // Here a copy exists, but nine of the currency are one too few.
    OpenHero(mIds[0]);
    Click("mBtnAwakenHero");
    Click("mBtnCard");
    TapCard("XItemLine_SelectSacrificeCard", mIds[1]);
    Send("XAwakenHero/mBtnAwaken");
    EXPECT_TRUE(Proxy().Seen().All<Msg::AwakenHeroR>().empty());
}

TEST_F(EvolutionTest, TheForgeSeesWhatWasCraftedForIt) {
    constexpr int32_t KOre = 200030;
    StartWith({{KSword}}, {{KOre, 7}});
    OpenRelic(mIds[0]);
    // Opens the third material of the forge and crafts it there. The relic window stays open below
    // and must accept the new stack when the player comes back.
    Click("mListForgeItem#3");
    UntilReady("XCatelystSynthesis/mBtnCraft");
    Send("XCatelystSynthesis/mBtnCraft");
    Click("XCatelystSynthesis/back");
    Send("XRelicDetails/mBtnCraft");
    EXPECT_EQ(Role().GetItem(Msg::EGear, mIds[0])->static_id(), KSword + 1);
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(EvolutionTest, TheInventoryGainsALineForANewlyCraftedStack) {
    StartWith({}, {{KRedShard, 5}, {200011, 1}, {KPrism, 1}});
    OpenCatalyst(KPrism);
    Click("XCatelystSynthesis/mListBtn#1");
    UntilReady("mBtnCraft");
    Send("mBtnCraft");
    // The first step back leads to the prism's window, the second to the inventory.
    Click("XCatelystSynthesis/back");
    Click("XCatelystSynthesis/back");
    // The new crystal stands between its neighbours by id. The shards are still listed because
    // five are more than the craft used.
    EXPECT_EQ(IdsOn("XItemLine_Inventory_Catalyst"), (std::vector{KRedShard, 200011, KRedCrystal, KPrism}));
}

TEST_F(EvolutionTest, ACatalystShowsOnlyTheSectionsThatApply) {
    StartWith({}, {{KRedShard, 1}});
    OpenCatalyst(KRedShard);
    EXPECT_FALSE(Sees("mPart2"));
    EXPECT_TRUE(Sees("Quest for Fire Shard") && Sees("[Campaign] 1-2 *"));
    Click("XCatelystSynthesis/back");

    // The player owns no such crystal; this call gives an item to show all the same.
    const ItemPtr crystal = Role().GetItemAnyway(Msg::ECatalyst, KRedCrystal);
    // Opens the window directly with the second argument set, which hides two of its sections.
    Windowing::ShowForm<XCatelystSynthesis>()->RefreshInterfaceInfo(crystal, true);
    Until("Fire Crystal");
    EXPECT_FALSE(Sees("mPart2") || Sees("mPart4"));
    Click("XCatelystSynthesis/back");
    EXPECT_FALSE(Sees("XCatelystSynthesis"));
}

TEST_F(EvolutionTest, AMaterialStackWithoutARowShowsTheDefaultPicture) {
    // The server sent a crystal stack whose own row is unknown.
    StartWith({}, {{KRedCrystal, 1}, {KPrism, 1}}, [](Msg::RoleInfo& record) {
        for (Msg::Item& stack : *record.mutable_extend_info()->mutable_items_ary(Msg::ECatalyst)->mutable_item_ary()) {
            // The stack keeps its id, by which its count is still found, and loses only the row
            // behind its static id.
            if (stack.id() == KRedCrystal) stack.set_static_id(999999);
        }
    });
    OpenCatalyst(KPrism);
    EXPECT_EQ(TextOf("mListOwnNum#1"), "1/1");
    Click("XCatelystSynthesis/back");
    EXPECT_FALSE(Sees("XCatelystSynthesis"));
}

TEST_F(EvolutionTest, ALockedSourceTellsWhy) {
    StartWith({}, {{KRedCrystal, 1}}, [](Msg::RoleInfo& record) {
        // Level and experience are set together so that both speak of rank 2, well below the rank
        // 10 that the elite source asks for.
        record.set_level(2);
        record.set_exp(Support::ExpOfRank(2));
        record.clear_campaign_info();
    });
    OpenCatalyst(KRedCrystal);
    Click("[Elite]*#1");
    Until("UNLOCKS AT RANK 10");
    // The campaign source lies further along the list and has to be brought into view before it
    // can be tapped.
    ScrollTo("[Campaign]*");
    Click("[Campaign]*#1");
    Until("You can replay a stage from here once you have won it on the PLAY page.");
    EXPECT_FALSE(Sees("SupportUIForm"));
}

TEST_F(EvolutionTest, ASourceLeadsIntoABattleAndBackToAUsableMenu) {
    // The hero of level 30 stands in the team and does the fighting; the other is the one whose
    // material is sought.
    StartWith({{1014, 30, true}, {KRedHero}});
    OpenHero(mIds[1]);
    Click("mBtnEvolve");
    Click("XEvolveHero/mListItem#2");
    Click("XCatelystSynthesis/mListBtn#1");
    Click("[Campaign] 1-2 *");
    Click("SupportUIForm/FriendHerosGridSingleItem");

    Testing::BattleBot bot(*this);
    Until("mPauseBtn");
    EXPECT_EQ(Role().mCurBattleID, 101002);
    // The windows that led here must have left the stack before the battle starts.
    EXPECT_EQ(Windowing::UIManager::GetInstance()->ShowCurrentStackUIFormsCount(), 0);
    ASSERT_EQ(bot.Finish(), Testing::BattleBot::TOutcome::EWon);

    Click("Dravel/tabs/INVENNTORY");
    // The record began without stacks, so these shards were won in the battle.
    EXPECT_GE(CardOn("XItemLine_Inventory_Catalyst", KRedShard).mItem->nums(), 2);
    Click("Dravel/tabs/TEAMS");
    // Walks the first steps again to show that the windows closed by the battle can be opened once
    // more.
    OpenHero(mIds[1]);
    Click("mBtnEvolve");
    Until("XEvolveHero");
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

}  // namespace
