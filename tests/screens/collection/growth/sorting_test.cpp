/*
 * Drives the sorting pop-ups of the team list, the team editor and the gear page, and reads the
 * flag or icon that tells whether a sorting is set. A choice takes two clicks, one on a row and
 * one on an entry of the list it opens, and counts only once the pop-up is left by SET or by its
 * close button. Choices stay in the rows between openings, so later steps of a test build on
 * earlier ones.
 */
#include "screens/collection/growth/growth_fixture.h"
#include "screens/main/hub/xgear.h"
#include "screens/main/teams/xteams.h"

namespace {

class SortingTest : public GrowthTest {
protected:
    // Rows count from 1.
    void Choose(int row, const std::string& entry) {
        Click("XSortHeroesItem#" + std::to_string(row));
        Click("XSortHeroesChildItem/*" + entry);
    }

    // Returns the team list's flag as it stands right after SET; relics and scrolls have flags of
    // their own.
    bool AfterSetting(const std::function<void()>& choices) {
        Click("XTeams/mBtnSort");
        choices();
        Click("SET");
        return XTeams::sXTeams->mIsSort;
    }
};

TEST_F(SortingTest, AnyChoiceButAFirstEntryCountsAndNoneChangesTheList) {
    StartWith({{1014}, {KBlueHero, 9}, {1011}});
    EXPECT_TRUE(AfterSetting([&] { Choose(1, "Level"); }));
    EXPECT_TRUE(AfterSetting([&] { Choose(2, "Water"), Choose(1, "Power"); }));
    EXPECT_EQ(IdsOn("XItemLine_Teams"), mIds);
    // Row 1 still stands on Power from the step before, so with row 2 back on its first entry no
    // row counts.
    EXPECT_FALSE(AfterSetting([&] { Choose(2, "NoFilter"), Click("mBtnArrow"); }));
    EXPECT_TRUE(AfterSetting([&] { Click("mBtnOnlyEvolvableHeroes"); }));
}

TEST_F(SortingTest, CloseGoesBackFromAListAndSetsFromTheRowsAndTheMaskAppliesNothing) {
    StartWith({{1011}});
    Click("XTeams/mBtnSort");
    Choose(3, "Dragon");
    // This point lies on the mask outside the pop-up.
    Tap(Vec2{540, 60});
    EXPECT_FALSE(Sees("XSortHeroes") || XTeams::sXTeams->mIsSort);

    Click("XTeams/mBtnSort");
    Click("XSortHeroesItem#4");
    // With an entry list open, the first close only returns to the rows, where Dragon is still
    // chosen. The second one closes the pop-up and applies it.
    Click("XSortHeroes/mBtnClose");
    EXPECT_TRUE(Sees("XSortHeroesItem/*Dragon"));
    Click("XSortHeroes/mBtnClose");
    EXPECT_TRUE(!Sees("XSortHeroes") && XTeams::sXTeams->mIsSort);
}

TEST_F(SortingTest, ClearInsideAnEntryListLeavesAUsablePopUp) {
    StartWith({{1011}});
    EXPECT_TRUE(AfterSetting([&] { Choose(2, "Fire"); }));
    Click("XTeams/mBtnSort");
    Click("XSortHeroesItem#5");
    Click("CLEAR");
    EXPECT_FALSE(XTeams::sXTeams->mIsSort);

    EXPECT_FALSE(AfterSetting([&] {
        UntilReady("SET");
        // Five of the six rows are filters; the first holds the sort key and has no such entry.
        EXPECT_EQ(Count("XSortHeroesItem/*No Filter"), 5);
        EXPECT_FALSE(Sees("XSortHeroesChildItem"));
    }));
}

TEST_F(SortingTest, TheEditorsIconTurnsGreenAtOnce) {
    StartWith({{1011}});
    Click("EDIT TEAM");
    const Ref<Image> icon = Find<Image>("XEditHeroes/mBtnSort/icon");
    // Read before the pop-up opens, as the value to compare with.
    const SpritePtr plain = icon->GetSprite();
    Click("XEditHeroes/mBtnSort");
    Choose(1, "Attack");
    Click("SET");
    EXPECT_NE(icon->GetSprite(), plain);
}

TEST_F(SortingTest, RelicsAndScrollsHaveAFlagEach) {
    StartWith({{KSword}});
    Click("Dravel/tabs/GEAR");
    Click("mBtnSortRelics");
    Choose(3, "GvG Defender");
    Click("SET");
    EXPECT_TRUE(XGear::sXGear->mIsSortRelics && !XGear::sXGear->mIsSortScroll);

    Click("mBtnSortScroll");
    Choose(1, "Level");
    Click("SET");
    Click("mBtnSortRelics");
    Click("CLEAR");
    EXPECT_TRUE(!XGear::sXGear->mIsSortRelics && XGear::sXGear->mIsSortScroll);
}

}  // namespace
