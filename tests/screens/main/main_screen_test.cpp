/*
 * Tests the frame around the pages: the tab bar, the guide's highlights, the inbox badge, the
 * resource bar and the list of modes. Most tests change the role or click a tab and then look at
 * what is shown, with a short wait where the display follows later or counts up. Several panels
 * hide the tab bar while they are open, so the tests also leave them by different ways and check
 * that it returns. The last test starts a game of its own for each screen shape.
 */
#include "screens/main/menu/xmenu.h"
#include "support/game_test.h"

namespace {

class MainScreenTest : public Testing::GameTest {
protected:
    static XMenu& Menu() { return *XMenu::sXMenu; }

    void ClickTab(const std::string& tab) { Click("XMenu/" + tab); }
    bool IsHighlighted(const std::string& tab) { return Sees("XMenu/" + tab + "/NewbieRect"); }
    int GoldShown() { return std::stoi(TextOf("XNavigator/gold")); }

    static std::vector<int> ActivePages() {
        std::vector<int> pages;
        for (int index = 0; index < XMenu::KTabCount; ++index) {
            // The pages are stored in the order of the tab constants, so an index found here can
            // be compared with XMenu::CARDS and the like.
            if (Menu().mListGameobject[index]->IsActive()) pages.push_back(index);
        }
        return pages;
    }
};

TEST_F(MainScreenTest, EachTabShowsItsPageAlone) {
    StartVeteran();
    EXPECT_THAT(ActivePages(), testing::ElementsAre(XMenu::STORE));
    // STORE is open from the start, so it comes last, where clicking it has to change the page.
    for (const auto& [tab, index] : {std::pair{"CARDS", XMenu::CARDS},
                                     {"PLAY", XMenu::PLAY},
                                     {"INBOX", XMenu::INBOX},
                                     {"GUILD", XMenu::GUILD},
                                     {"STORE", XMenu::STORE}}) {
        ClickTab(tab);
        UntilIdle();
        EXPECT_THAT(ActivePages(), testing::ElementsAre(index));
    }
}

TEST_F(MainScreenTest, ATabBringsBackThePagesThatAWindowHasHidden) {
    StartVeteran();
    Menu().mNormal->SetActive(false);
    ClickTab("CARDS");
    EXPECT_TRUE(Sees("Dravel/GEAR"));
}

TEST_F(MainScreenTest, TheGuideHighlightsATabUntilItIsCurrentOrItsStepIsDone) {
    StartBeginner([](Msg::RoleInfo& record) { record.set_guidebits(Msg::EGuide_ChooseHero); });
    EXPECT_TRUE(IsHighlighted("CARDS"));
    ClickTab("CARDS");
    EXPECT_FALSE(IsHighlighted("CARDS"));
    // The step is still open, so leaving the tab brings its highlight back.
    ClickTab("STORE");
    EXPECT_TRUE(IsHighlighted("CARDS"));

    // Finishing the step moves the highlight on to PLAY without a click.
    Role().SetGuideBitDone(Msg::EGuide_SetLeader);
    Wait(0.2f);
    EXPECT_FALSE(IsHighlighted("CARDS"));
    EXPECT_TRUE(IsHighlighted("PLAY"));
    ClickTab("PLAY");
    Wait(0.2f);
    EXPECT_FALSE(IsHighlighted("PLAY"));
}

TEST_F(MainScreenTest, TheInboxBadgeCountsMailsAndFriendRequests) {
    StartVeteran();
    // The badge is one sum: 3 mails and 2 requests show as 5.
    const int64_t waiting = Role().GetMailCount() + std::ssize(Role().ReqFriendList());
    EXPECT_EQ(TextOf("mMailSunParent"), std::to_string(waiting));

    Support::RawClient ada = OtherPlayer("Ada");
    Msg::ReqAddFriendR request;
    request.set_destid(Role().RoleInfo()->id());
    ada.Ask<Msg::ReqAddFriendA>(request);
    Wait(0.2f);
    EXPECT_EQ(TextOf("mMailSunParent"), std::to_string(waiting + 1));
}

TEST_F(MainScreenTest, ACounterCountsOnFromTheLastAmountThatItWasGiven) {
    StartVeteran([](Msg::RoleInfo& record) { record.set_gold(1000); });
    EXPECT_TRUE(Sees("XNavigator/Rank 22"));

    Role().SetItemNum(Msg::EGold, 0, 2000);
    Wait(0.4f);
    // About halfway from 1000 to 2000, so the wait must end while the counter is still running.
    EXPECT_NEAR(GoldShown(), 1500, 100);

    Role().SetItemNum(Msg::EGold, 0, 3000);
    Frame();
    // The new count starts from 2000, the amount given last, and not from the 1500 or so that was
    // on the screen.
    EXPECT_NEAR(GoldShown(), 2000, 20);
    Wait(1);
    EXPECT_EQ(GoldShown(), 3000);
}

TEST_F(MainScreenTest, TheResourceBarCatchesUpWhenItIsShownAgain) {
    StartVeteran();
    const Ref<Node> bar = Find("XNavigator");
    // This starts a count that hiding the bar interrupts. The next amount arrives while the bar is
    // hidden, and 70 must win over the unfinished count to 500.
    Role().SetItemNum(Msg::EGold, 0, 500);
    bar->SetActive(false);
    Role().SetItemNum(Msg::EGold, 0, 70);
    bar->SetActive(true);
    Wait(1);
    EXPECT_EQ(GoldShown(), 70);

    Click("mBtnVip");
    Until("COMING SOON");
}

TEST_F(MainScreenTest, TheModeListLeadsToItsPanelsAndBack) {
    StartVeteran();
    ClickTab("PLAY");
    Click("openModes");
    Click("mBtnCampaign");
    Tap("mBtnLeftArrow");
    EXPECT_TRUE(Sees("mAdventureTwo") && Sees("mBtnRightArrow"));
    EXPECT_FALSE(Sees("mAdventureOne") || Sees("mBtnLeftArrow"));
    Click("mXCampaign/mBtnBack");
    EXPECT_FALSE(Sees("mBtnRightArrow"));

    Click("mBtnExpedition");
    Until("COMING SOON");
    // The expedition's panel takes the tab bar away, and its back button has to return it.
    EXPECT_FALSE(Menu().IsShown());
    Click("mXExpeditionSelectAlly/back");
    EXPECT_TRUE(Menu().IsShown());

    Drag({540, 1300}, {540, 1200}, 0.3f, 0.3f);
    const float position = Find<ScrollView>("mScrollRectMode")->VerticalNormalizedPosition();
    // The position is 1 at the top, so this shows that the list did scroll before the background
    // is compared with it.
    EXPECT_LT(position, 0.9f);
    EXPECT_NEAR(Find<ScrollView>("mScrollRectBg")->VerticalNormalizedPosition(), position, 0.02f);

    Click("closeModes");
    EXPECT_FALSE(Sees("mModes"));
}

TEST_F(MainScreenTest, TheTabBarComesBackWhenTheProfileLeadsAwayFromAnAllyPanel) {
    StartVeteran();
    ClickTab("PLAY");
    Click("openModes");
    Click("mBtnExpedition");
    ASSERT_FALSE(Menu().IsShown());

    // Leaves the panel without its back button, the only other way out tested here, so the bar
    // must come back by itself.
    Menu().OpenFunctionByIndex(XMenu::GUILD);
    ASSERT_TRUE(Menu().IsShown());
    ClickTab("PLAY");
    EXPECT_TRUE(Menu().IsShown());
    // Returning to PLAY must not reopen the list of modes.
    EXPECT_FALSE(Sees("mModes"));
}

// No fixture here, because the screen size is fixed when a driver is made and each shape needs its
// own.
TEST(ScreenShape, AWideScreenZoomsAndANotchedOneKeepsItsEdgesFree) {
    struct Case {
        Vec2 screen;
        float zoom;
        float margin;
    };
    // The widths are about 0.56, 0.75 and 0.46 of the heights. Only the widest shape zooms, and
    // only the narrowest keeps a margin; a zoom of 0 stands for none.
    for (const Case& shape : {Case{{1080, 1920}, 0, 0}, {{2048, 2732}, 0.7f, 0}, {{1125, 2436}, 0, 70}}) {
        Testing::GameDriver game({.screenSize = shape.screen});
        game.StartVeteran();
        EXPECT_EQ(XMenu::sXMenu->mIsZoom, shape.zoom > 0);
        EXPECT_NEAR(XMenu::sXMenu->mZoomFactor, shape.zoom, 0.001f);
        EXPECT_EQ(XMenu::sXMenu->mNormal->OffsetMin().y, shape.margin);
        // Closed before the next driver starts, since the menu is reached through a static
        // pointer.
        game.Close();
    }
}

}  // namespace
