/*
 * Visits each main tab at a given window size and reports its frame times under that size's
 * headline.
 */
#include "drawn_game.h"

namespace Bench {
namespace {

void MeasureTabs(Vec2 screenSize, THeadline headline) {
    constexpr int KRounds = 41;
    DrawnGame game(screenSize);
    game.KeepArtCurrent();
    game.StartVeteran();
    for (const std::string_view tab : KTabs) {
        game.Click(tab);
        game.Wait(1);
        game.ReportFrames(headline, tab, KRounds);
        // Draw calls and fill layers are reported at the default size only, so the small window
        // adds nothing to their headlines.
        if (screenSize != Screen::KDefaultSize) continue;
        game.ReportDrawCalls();
        game.ReportFillLayers(THeadline::EFillLayersMain, tab);
    }
}

MEASURE(MainScreenFrames) {
    MeasureTabs(Screen::KDefaultSize, THeadline::EFrameRatioMain);
}

MEASURE(SmallMainScreenFrames) {
    MeasureTabs(KSmallWindow, THeadline::EFrameRatioSmallMain);
}

}  // namespace
}  // namespace Bench
