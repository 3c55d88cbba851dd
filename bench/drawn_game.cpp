#include "drawn_game.h"

#include <fmt/format.h>

#include "engine/platform/window.h"

namespace Bench {

Engine::Renderer& DrawnGame::GetRenderer() {
    return GetApplication().GetWindow().GetRenderer();
}

void DrawnGame::Draw() {
    GetRenderer().DrawFrame();
    GetApplication().GetWindow().Present();
    ReadOnePixel(GetRenderer().Target());
}

void DrawnGame::BeforeFrame() {
    GameDriver::BeforeFrame();
    if (!mKeepsArtCurrent) return;
    GetRenderer().Gather();
    GetRenderer().Resources().sprites.WaitForWorkers();
    if (Time::FrameCount() % Time::KFramesPerSecond == 0) Draw();
}

void DrawnGame::ReportFrames(THeadline headline, std::string_view what, int rounds,
                             const std::function<void()>& betweenFrames) {
    const auto frame = [this] {
        GetApplication().Step();
        Draw();
    };
    int mostCalls = 0;
    const auto changeSides = [&] {
        GameDriver::BeforeFrame();
        betweenFrames();
        mostCalls = std::max(mostCalls, DrawCallCount(GetApplication()));
    };
    const auto replay = [this] { ReplayFrame(GetApplication()); };
    Report(headline, fmt::format("frame of {}, against bare SDL replaying its draw calls", what),
           Compare(frame, replay, rounds, changeSides));
    Report(THeadline::EDrawCalls, "most draw calls of such a frame", mostCalls);
}

}  // namespace Bench
