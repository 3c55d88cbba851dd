/*
 * Follows the game from its very first start: the privacy statement, the consent given in it, and
 * the settings that must outlive a restart. The GameStart tests press buttons and let time pass,
 * using Restart where something has to be read back from storage. The last test needs no running
 * game and checks just the arithmetic that fits the statement to the screen.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/login/xprivacy_statement.h"
#include "fixtures/ui_test.h"
#include "framework/sound/xsetting.h"
#include "support/driver/game_driver.h"
#include "ui/ui.h"

namespace {

using GameStart = Testing::DrivenTest<Testing::GameDriver>;

TEST_F(GameStart, TheFirstStartAsksForConsentAndWaitsForIt) {
    // The window is due between 0.45 and 0.6 seconds after the start.
    Wait(0.45f);
    EXPECT_FALSE(Sees("XPrivacyStatement"));
    Wait(0.15f);
    EXPECT_TRUE(Sees("XPrivacyStatement"));

    Click("mBtnGo");
    EXPECT_THAT(OpenedPages(), testing::ElementsAre(testing::MatchesRegex("file:///.*/pages/privacy.html")));
    Wait(5);
    // Five seconds without an answer must not move the game on.
    EXPECT_TRUE(Obrim::Director::Instance().IsRunning(Obrim::SceneType::EScene_Boost));

    // Set to 0 here so that the 1 expected below must have been written after this point.
    Engine::Settings::SetInt("Language", 0);
    Click("mBtnAccept");
    // A second press straight after the first must not disturb the start.
    Tap("mBtnAccept");
    Until("Version:0.1.86");
    EXPECT_FALSE(Sees("XPrivacyStatement"));
    EXPECT_EQ(Engine::Settings::GetInt("Language"), 1);
}

// The toast says so, and the window tells where the statement lies, so that it can be read without a browser.
TEST_F(GameStart, WithoutABrowserTheStatementTellsWhereItsTextLies) {
    SetHasBrowser(false);
    Click("mBtnGo");
    EXPECT_TRUE(Sees("No web browser could be opened"));
    const std::string where = TextOf("mPageWhere");
    const std::string lead = "The full statement is kept at ";
    // Stops here on a wrong text, since the path is cut out by the length of the lead.
    ASSERT_TRUE(where.starts_with(lead)) << where;
    EXPECT_TRUE(std::filesystem::is_regular_file(where.substr(lead.size()))) << where;
    EXPECT_THAT(OpenedPages(), testing::IsEmpty());

    XPrivacyStatement::sPageUrl = "https://example.org/privacy";
    Wait(3);
    Click("mBtnGo");
    EXPECT_TRUE(Sees("No web browser could be opened"));
    EXPECT_EQ(TextOf("mPageWhere"), lead + "https://example.org/privacy");
}

TEST_F(GameStart, ConsentSurvivesAnEndDuringTheFade) {
    Click("mBtnAccept");
    Wait(0.1f);
    // Unless the fade is still running at this moment, the restart would not test what it should.
    ASSERT_TRUE(Obrim::Director::Instance().IsLoading());
    Restart();
    // Longer than the 0.6 seconds within which the window appears on a first start.
    Wait(0.7f);
    EXPECT_FALSE(Sees("XPrivacyStatement"));
    Until("Version:0.1.86");
}

TEST_F(GameStart, TheSoundSwitchesSurviveARestart) {
    const auto volumes = [] {
        return Vec2(AudioPlayer::Instance()->Volume("Music"), AudioPlayer::Instance()->Volume("SFX"));
    };
    Frame();
    EXPECT_EQ(volumes(), Vec2(1, 1));
    XSetting::Instance().ToggleMusic();
    XSetting::Instance().ToggleSfx();

    Restart();
    Frame();
    EXPECT_EQ(volumes(), Vec2(0, 0));
    // Music that is switched off still accepts a track, at volume 0.
    EXPECT_TRUE(XSoundConst::PlayMusic(XSoundConst::MainBg));
    AudioPlayer::Instance()->StopMusic();
    // Switching the music on must bring back MainBg although it was stopped, and must leave the
    // effects off.
    XSetting::Instance().ToggleMusic();
    EXPECT_EQ(volumes(), Vec2(1, 0));
    EXPECT_EQ(AudioPlayer::Instance()->MusicId(), "MainBg");
}

// A screen lower than the layout shrinks the statement by its height, with a margin; a narrower one by its width.
TEST(PrivacyStatement, ShrinksOnlyOnSmallerScreens) {
    struct Case {
        Vec2 screen;
        bool isShrunk;
        float zoomFactor;
    };
    // For example, 720 by 1280 gives 0.667 less the margin of 0.05, about 0.617, while 1000 by
    // 2000 is narrower but not lower and gives 1000 / 1080, about 0.926.
    const Case cases[] = {
        {{1080, 1920}, false, 0},
        {{720, 1280}, true, 1280.0f / 1920 - 0.05f},
        {{1000, 2000}, true, 1000.0f / 1080},
        {{1440, 2560}, false, 0},
    };
    for (const Case& test : cases) {
        Screen::SetSize(test.screen);
        // Starts at a value that no case expects, so the call must write the factor even when it
        // returns false.
        float zoomFactor = -1;
        EXPECT_EQ(XPrivacyStatement::GetIsNeedZoomOut(zoomFactor), test.isShrunk) << test.screen.x;
        EXPECT_NEAR(zoomFactor, test.zoomFactor, 1e-5f) << test.screen.x;
    }
    // The screen size is shared by the whole process, so it is put back for later tests.
    Screen::SetSize(Screen::KDefaultSize);
}

}  // namespace
