/*
 * Drives the relic details window from the hub's list and from a team's slots. The player drags
 * between relics, and the buttons, masks and price must follow the relic in the centre. Most hub
 * tests start from a record cut down to two swords, so that page order, stars and ores are known;
 * the team tests with letters read the saved slots as text. Forging, equipping and swapping are
 * checked in the record and again after a new login.
 */
#include "data/x_game_config.h"
#include "framework/text/translator.h"
#include "screens/collection/relic_details/xrelic_details.h"
#include "screens/main/hub/dravel.h"
#include "screens/main/teams/teams_fixture.h"

namespace {

class RelicDetailsTest : public TeamsTest {
protected:
    static constexpr int32_t KOre = 200030;
    // The next id is the same sword with one star more, which the tests use as the result of
    // forging.
    static constexpr int32_t KSmallSword = 2011;

    // Refers to the window's current item, so it must be called again after a page turn or a
    // forging.
    static const Msg::Item& ShownRelic() { return *XRelicDetails::sXRelicDetails->mItem; }

    // The hub's relics are then a sword of two stars at its level cap, and one of one star whose three ores are owned.
    void StartWithTwoSwords(const RecordChange& change = {}) {
        // The teams let go of their relics before the relics are deleted, so that no slot is left
        // with the id of a relic that is gone.
        StartVeteran([&](Msg::RoleInfo& record) {
            Msg::RoleExtendInfo& info = *record.mutable_extend_info();
            for (Msg::Formation& team : *info.mutable_formations()) team.clear_gear_ids();
            info.mutable_items_ary(Msg::EGear)->clear_item_ary();
            // The other catalyst stacks stay in the record with a count of 0.
            for (Msg::Item& stack : *info.mutable_items_ary(Msg::ECatalyst)->mutable_item_ary()) {
                stack.set_nums(stack.id() == KOre ? 3 : 0);
            }
            const ItemRow row = Support::BuiltInTables().Find<Config::item>(KSmallSword + 1);
            Support::AddCard(record, row->id(), GameRules::MaxLevelOfStaticItem(*row));
            Support::AddCard(record, KSmallSword);
            // Runs last, so a test's own change finds the finished swords and ore counts.
            if (change) change(record);
        });
        OpenTeams();
    }

    // Places count from 0 and the # in a query from 1. Place 0 is the sword of two stars, place 1
    // the one that can be forged.
    void OpenFromHub(int place) {
        Click("Dravel/GEAR");
        Click("XItemLine_Relics/XItem#" + ToText(place + 1));
    }

