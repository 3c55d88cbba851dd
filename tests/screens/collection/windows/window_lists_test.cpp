/*
 * Checks window layouts against the data and the code that fill them. Recipe lengths are computed
 * from the item table and compared with the number of cells a window binds to a field, while other
 * rows are compared with fixed counts. Cells are counted by walking the node tree and matching
 * ids, so a renamed or dropped cell shows up as a wrong count. The last test looks at names
 * instead, because the hero stage's nodes are told apart that way.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include "data/cfg_mgr.h"
#include "screens/collection/crafting/xcatelyst_synthesis.h"
#include "screens/collection/evolution/xawaken_hero.h"
#include "screens/collection/evolution/xevolve_hero.h"
#include "screens/collection/hero_details/hero_stage.h"
#include "screens/collection/hero_details/xhero_details.h"
#include "screens/collection/hero_details/xhero_details_package.h"
#include "screens/collection/power_up/xpower_up_hero.h"
#include "screens/collection/power_up/xpower_up_relic.h"
#include "screens/collection/relic_details/relic_forge.h"
#include "screens/collection/relic_details/xrelic_details.h"
#include "screens/collection/sorting/xsort_gear.h"
#include "screens/collection/sorting/xsort_heroes.h"
#include "support/game_test.h"
#include "ui/windows/ui_manager.h"

namespace {

// The windows lay out a fixed number of cells; the tables must never ask for more.
class WindowListsTest : public Testing::GameTest {
protected:
    // The most materials that one row of this kind names.
    static int LongestRecipe(Msg::TItemType type) {
        // Stays 0 when no row has this type; the callers assert on that, since a limit of 0 would
        // let any layout pass.
        int longest = 0;
        for (const Config::item::Record& row : CfgMgr::GetTable<Config::item>()->records()) {
            if (row.item_type() != type) continue;
            // An id of 0 marks an unused place and may stand anywhere, so a row with the ids 7, 0,
            // 9 counts as 2 materials.
            const auto named =
                std::count_if(row.material_ids().begin(), row.material_ids().end(), [](int32_t id) { return id != 0; });
            longest = std::max(longest, static_cast<int>(named));
        }
        return longest;
    }

    // The nodes below the window that its layout binds to this field.
    template <class Form>
    static size_t CountOf(const Ref<Form>& form, std::string_view field) {
        // The window's own root is left out; counting begins with its children.
        return CountBelow(form->GetNode(), field);
    }

    static size_t CountBelow(const Node& node, std::string_view field) {
        size_t count = 0;
        for (const Ref<Node>& child : node.Children()) {
            // A node can carry several ids separated by blanks, so each word is compared whole:
            // "mBtn mListItem" counts once for mListItem and not at all for mList.
            std::istringstream ids(child->Id());
            for (std::string id; ids >> id;) count += id == field;
            // The walk goes on below a node that matched, so nested cells are counted too.
            count += CountBelow(*child, field);
        }
        return count;
    }
};

TEST_F(WindowListsTest, EveryRecipeFitsItsCells) {
    StartVeteran();
    const int relic = LongestRecipe(Msg::EGear);
    const int hero = LongestRecipe(Msg::EHero);
    const int catalyst = LongestRecipe(Msg::ECatalyst);
    ASSERT_GT(relic, 0);
    ASSERT_GT(hero, 0);
    ASSERT_GT(catalyst, 0);

    const Ref<XRelicDetails> relics = Windowing::ShowForm<XRelicDetails>();
    // An exact match, because one cell is taken by the relic: a longest recipe of 4 materials
    // needs 5 cells.
    EXPECT_EQ(CountOf(relics, "mListForgeItem"), 1 + relic) << "the relic itself, then its materials";
    EXPECT_EQ(CountOf(relics, "mListPoint"), 5);

    const Ref<XEvolveHero> evolve = Windowing::ShowForm<XEvolveHero>();
    // The first check follows the table and fails when a recipe outgrows the window; the second
    // pins the layout itself, so hero recipes can name 4 materials at most.
    EXPECT_GE(CountOf(evolve, "mListItem"), hero);
    EXPECT_EQ(CountOf(evolve, "mListItem"), 4);

    const Ref<XCatelystSynthesis> craft = Windowing::ShowForm<XCatelystSynthesis>();
    // Icon, needed number, owned number and button of a material sit in separate lists, so the
    // shortest of the four limits the recipe.
    for (const size_t slots : {CountOf(craft, "mListLeftIcon"), CountOf(craft, "mListNeedNum"),
                               CountOf(craft, "mListOwnNum"), CountOf(craft, "mListBtn")}) {
        EXPECT_GE(slots, catalyst);
    }
    EXPECT_EQ(CountOf(craft, "mListSourcesItem"), 5);
}

TEST_F(WindowListsTest, TheRowsAreAsLongAsTheScreensCount) {
    StartVeteran();
    EXPECT_EQ(CountOf(Windowing::ShowForm<XPowerUpHero>(), "mListSmallCard"), 6);
    EXPECT_EQ(CountOf(Windowing::ShowForm<XPowerUpRelic>(), "mListSmallCard"), 6);

    const Ref<XheroDetails> details = Windowing::ShowForm<XheroDetails>();
    EXPECT_EQ(CountOf(details, "mListScrollRectPoint"), 5);
    EXPECT_EQ(CountOf(details, "mListGoStars"), 6);
    EXPECT_EQ(CountOf(Windowing::ShowForm<XheroDetailsPackage>(), "mListGoStars"), 6);

    // The pair names the base type SortForm, so that three different windows can share one loop.
    for (const auto& [form, rows] : {std::pair<Ref<SortForm>, size_t>{Windowing::ShowForm<XSortHeroes>(), 6},
                                     {Windowing::ShowForm<XSortRelics>(), 4},
                                     {Windowing::ShowForm<XSortScrolls>(), 4}}) {
        EXPECT_EQ(CountOf(form, "mListItem"), rows);
        // There is one entry list's scroll area for each row, so both counts must change together.
        EXPECT_EQ(CountOf(form, "mListScrollRect"), rows);
        for (const Ref<SortEntryList>& entries : form->GetNode().template GetAllInChildren<SortEntryList>()) {
            // A list that starts active would cover the rows before one of them is clicked.
            EXPECT_FALSE(entries->GetNode().IsActive()) << "an entry list waits for its row";
        }
    }
}

// Changing heroes empties the stage but for the camera, the glow and the three anchors.
TEST_F(WindowListsTest, TheStageKeepsItsCameraAndAnchorsByName) {
    StartVeteran();
    const Ref<HeroStage> stage = Windowing::ShowForm<XheroDetails>()->GetNode().GetInChildren<HeroStage>();
    ASSERT_TRUE(stage);
    const std::vector<Ref<Node>> parents = stage->GetNode().Children();
    // The children checked below hang on a single parent, and front() relies on there being one.
    ASSERT_EQ(parents.size(), 1);
    // These are the names allowed, not all of them required: a stage without Quad passes, but a
    // child with any other name fails.
    const std::set<std::string> kept = {"Camera", "beijingban", "Quad", "left", "right", "center"};
    std::set<std::string> names;
    for (const Ref<Node>& child : parents.front()->Children()) {
        EXPECT_TRUE(kept.contains(child->Name())) << child->Name();
        names.insert(child->Name());
        if (child->Name() == "center") {
            // The middle anchor must sit at zero.
            EXPECT_EQ(child->LocalPosition().x, 0);
        }
    }
    // The three anchors are the part that must be present.
    EXPECT_TRUE(names.contains("center") && names.contains("left") && names.contains("right"));
}

}  // namespace
