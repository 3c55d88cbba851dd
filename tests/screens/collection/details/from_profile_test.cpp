/*
 * Opens the hero and relic details from a profile and checks each way out of them: swap, back,
 * unequip, and a lost connection. The player's own profile is opened over the store tab, so the
 * tests can tell whether the user lands where they came from. OpenWindows counts the windows still
 * on the stack, which shows whether details and profile were closed together or only the details.
 * Another player's profile is filled from a record built here.
 */
#include "framework/scenes/director.h"
#include "screens/collection/card_view/xhero_details_evolve.h"
#include "screens/collection/relic_details/xrelic_details.h"
#include "screens/main/teams/teams_fixture.h"
#include "screens/social/profile/xplayer_profile.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/xcanvas.h"

namespace {

// The details windows as the profile opens them, over whichever tab is current.
class DetailsFromProfileTest : public TeamsTest {
protected:
    // Scrolls first, as the entry may lie outside the visible part of the profile. The prefix
    // keeps the query to the profile and away from entries of the same name in other windows.
    void TapInProfile(const std::string& query) {
        ScrollTo("XPlayerProfile/" + query);
        Click("XPlayerProfile/" + query);
    }

    void OpenOwnProfileOverStore() {
        Click("XMenu/STORE");
        Click("mBtnRank");
    }

    static int OpenWindows() { return Windowing::UIManager::GetInstance()->ShowCurrentStackUIFormsCount(); }
};

TEST_F(DetailsFromProfileTest, SwapLeadsToAnEditorThatCanBeLeft) {
    StartWithLetters();
    for (const Msg::TItemType type : {Msg::EHero, Msg::EGear}) {
        OpenOwnProfileOverStore();
        TapInProfile(type == Msg::EHero ? "slot1" : "mListRelics#2");
        Click("mBtnSwap");
        // Swap closes the details and the profile below them, so that the editor does not open
        // under a window.
        EXPECT_EQ(OpenWindows(), 0);
        TapCard('D');
        LeaveEditor();
        // One letter per place, with a dot for an empty one: D now stands in the second place, the
        // one that was tapped.
        EXPECT_EQ(Saved(0, type), "AD..C");
        EXPECT_TRUE(Sees("XMenu/STORE"));
    }
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

// The windows stay while a new login shows its screen, and no editor can open under it.
TEST_F(DetailsFromProfileTest, SwapOverTheLoginScreenOpensNoEditor) {
    StartWithLetters();
    OpenOwnProfileOverStore();
    TapInProfile("slot1");
    XCanvas::Instance->SetState(TCanvasState::Loading);
    Click("mBtnSwap");
    XCanvas::Instance->SetState(TCanvasState::Main);
    Frame();
    EXPECT_FALSE(Sees("XEditHeroes"));
    EXPECT_TRUE(Sees("XMenu/STORE"));
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(DetailsFromProfileTest, EveryOtherWayOutReturnsToTheProfile) {
    StartWithLetters();
    OpenOwnProfileOverStore();
    // Unequip has to be the last of the three, since it empties slot1, which the other rounds need
    // to tap. The team then reads "A...C".
    for (const char* button : {"XheroDetails/mBtnBack", "mBtnRank", "XheroDetails/mBtnUnequip"}) {
        TapInProfile("slot1");
        Click(button);
        UntilIdle();
        EXPECT_TRUE(Sees("XPlayerProfile")) << button;
        // The one window left is the profile itself.
        EXPECT_EQ(OpenWindows(), 1) << button;
        EXPECT_TRUE(XMenu::sXMenu->mNormal->IsActive()) << button;
    }
    EXPECT_EQ(Shown(*XTeamFormation::sProfileBlock->mCarousel, Msg::EHero), "A...C");
}

TEST_F(DetailsFromProfileTest, ALinkLostForGoodClosesThemAndLeavesTheMenuWhole) {
    StartWithLetters();
    OpenOwnProfileOverStore();
    TapInProfile("slot1");
    // Made unreachable before the link is cut, so that no reconnection can succeed and the client
    // has to fall back to the login scene.
    Proxy().SetReachable(false);
    Proxy().Cut();
    Until([] { return Obrim::Director::Instance().IsRunning(Obrim::SceneType::EScene_Login); });
    EXPECT_EQ(OpenWindows(), 0);
    EXPECT_FALSE(Sees("XPlayerProfile") || Sees("XheroDetails"));

    Proxy().SetReachable(true);
    UntilInGame();
    // After the new login the whole way is walked once more, up to the editor, to show that
    // nothing of the closed windows is in its way.
    EXPECT_TRUE(XMenu::sXMenu->mNormal->IsActive());
    OpenOwnProfileOverStore();
    TapInProfile("slot1");
    Click("mBtnSwap");
    Until("XEditHeroes");
}

TEST_F(DetailsFromProfileTest, AnotherPlayersTeamIsOnlyLookedAt) {
    StartVeteran();
    const RoleInfoPtr other = std::make_shared<Msg::RoleInfo>();
    other->set_id(77);
    other->set_level(20);
    Msg::Formation& team = *other->mutable_extend_info()->add_formations();
    for (const int32_t row : {1011, 0, 1023, 0, 1155}) team.add_hero_ids(row ? Support::AddCard(*other, row).id() : 0);
    for (const int32_t row : {2021, 2031}) team.add_gear_ids(Support::AddCard(*other, row).id());
    Windowing::ShowForm<XPlayerProfile>()->InitUIForm(other);

    TapInProfile("slot4");
    std::vector<int32_t> rows;
    for (const ItemPtr& hero : XheroDetailsEvolve::sXheroDetailsEvolve->mListFormationDate) {
        rows.push_back(hero->static_id());
    }
    // The details skip empty slots and keep an order of their own: the hero of slot4, 1155, comes
    // second here and not last.
    EXPECT_THAT(rows, testing::ElementsAre(1011, 1155, 1023));
    EXPECT_EQ(Count("mListScrollRectPoint"), 3);
    // White marks the current page. 1155 is second in the list, so the second point is lit, and a
    // swipe moves the mark to the third, that of 1023.
    EXPECT_EQ(Find<Image>("mListScrollRectPoint#2")->GetColor(), Colors::KWhite);
    Swipe(1);
    EXPECT_EQ(Find<Image>("mListScrollRectPoint#3")->GetColor(), Colors::KWhite);
    Click("back");

    TapInProfile("mListRelics#2");
    EXPECT_EQ(XRelicDetails::sXRelicDetails->mItem->static_id(), 2031);
    // Nothing may be changed on another player's relic, so the buttons for it are absent.
    EXPECT_FALSE(Sees("mForge") || Sees("POWER UP"));
    EXPECT_EQ(Role().OtherRoleInfo(), nullptr);
}

}  // namespace
