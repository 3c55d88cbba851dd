/*
 * Drives the whole game frame by frame and draws it, for benchmarks that time its frames or look
 * into them. Draw builds the frame, presents it and reads a pixel back, which makes SDL finish the
 * work. ReportFrames sets such frames against a replay of their draw calls and notes the maxima
 * that the two other reports give afterwards.
 */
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
    // One frame in KFramesPerSecond is drawn in full; the others stop after gathering.
    if (Time::FrameCount() % Time::KFramesPerSecond == 0) Draw();
}

void DrawnGame::ReportFrames(THeadline headline, std::string_view what, int rounds,
                             const std::function<void()>& betweenFrames) {
    const auto frame = [this] {
        GetApplication().Step();
        Draw();
    };
    mMostCalls = 0;
    mMostLayers = 0;
    const auto changeSides = [&] {
        // Named with its class, the call skips the override above and so its gathering and extra
        // drawing.
        GameDriver::BeforeFrame();
        betweenFrames();
        mMostCalls = std::max(mMostCalls, DrawCallCount(GetApplication()));
        mMostLayers = std::max(mMostLayers, FillLayers(GetApplication()));
    };
    const auto replay = [this] { ReplayFrame(GetApplication()); };
    const Vec2 window = GetRenderer().CurrentViewport().rect.Size();
    Report(headline,
           fmt::format("frame of {} in {} x {}, against bare SDL replaying its draw calls", what, window.x, window.y),
           Compare(frame, replay, rounds, changeSides));
}

void DrawnGame::PlayFrames(int rounds, const std::function<void()>& betweenFrames,
                           const std::function<void()>& lookAt) {
    for (int round = 0; round < rounds; ++round) {
        GetApplication().Step();
        Draw();
        // Looks before betweenFrames changes the game that was just drawn.
        lookAt();
        GameDriver::BeforeFrame();
        betweenFrames();
    }
}

void DrawnGame::ReportDrawCalls() {
    Report(THeadline::EDrawCalls, "most draw calls of such a frame", mMostCalls);
}

void DrawnGame::ReportFillLayers(THeadline headline, std::string_view what) {
    Report(headline, fmt::format("most pixels blended in a frame of {}, in screens", what), mMostLayers);
}

}  // namespace Bench