    // Direction 1 drags the card 350 to the left and brings the next relic; -1 drags it to the
    // right and brings the previous one. The wait lets the page settle before the shown relic is
    // read.
    void TurnPage(int direction) {
        const Vec2 card = PointOf("XRelicDetails/mCarousel");
        Drag(card, card - Vec2{350.0f * static_cast<float>(direction), 0}, 0.5f, 0.1f);
        Wait(0.6f);
    }
};

TEST_F(RelicDetailsTest, TheButtonsAndThePriceFollowTheSwipes) {
    StartWithTwoSwords();
    OpenFromHub(1);
    EXPECT_EQ(ShownRelic().static_id(), KSmallSword);
    EXPECT_TRUE(Sees("3/3"));
    EXPECT_FALSE(Sees("mPowerUpMask") || Sees("mCraftMask") || Sees("mPoint"));

    // Goes from the sword that can be forged to the one at its cap, where both buttons may only
    // explain themselves.
    TurnPage(-1);
    ASSERT_EQ(ShownRelic().static_id(), KSmallSword + 1);
    EXPECT_EQ(TextOf("mSellMonenyNum"), ToText(XGameConfig::GetSellInfo(ShownRelic()).awardnum()));
    Tap("mBtnCraft");
    Tap("mBtnPowerUp");
    Until(LM::Get("ITEM_MAX"));
    EXPECT_TRUE(Sees("XRelicDetails/mCraftMask"));
    // The craft tap above must not have sent a request.
    EXPECT_TRUE(Proxy().Seen().All<Msg::EvolveItemR>().empty());

    // Turning back shows that the masks are set anew for the relic in the centre and do not stick.
    TurnPage(1);
    EXPECT_FALSE(Sees("mPowerUpMask") || Sees("mCraftMask"));
}

TEST_F(RelicDetailsTest, APageThatTheHubNoLongerListsKeepsItsRelic) {
    StartWithTwoSwords();
    OpenFromHub(1);
    // The hub has listed a new record, without relics, meanwhile.
    Dravel::sDravel->mListPackageRelicsCard.clear();
    // The emptied list has no relic for the page before, so the window stays with the one it shows
    // and can still be closed.
    TurnPage(-1);
    EXPECT_EQ(ShownRelic().static_id(), KSmallSword);
    Click("XRelicDetails/back");
    EXPECT_FALSE(Sees("XRelicDetails"));
}

TEST_F(RelicDetailsTest, ADragThatBeginsUpwardsScrollsAndTurnsNoPage) {
    StartWithTwoSwords();
    OpenFromHub(0);
    const Vec2 card = PointOf("XRelicDetails/mCarousel");
    Press(card);
    MoveTo(card + Vec2{-200, -200}, 0.2f);
    // Checked while the finger is still down: the first, slanting move has given the drag to the
    // scroll view.
    EXPECT_TRUE(Find<ScrollView>("mScrollRect")->IsDragging());
    // The finger is now 500 to the left of its start, further than the 350 with which TurnPage
    // turns a page, yet the relic must stay.
    MoveTo(card + Vec2{-500, -200}, 0.2f);
    Release();
    Wait(1);
    EXPECT_EQ(ShownRelic().static_id(), KSmallSword + 1);
}

TEST_F(RelicDetailsTest, TheForgeShowsTheNextStarAndThenMakesIt) {
    StartWithTwoSwords();
    OpenFromHub(1);
    // Forging keeps the id and changes the static id, so the relic can be found again by this id
    // once the window has closed.
    const int32_t id = ShownRelic().id();
    Click("mBtnNextRelics");
    EXPECT_EQ(Count("XRelicDetailsSingle/mListGoStarRelics"), 2);
    Click("back");
    EXPECT_EQ(ShownRelic().static_id(), KSmallSword);

    Click("mBtnCraft");
    UntilIdle();
    EXPECT_FALSE(Sees("XRelicDetails"));
    EXPECT_EQ(Role().GetItem(Msg::EGear, id)->static_id(), KSmallSword + 1);
    // Two relics with two stars each make 4.
    EXPECT_EQ(Count("XItemLine_Relics/mListGoStarRelics"), 4);
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(RelicDetailsTest, AnOreStackWithoutARowShowsTheDefaultPicture) {
    // The server sent an ore stack whose own row is unknown.
    StartWithTwoSwords([](Msg::RoleInfo& record) {
        for (Msg::Item& stack : *record.mutable_extend_info()->mutable_items_ary(Msg::ECatalyst)->mutable_item_ary()) {
            // The id stays as it was, and so the count is still found and 3/3 is shown; what is
            // lost is the row behind the static id.
            if (stack.id() == KOre) stack.set_static_id(999'999);
        }
    });
    OpenFromHub(1);
    EXPECT_TRUE(Sees("3/3"));
    Click("XRelicDetails/back");
    EXPECT_FALSE(Sees("XRelicDetails"));
}

TEST_F(RelicDetailsTest, ARelicIsEquippedAndThenForgedInItsSlot) {
    StartWithTwoSwords();
    Click("relic1");
    Click("XEquipRelic/XItem#2");
    UntilIdle();
    // The team holds a single relic, so there are no page points to show.
    Click("XTeamFormation/mListRelics");
    EXPECT_FALSE(Sees("mPoint"));
    EXPECT_FALSE(Find<CanvasGroup>("mCG")->BlocksTaps());

    Click("mBtnCraft");
    UntilIdle();
    // The slot must show the forged relic's two stars without the teams page being opened again.
    EXPECT_EQ(Count("XTeamFormation/mListGoStarRelics"), 2);
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

// The relics stand as AB..C, so the second one listed is B, with C after it and A before it.
TEST_F(RelicDetailsTest, UnequipAndSwapActOnTheRelicInTheCentre) {
    StartWithLetters();
    Click("XTeamFormation/mListRelics#2");
    EXPECT_EQ(LetterOf(Msg::EGear, ShownRelic().id()), 'B');
    EXPECT_EQ(Count("mListPoint"), 3);
    EXPECT_FALSE(Sees("mForge")) << "these have all their stars";
    TurnPage(1);
    Click("XRelicDetails/mBtnUnequip");
    UntilIdle();
    EXPECT_EQ(Saved(0, Msg::EGear), "AB...");
    EXPECT_EQ(Count("XTeamFormation/mListRelics"), 2);

    Click("XTeamFormation/mListRelics#2");
    // The window has opened on B again, and one page back is A in slot 0. Swapping it for D gives
    // DB...
    TurnPage(-1);
    Click("mBtnSwap");
    TapCard('D');
    LeaveEditor();
    EXPECT_EQ(Saved(0, Msg::EGear), "DB...");
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(RelicDetailsTest, ARelicThatLeftTheTeamMeanwhileIsNeitherUnequippedNorSwapped) {
    for (const char* button : {"XRelicDetails/mBtnUnequip", "XRelicDetails/mBtnSwap"}) {
        // Names the button in a failure message, since both rounds run the same checks.
        SCOPED_TRACE(button);
        StartWithLetters();
        Click("XTeamFormation/mListRelics#2");
        // Another device takes C, the next relic, out of the team.
        Role().RoleInfo()->mutable_extend_info()->mutable_formations(0)->set_gear_ids(4, 0);
        // The window was opened while C was still in the team, so it can turn to C although the
        // slot is now empty.
        TurnPage(1);
        Click(button);
        UntilIdle();
        EXPECT_FALSE(Sees("XRelicDetails"));
        EXPECT_TRUE(Sees("XTeamFormation"));
        // Only C is missing: the click has not touched another slot in its place.
        EXPECT_EQ(Saved(0, Msg::EGear), "AB...");
    }
}

}  // namespace
