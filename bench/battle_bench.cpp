/*
 * Measures whole frames of an endlessly cascading battle, at the default window size and in a tiny
 * window.
 */
#include "endless_cascade.h"
#include "measure.h"

namespace Bench {
namespace {

MEASURE(CascadeFrame) {
    EndlessCascade game;
    game.ReportFrames(THeadline::EFrameRatioBattle, "a cascade", EndlessCascade::KRounds,
                      EndlessCascade::KeepCascading);
    // Both reports give the maxima that ReportFrames noted, so they come after it.
    game.ReportDrawCalls();
    game.ReportFillLayers(THeadline::EFillLayersBattle, "a cascade");
}

MEASURE(SmallCascadeFrame) {
    EndlessCascade(KSmallWindow)
        .ReportFrames(THeadline::EFrameRatioSmallBattle, "a cascade", EndlessCascade::KRounds,
                      EndlessCascade::KeepCascading);
}

}  // namespace
}  // namespace Bench
