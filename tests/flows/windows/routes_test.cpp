/*
 * Opens each window of a table by its taps, closes it by its exit and checks that the screen
 * beneath can be used again.
 */
#include <string>
#include <vector>

#include "support/game_test.h"

namespace {

// A window, the taps that lead to it from the store, and the one that closes it.
struct WindowRoute {
    const char* mWindow;
    std::vector<const char*> mTaps;
    const char* mExit;
};

class WindowRoutes : public Testing::GameTest, public testing::WithParamInterface<WindowRoute> {};

TEST_P(WindowRoutes, TapsOpenAndCloseIt) {
    const WindowRoute& route = GetParam();
    StartVeteran();
    for (const char* tap : route.mTaps) Click(tap);
    Until(route.mWindow);

    Click(std::string(route.mWindow) + "/" + route.mExit);
    UntilGone(route.mWindow);
    // The last thing tapped must be ready for another tap. This reads back(), so a route needs at
    // least one tap.
    UntilReady(route.mTaps.back());
}

const WindowRoute KWindowRoutes[] = {
    {"XFormSetting", {"mBtnSettings"}, "DONE"},
    {"XCatelystSynthesis", {"Supply Pack", "PackBigShow/XItem"}, "back"},
    {"XRelicDetailsSingle", {"Relic Pack", "PackBigShow/XItem"}, "back"},
};

// The window's name becomes the test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, WindowRoutes, testing::ValuesIn(KWindowRoutes),
                         [](const auto& info) { return info.param.mWindow; });

}  // namespace
