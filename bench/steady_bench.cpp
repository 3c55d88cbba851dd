// Art that stays put: in steady frames nothing is rasterised again and no texture page is made.

#include "drawn_game.h"
#include "support/driver/battle_bot.h"

namespace Bench {
namespace {

constexpr int KSteadyFrames = 300;
// Long enough for the workers to have finished what the screen first showed.
constexpr float KRestSeconds = 3;
constexpr float KLongestSettling = 30;

int64_t RastersAndPages(Engine::RenderResources& resources) {
    return resources.sprites.RastersMade() + resources.glyphs.RastersMade() + resources.pages.PagesAdded();
}

class SteadyGame final : public DrawnGame {
public:
    // Rasters made and pages added over the steady frames, once the screen has settled.
    int64_t CountOverSteadyFrames() {
        Engine::RenderResources& resources = GetRenderer().Resources();
        for (int frame = 0; frame < KRestSeconds * Time::KFramesPerSecond; ++frame) DrawnFrame();
        for (int frame = 0; frame < KLongestSettling * Time::KFramesPerSecond && resources.sprites.HasWork(); ++frame) {
            resources.sprites.WaitForWorkers();
            DrawnFrame();
        }
        const int64_t before = RastersAndPages(resources);
        for (int frame = 0; frame < KSteadyFrames; ++frame) DrawnFrame();
        return RastersAndPages(resources) - before;
    }

private:
    void DrawnFrame() {
        Frame();
        Draw();
    }
};

MEASURE(SteadyRasters) {
    constexpr int32_t KStage = 102003;
    SteadyGame game;
    game.StartVeteran();
    Report(THeadline::ESteadyRasters, "rasters and pages made over 300 frames of the main screen",
           static_cast<double>(game.CountOverSteadyFrames()));
    Testing::BattleBot bot(game);
    bot.Start(KStage);
    bot.UntilTurn();
    Report(THeadline::ESteadyRasters, "rasters and pages made over 300 frames of a battle awaiting a move",
           static_cast<double>(game.CountOverSteadyFrames()));
}

}  // namespace
}  // namespace Bench
