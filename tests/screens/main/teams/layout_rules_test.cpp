// What the team screens' code takes for granted in their layouts: a change to a layout that breaks it shows only as a
// wrong card, a wrong slot or a list line that never recycles.

#include "engine/templates/template.h"
#include "screens/common/item_line.h"
#include "teams_fixture.h"
#include "ui/lists/carousel.h"

namespace {

// Builds single layouts below a holder that is switched off before the first one is made, so a
// test can read their components and positions without putting them before the player. The tests
// that need the real page open it themselves with OpenTeams.
class LayoutRulesTest : public TeamsTest {
protected:
    // Lets one frame pass before it returns, so that sizes and positions are read after the engine
    // has had a turn with the new node.
    Ref<Node> Make(const std::string& layout) {
        const Ref<Node> node = Engine::Instantiate(layout, mHolder.Get());
        Frame();
        return node;
    }

    void SetUp() override {
        StartVeteran();
        mHolder = Node::Create("holder", Find("XTeams/mLVS"));
        mHolder->SetActive(false);
    }

    // Parent of what Make creates. Tests go on using references into those nodes after the
    // returned Ref is gone, so the holder has to last as long as the test.
    Ref<Node> mHolder;
};

TEST_F(LayoutRulesTest, EveryCardLineHoldsThreeCardsAndTakesRoom) {
    struct Case {
        std::string layout;
        bool hasAlternates, hasPrompts;
    };
    // Only the first entry names Case: the loop deduces its element type from that one, and the
    // braced entries after it are converted to it.
    for (const Case& line : {Case{"ItemLine_Teams", false, false},
                             {"ItemLine_EditHeroes", false, false},
                             {"ItemLine_EditRelics", false, false},
                             {"ItemLine_AddCard", false, true},
                             {"ItemLine_EquipRelics", false, false},
                             {"ItemLine_PowerUp", true, true},
                             {"ItemLine_PowerUpRelics", true, false},
                             {"ItemLine_Relics", false, false},
                             {"ItemLine_Scrolls", false, false},
                             {"ItemLine_Inventory_Loot", false, false},
                             {"ItemLine_Inventory_Catelyst", false, false},
                             {"ItemLine_SellHeros", false, false},
                             {"ItemLine_SellRelics", false, false},
                             {"ItemLine_Collection", false, false},
                             {"ItemLine_Collection_Relics", false, false},
                             {"ItemLine_SelectSacrificeCard", false, false}}) {
        SCOPED_TRACE(line.layout);
        const Ref<Node> node = Make("Prefabs/Main/" + line.layout);
        const XItemLine_Base& cards = *node->Get<XItemLine_Base>();
        EXPECT_EQ(cards.mListHeroGridSingle.size(), 3u);
        // A line without height takes up none of the list's view, so the list would never have a
        // reason to recycle it.
        EXPECT_GT(node->Size().y, 0);
        EXPECT_EQ(cards.mListXItemTwo.size(), line.hasAlternates ? 3u : 0u);
        // Counted over the whole line, so a prompt that is missing from one card gives 2, which
        // matches neither 3 nor 0.
        const auto prompts = std::ranges::count_if(cards.mListHeroGridSingle,
                                                   [](const Ref<XItem>& card) { return card->mPrompt != nullptr; });
        EXPECT_EQ(prompts, line.hasPrompts ? 3 : 0);
    }
}

// The hero slots are put back in their order after one has been drawn on top; the relic slots never move.
TEST_F(LayoutRulesTest, TheHeroSlotsComeFirstAndStandFromLeftToRightAsZeroThreeFourTwoOne) {
    const SlotRow& row = *Make("Prefabs/Main/heroFormationItem")->Get<SlotRow>();
    ASSERT_EQ(row.mListXItem.size(), KFormationSlots);
    std::vector<std::pair<float, int>> fromLeft;
    for (int slot = 0; slot < KFormationSlots; ++slot) {
        const Node& card = row.mListXItem[slot]->GetNode();
        // A slot's number must also be its place among the siblings, because that place is what
        // the slot gets back after being drawn on top.
        EXPECT_EQ(card.Parent()->Children().at(slot).Get(), &card) << "slot " << slot;
        EXPECT_EQ(row.mListXItem[slot]->mLineType, TLineType::ENone);
        fromLeft.emplace_back(card.LocalPosition().x, slot);
    }
    // Pairs compare by x first, so sorting leaves the slot numbers in the order seen on screen:
    // slot 4 in the middle, 0 and 3 to its left, 2 and 1 to its right.
    std::ranges::sort(fromLeft);
    std::vector<int> order;
    order.reserve(fromLeft.size());
    for (const auto& [x, slot] : fromLeft) order.push_back(slot);
    EXPECT_THAT(order, testing::ElementsAre(0, 3, 4, 2, 1));

    for (const Ref<XItem>& relic : Make("Prefabs/Main/relicsFormationItem")->Get<SlotRow>()->mListXItem) {
        EXPECT_EQ(relic->mLineType, TLineType::ENone);
    }
}

TEST_F(LayoutRulesTest, TheTeamCarouselsKeepTheirRowsAtTheirOwnScaleAndHaveADotATeam) {
    OpenTeams();
    // The hero editor is opened first and the relic editor from it, so both have been shown before
    // their carousels are read below.
    OpenEditor(Msg::EHero);
    Click("mBtnEditRelics");
    UntilIdle();
    for (Carousel::Carousel* carousel : {Page().mXTeamFormation->mCarousel.Get(), Page().mXEditHeroes->mCarousel.Get(),
                                         Page().mXEditRelics->mCarousel.Get()}) {
        EXPECT_EQ(carousel->PicthScale, 0);
        EXPECT_EQ(carousel->AdapterScale, 1);
    }
    // The hosts are of different classes; the casts give the list one element type.
    for (const Component* host :
         {static_cast<Component*>(Page().mXTeamFormation.Get()), static_cast<Component*>(Page().mXEditHeroes.Get()),
          static_cast<Component*>(Page().mXEditRelics.Get())}) {
        EXPECT_EQ(host->GetNode().FindBelow("dots")->Children().size(), KFormationCount);
    }
    // The block's relic slots: a button with its sign and caption, and a card.
    const Node& block = Page().mXTeamFormation->GetNode();
    for (int slot = 0; slot < KFormationSlots; ++slot) {
        const Ref<Node> place = block.FindBelow("relic" + std::to_string(slot));
        ASSERT_TRUE(place) << slot;
        EXPECT_EQ(place->GetAllInChildren<XItem>().size(), 1u);
        EXPECT_EQ(place->GetAllInChildren<XItem>().front()->mLineType, TLineType::ENone);
        EXPECT_EQ(place->GetAllInChildren<Button>().size(), 2u) << "the slot's and the card's";
    }
    // With five slots the loop ends at relic4, so a sixth place in the layout would otherwise go
    // unnoticed.
    EXPECT_FALSE(block.FindBelow("relic5"));
}

}  // namespace
