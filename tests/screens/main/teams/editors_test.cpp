/*
 * Tests the editors in which heroes and relics are put into teams, running the shared rules once
 * for each kind. Cards are written as letters and a team as five characters with a dot for an
 * empty slot, so AB..C has A, B and C in the slots 0, 1 and 4. Taps change only the editor's own
 * copy; leaving or switching editors sends the teams to the server, and Refresh goes back to the
 * saved ones. The tests therefore compare three things: the slots shown, the messages sent and the
 * teams saved.
 */
#include "cards/card_painting.h"
#include "framework/text/format.h"
#include "teams_fixture.h"

namespace {

// The same rules hold in both editors.
class EditorTest : public TeamsTest, public testing::WithParamInterface<Msg::TItemType> {
protected:
    void SetUp() override {
        StartWithLetters();
        OpenEditor(Kind());
        // Forgets the messages sent so far, so SentTeams counts only what the test itself causes.
        Proxy().Seen().Clear();
    }

    static Msg::TItemType Kind() { return GetParam(); }
    static FormationEditor& Editor() { return *Page().OpenEditor(); }
    static SlotRow& Row() { return CentreRow(*Editor().mCarousel); }
    static std::string Slots() { return Shown(*Editor().mCarousel, Kind()); }

    // A digit is a slot, a letter a card of the list, and "x" the remove button that shows.
    void Taps(std::string_view taps) {
        for (const char tap : taps) {
            if (tap == 'x') {
                Click("mBtnClose");
            } else if (std::isdigit(tap)) {
                // The digit's distance from '0' is the slot's index, so "3" taps the fourth slot.
                TapNode(Row().mListXItem[tap - '0']->GetNode());
            } else {
                TapCard(tap);
            }
        }
    }

    // The list's cards that show this part.
    static std::string CardsWith(Ref<Node> XItem::*part) {
        // The part is passed as a pointer to a member, so one walk over the list serves the
        // selection icon and the in-use mask alike.
        std::string letters;
        for (const Ref<XItem>& card : Editor().mLVS->Content().GetAllInChildren<XItem>(TSearch::EActiveOnly)) {
            if (Extensions::GetVisible(*((*card).*part))) letters += LetterOf(Kind(), card->mId);
        }
        return letters;
    }

