#include <fmt/format.h>

#include "drawn_game.h"

namespace Bench {
namespace {

MEASURE(MainScreenFrames) {
    constexpr int KRounds = 41;
    DrawnGame game;
    game.KeepArtCurrent();
    game.StartVeteran();
    for (const std::string_view tab : KTabs) {
        game.Click(tab);
        game.Wait(1);
        game.ReportFrames(THeadline::EFrameRatioMain, tab, KRounds);
    }
}

}  // namespace
}  // namespace Bench
