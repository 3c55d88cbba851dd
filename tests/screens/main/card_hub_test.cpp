/*
 * Opens the panes of the card hub and compares the cards in view with the hub's lists and the
 * player's record. Cards are collected from what is on the screen, so a test has to scroll a
 * section into view before it can read it. Changes are made directly on the role, and the tests
 * then leave a page or tab and come back to see them shown.
 */
#include "cards/xitem.h"
#include "data/item_dynamic_data.h"
#include "screens/main/hub/dravel.h"
#include "support/game_test.h"
#include "support/server/veteran.h"

namespace {

class CardHubTest : public Testing::GameTest {
protected:
    void OpenPane(const std::string& tab) {
        Click("XMenu/CARDS");
        Click("Dravel/tabs/" + tab);
        Frame();
    }

    // The cards in view on lines of this class, in reading order.
    static ItemList ItemsOn(const std::string& line) {
        ItemList items;
        for (const Testing::Sighting& card : Testing::See(line + "/XItem"))
            items.push_back(card.node->Get<XItem>()->mItem);
        return items;
    }
};

TEST_F(CardHubTest, GearListsTheRelicsByPowerAndThenTheScrolls) {
    StartVeteran();
    OpenPane("GEAR");
    EXPECT_EQ(TextOf("XGear/mRelicsNum"), "(" + std::to_string(Role().GetItemCount(Msg::EGear)) + "/300)");
    const auto power = [](const ItemPtr& relic) { return XRole::GetDynamicData(relic)->mPwr; };
    const ItemList relics = ItemsOn("XItemLine_Relics");
    ASSERT_GE(relics.size(), 9);
    EXPECT_EQ(relics.front(), Dravel::sDravel->mListPackageRelicsCard.front());
    // Sorted from strongest to weakest; relics of equal power may stand in any order.
    EXPECT_TRUE(std::ranges::is_sorted(relics, std::greater(), power));

    const Vec2 heading = PointOf("XGear/RELICS");
    Drag({540, 1500}, {540, 600}, 0.3f, 0.3f);
    // Another first card proves that the drag scrolled the list, without which the check on the
    // heading would mean nothing.
    EXPECT_NE(ItemsOn("XItemLine_Relics").front(), relics.front());
    EXPECT_NEAR(PointOf("XGear/RELICS").y, heading.y, 1) << "the heading stays pinned";

    ScrollTo("XItemLine_Scrolls/XItem", Vec2{540, 1000});
    // The whole list is compared, so all scrolls have to fit on the screen at this position.
    EXPECT_EQ(ItemsOn("XItemLine_Scrolls"), Dravel::sDravel->mListPackageScrollsCard);
}

TEST_F(CardHubTest, AnEmptySectionSaysSoUntilTheHubIsOpenedWithACardForIt) {
    StartBeginner();
    OpenPane("GEAR");
    EXPECT_TRUE(Sees("mNotCardRelics") && Sees("mNotCardScrolls") && Sees("(0/300)"));

    // A copy, so the role learns of the sword only through AddItemNum. The sword is a reference
    // into this copy, which must live until then.
    Msg::RoleInfo record = *Role().RoleInfo();
    const Msg::Item& sword = Support::AddCard(record, 2011);
    // The sword is added while another page is open, so that the hub is opened anew with it.
    Click("XMenu/STORE");
    Role().AddItemNum(Msg::EGear, sword.id(), 1, &sword);
    Click("XMenu/CARDS");
    EXPECT_EQ(ItemsOn("XItemLine_Relics").size(), 1);
    EXPECT_FALSE(Sees("mNotCardRelics"));
    EXPECT_TRUE(Sees("mNotCardScrolls"));
}

TEST_F(CardHubTest, TheInventoryListsStacksByIdAndFollowsTheirCounts) {
    StartVeteran();
    OpenPane("INVENTORY");
    const ItemList loot = ItemsOn("XItemLine_Inventory_Loot");
    ASSERT_GE(loot.size(), 9);
    EXPECT_TRUE(std::ranges::is_sorted(loot, {}, &Msg::Item::id));

    Click("Dravel/tabs/CODEX");
    EXPECT_TRUE(Sees("XItemLine_Codex"));
    // AddItemNum takes a difference: a stack of 21 gets 4300 more and ends at 4321.
    Role().AddItemNum(Msg::ELoot, loot.front()->id(), 4321 - loot.front()->nums());
    Click("Dravel/tabs/INVENTORY");
    EXPECT_TRUE(Sees("XInventory/4321"));

    ScrollTo("XItemLine_Inventory_Catalyst/XItem", Vec2{540, 1000});
    EXPECT_EQ(ItemsOn("XItemLine_Inventory_Catalyst").front()->id(), 200010);
}

}  // namespace