    // The marked slots and list cards, and an "x" for each remove button.
    std::string Marks() {
        std::string marks;
        for (int slot = 0; slot < KFormationSlots; ++slot) {
            const XItem& card = *Row().mListXItem[slot];
            // Tested for null first, since a card need not have this part. A slot counts as marked
            // either by the exchange sign on it or by its selection icon.
            const bool hasSign = card.mEditRelicsPlus &&
                                 card.mEditRelicsPlus->GetSprite() == General::GetMainAtlasSprite("exchangeIcon");
            if (hasSign || Extensions::GetVisible(*card.mSelectedIcon)) marks += ToText(slot);
        }
        // The order is slots, cards, buttons: "0Ax" means that slot 0 and card A are marked and
        // one remove button shows.
        return marks + CardsWith(&XItem::mSelectedIcon) + std::string(Count("mBtnClose"), 'x');
    }
};

TEST_P(EditorTest, TwoTapsMoveSwapAddAndRemove) {
    struct Case {
        std::string taps, slots, marks, inUse;
    };
    // Each case starts from AB..C. In "2A" the empty slot 2 is chosen and A moves into it, giving
    // .BA.C. In "0B" A and B swap, as both are in the team. In "0D" D comes from outside, so A
    // drops out. In "DE" neither card has a slot, so only the selection moves on to E. While a
    // card of the team is selected, it shows the selection in place of the in-use mask, as in "0",
    // where only B and C are left in use.
    const std::vector<Case> cases{
        {"", "AB..C", "", "ABC"},
        // A slot first.
        {"0", "AB..C", "0Ax", "BC"},
        {"2", "AB..C", "2", "ABC"},
        {"00", "AB..C", "", "ABC"},
        {"03", ".B.AC", "", "ABC"},
        {"04", "CB..A", "", "ABC"},
        {"23", "AB..C", "3", "ABC"},
        {"21", "A.B.C", "", "ABC"},
        {"2D", "ABD.C", "", "ABCD"},
        {"2A", ".BA.C", "", "ABC"},
        {"0A", "AB..C", "", "ABC"},
        {"0B", "BA..C", "", "ABC"},
        {"0D", "DB..C", "", "BCD"},
        {"1x", "A...C", "", "AC"},
        // A card first.
        {"B", "AB..C", "1Bx", "AC"},
        {"D", "AB..C", "D", "ABC"},
        {"BB", "AB..C", "", "ABC"},
        {"DD", "AB..C", "", "ABC"},
        {"AC", "CB..A", "", "ABC"},
        {"AD", "DB..C", "", "BCD"},
        {"DE", "AB..C", "E", "ABC"},
        {"DB", "AD..C", "", "ACD"},
        {"B1", "AB..C", "", "ABC"},
        {"B4", "AC..B", "", "ABC"},
        {"D0", "DB..C", "", "BCD"},
        {"B3", "A..BC", "", "ABC"},
        {"E3", "AB.EC", "", "ABCE"},
        {"Cx", "AB...", "", "AB"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE("taps " + expected.taps);
        // Drops the changes of the case before, which works because none of them was saved.
        Editor().Refresh();
        Frame();
        Taps(expected.taps);
        EXPECT_EQ(Slots(), expected.slots);
        EXPECT_EQ(Marks(), expected.marks);
        EXPECT_EQ(CardsWith(&XItem::mInUseMask), expected.inUse);
    }
    // No number of taps may send anything while the editor stays open.
    EXPECT_TRUE(SentTeams().empty());
}

TEST_P(EditorTest, ChangesSurviveFarSwipesAndLeavingSendsAllSixTeamsOnce) {
    const std::string savedPower = Editor().GetNode().FindBelow("mPwr")->Get<Text>()->GetText();
    // 0x takes A out, 2D puts D into slot 2, and the last 4 merely selects C. That leaves .BD.C
    // with a selection still open for the swipe to clear.
    Taps("0x2D4");
    // The power belongs to the saved team and does not follow unsaved changes.
    EXPECT_EQ(TextOf("mPwr"), savedPower);

    Swipe(4);
    // The fifth team is empty, and neither the selection nor the in-use masks of the first may
    // carry over to it.
    EXPECT_EQ(Marks(), "");
    EXPECT_EQ(CardsWith(&XItem::mInUseMask), "");
    Taps("E4");
    Swipe(-4);
    EXPECT_EQ(Slots(), ".BD.C");
    EXPECT_EQ(Marks(), "");
    EXPECT_EQ(CardsWith(&XItem::mInUseMask), "BCD");

    // Leaving from the fifth team matters below: the page and the battle formation must both
    // follow the team that was shown last.
    Swipe(4);
    LeaveEditor();
    ASSERT_EQ(SentTeams().size(), 1u);
    const Msg::ChangeFormationR request = SentTeams().front();
    EXPECT_EQ(request.type(), Kind());
    // All teams travel in one message, including those that were never touched; an empty slot is
    // sent as 0.
    ASSERT_EQ(request.infos_size(), KFormationCount);
    const Msg::Formation& untouched = request.infos(5);
    EXPECT_THAT(Kind() == Msg::EHero ? untouched.hero_ids() : untouched.gear_ids(),
                testing::ElementsAre(0, 0, 0, 0, 0));
    EXPECT_TRUE(Sees("XMenu"));
    EXPECT_EQ(Page().mXTeamFormation->mCarousel->NowItemID, 4);

    EXPECT_EQ(DifferencesAfterRelogin(), "");
    EXPECT_EQ(Saved(0, Kind()), ".BD.C");
    EXPECT_EQ(Saved(4, Kind()), "....E");
    EXPECT_EQ(Letters(*Role().GetBattleInfo()->formation, Kind()), "....E");
}

TEST_P(EditorTest, UnequipAllEmptiesOneKindOfOneTeamAndDropsUnsavedChanges) {
    // Leaves an unsaved D in the second team, which emptying the first one is to throw away.
    Swipe(1);
    Taps("D0");
    Swipe(-1);
    Click("UNEQUIP ALL");
    EXPECT_THAT(TextOf("mDes"), testing::HasSubstr(Kind() == Msg::EHero ? "heroes on First" : "relics on First"));
    Click("UNEQUIP");
    UntilIdle();
    EXPECT_EQ(Slots(), ".....");
    EXPECT_EQ(CardsWith(&XItem::mInUseMask), "");

    LeaveEditor();
    EXPECT_EQ(Saved(0, Kind()), ".....");
    EXPECT_EQ(Saved(1, Kind()), ".....");
    // The other kind of the same team must keep its cards.
    EXPECT_EQ(Saved(0, Kind() == Msg::EHero ? Msg::EGear : Msg::EHero), "AB..C");
}

TEST_P(EditorTest, SwitchingSavesOneEditorAndOpensTheOther) {
    Taps("03");
    // Switching counts as leaving, so the move of A to slot 3 is sent here.
    Click(Kind() == Msg::EHero ? "mBtnEditRelics" : "XEditRelics/mBtnEditHeroes");
    UntilIdle();
    EXPECT_EQ(SentTeams().size(), 1u);
    EXPECT_EQ(Saved(0, Kind()), ".B.AC");
    EXPECT_TRUE(Sees(Kind() == Msg::EHero ? "EDIT RELICS" : "EDIT HEROES"));
    EXPECT_FALSE(Sees(Kind() == Msg::EHero ? "EDIT HEROES" : "EDIT RELICS"));
    // The second editor opens straight after the first, and the tab bar must not come back in
    // between.
    EXPECT_FALSE(Sees("XMenu"));
}

// Names the runs Heroes and Relics, so a failure tells which editor it came from.
INSTANTIATE_TEST_SUITE_P(Both, EditorTest, testing::Values(Msg::EHero, Msg::EGear),
                         [](const auto& info) { return info.param == Msg::EHero ? "Heroes" : "Relics"; });

TEST_F(TeamsTest, ARefusedSaveLeavesTheTeamsAsTheyWere) {
    StartWithLetters();
    OpenEditor(Msg::EHero);
    // D takes the place of A, so a save that went through would show DB..C.
    TapCard('D');
    TapCard('A');
    // Set before leaving, as LeaveEditor is what sends the teams.
    Proxy().Rewrite<Msg::ChangeFormationA>([](Msg::ChangeFormationA& answer) {
        answer.set_err(-3);
        answer.set_err_str("ERR_GEM_UNENOUGH");
    });
    LeaveEditor();
    Until("Not enough gems.");
    EXPECT_EQ(ShownOnPage(), "AB..C");
}

TEST_F(TeamsTest, TheTabBarReturnsWhenAWindowLeadsAwayFromAnOpenEditor) {
    StartWithLetters();
    OpenEditor(Msg::EHero);
    // Goes to another page without closing the editor. The tab bar has to return for the next
    // click, and hide again once CARDS brings the open editor back.
    XMenu::sXMenu->OpenFunctionByIndex(XMenu::PLAY);
    Click("XMenu/CARDS");
    EXPECT_TRUE(Sees("EDIT HEROES"));
    EXPECT_FALSE(Sees("XMenu"));
}

TEST_F(TeamsTest, ALockedRelicSlotOnlyTellsItsRankAndAnEmptiedOneShowsItsCaptionAgain) {
    StartVeteran();
    OpenTeams();
    OpenEditor(Msg::EGear);
    Click("XEditRelics/slot0");
    Click("Rank 30");
    Until("UNLOCKS AT RANK 30");
    Click("OK");
    // Tapping the locked slot must not move the selection away from slot 0, or the remove button
    // below would act on the wrong slot.
    EXPECT_EQ(Page().mXEditRelics->mCurSelectedIndex, 0);

    Click("mBtnClose");
    EXPECT_TRUE(Sees("XEditRelics/slot0/RELIC"));
}

TEST_F(TeamsTest, AnEditorListsTheCardsGainedSinceItWasLastOpen) {
    StartWithLetters();
    OpenEditor(Msg::EHero);
    // The editor has been opened and left once by now, so the list built for that visit must not
    // be used again.
    LeaveEditor();
    ChangeRecord([](Msg::RoleInfo& record) {
        for (int added = 0; added < 2; ++added) Support::AddCard(record, 1011);
    });
    // The hub takes in the changed record here, before the editor is opened again.
    Dravel::sDravel->RefreshInterfaceInfo();

    OpenEditor(Msg::EHero);
    EXPECT_EQ(Page().mXEditHeroes->mLVS->totalCount, 3);
    // Reaching a level 1 card by scrolling shows that the list really contains the new ones.
    ScrollTo("XEditHeroes/LV 1 / *", Vec2(540, 1400));
}

}  // namespace

namespace {

TEST_F(TeamsTest, OfAHeroThatARecordHoldsTwiceTheLastSlotIsTheOneThatMoves) {
    StartWithLetters([](Msg::RoleInfo& record) {
        auto& heroes = *record.mutable_extend_info()->mutable_formations(0)->mutable_hero_ids();
        // Writes the hero of slot 0 over the last slot too, turning AB..C into AB..A.
        heroes.Set(KFormationSlots - 1, heroes.Get(0));
    });
    OpenEditor(Msg::EHero);
    EXPECT_EQ(ShownOnPage(), "AB..A");
    FormationEditor& editor = *Page().OpenEditor();
    TapCard('A');
    TapCard('D');
    // D replaces the A in slot 4, while the one in slot 0 stays.
    EXPECT_EQ(Shown(*editor.mCarousel, Msg::EHero), "AB..D");

    // Put into an empty slot from the list, it leaves both of its slots.
    editor.Refresh();
    // The list and slots need a frame to show the restored AB..A before they are tapped.
    Frame();
    TapCard('A');
    TapNode(CentreRow(*editor.mCarousel).mListXItem[2]->GetNode());
    EXPECT_EQ(Shown(*editor.mCarousel, Msg::EHero), ".BA..");
}

}  // namespace
