/*
 * Drives an Application through SDL's event queue, windowed and headless, and checks what reaches
 * the scene and how the loop ends. The fixture pushes an event and steps once, so the effect can
 * be read right after. A quit event ends Run and marks the Device as quitting; Stop from another
 * thread ends it without that mark.
 */
#include "engine/platform/application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/graphics/pictures.h"

namespace {

using Engine::Application;

struct Witness : Component, IClickHandler {
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    void OnFocus(bool hasFocus) override { focusChanges.push_back(hasFocus); }

    int clicks = 0;
    std::vector<bool> focusChanges;
};

// A wide window, which shows the screen 270 pixels wide between two bars.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        // The members are built before this body runs, so the driver is named after mApplication
        // is constructed but before its first Step.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        mApplication.Step();
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        mApplication.Step();
    }
    void ClickAt(int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
        }
    }

    Application mApplication{{.windowSize = Vec2(800, 480)}};
    // Must stay below mApplication: members are built in this order and destroyed in reverse, so
    // the node is made after the application.
    Ref<Witness> mWitness =
        Testing::AddImage(Testing::AddCanvas(), {400, 800, 0}, {1000, 100})->GetNode().Add<Witness>();
};

TEST_F(WindowTest, MouseAndPictureAreLetterboxed) {
    // At 480 high, the screen of 1080 by 1920 is shown at a quarter, between bars of 265. From the
    // centre, pixel 500 is (500 - 400) * 4 = 400 and pixel 40 is (240 - 40) * 4 = 800, the middle
    // of the image. Pixel 560 gives 640, still on the image, which ends at 900, but past the
    // screen's edge at 540.
    ClickAt(500, 40);
    EXPECT_EQ(mWitness->clicks, 1);
    ClickAt(560, 40);
    EXPECT_EQ(mWitness->clicks, 1) << "the image reaches under the bar, where it takes no taps";
    EXPECT_EQ(mApplication.Capture().width, 270);
}

TEST_F(WindowTest, TheFirstFocusIsNotARegainedOne) {
    for (const Uint8 change :
         {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        Send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }
    EXPECT_EQ(mWitness->focusChanges, (std::vector{false, true}));
}

TEST_F(WindowTest, ClosingItEndsTheLoop) {
    Timer::After(0.05f, [] {
        SDL_Event quit{SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    mApplication.Run();
    EXPECT_TRUE(Device::IsQuitting());
}

TEST_F(WindowTest, AnotherThreadCanEndTheLoop) {
    // The jthread joins when the test body ends, before the fixture goes, so the captured this
    // stays valid.
    std::jthread stopper([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        mApplication.Stop();
    });
    mApplication.Run();
    EXPECT_FALSE(Device::IsQuitting()) << "the loop ends, and the program may go on";
}

TEST(ApplicationTest, HeadlessOpensNothingUntilAScreenshot) {
    Application application({.isHeadless = true});
    application.Step();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(application.Capture().height, 1920);
    Screen::SetSize({300, 700});
    EXPECT_EQ(application.Capture().height, 700);
    EXPECT_THROW(application.SaveScreenshot("/no/such/folder/shot.png"), EngineError);
}

TEST(DeviceTest, OpensOnlyWebAddresses) {
    const Engine::World world;
    std::vector<std::string> opened;
    Device::SetWebPageOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    int refused = 0;
    // Four of the five are refused, and the last reaches the opener unchanged, signs and all.
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://a\nb", "https://example.org/?a=$(b)"}) {
        Device::OpenWebPage(url, [&] { ++refused; });
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/?a=$(b)"});
    EXPECT_EQ(refused, 4);
}

}  // namespace
