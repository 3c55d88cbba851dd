/*
 * Plays the game at its real pace and times how long things take to appear. Each frame passes
 * through BeforeFrame, which presents the previous one and waits for the next start unless a
 * timing method has already done so; two flags carry that between them. The timings all end in
 * MillisecondsFrom, which runs frames until the thing is open and its art settled.
 */
#include "played_game.h"

#include "framework/scenes/director.h"
#include "net/lock_screen.h"

namespace Bench {
namespace {

constexpr auto KFrameTime = std::chrono::duration_cast<PlayedGame::Clock::duration>(
    std::chrono::duration<double>(1.0 / Time::KFramesPerSecond));

}  // namespace

void PlayedGame::BeforeFrame() {
    GameDriver::BeforeFrame();  // NOLINT(bugprone-parent-virtual-call): this class draws for itself.
    if (!mIsDrawn) Present();
    if (!mIsAtFrameStart) AwaitFrameStart();
    // Both are used up by the frame that now begins, which must be drawn and waited for afresh.
    mIsAtFrameStart = false;
    mIsDrawn = false;
}

void PlayedGame::Present() {
    Draw();
    mLastPresent = Clock::now();
    mIsDrawn = true;
}

// As the game's own loop keeps its beat: a frame that ran late is not made up for, and one that waits for art begins
// as soon as it is made.
void PlayedGame::AwaitFrameStart() {
    // With a frame time of 16 ms and a last start at 100, a frame ready at 105 asks for 116, but
    // one ready at 130 asks for 130.
    mDue = GetRenderer().AwaitNextFrame(std::max(mDue + KFrameTime, Clock::now()));
    mIsAtFrameStart = true;
}

bool PlayedGame::IsSettled() {
    const Ref<LockScreen> lock = LockScreen::Existing();
    const bool isWaiting = (lock && lock->Depth() > 0) || Obrim::Director::Instance().IsLoading();
    return !isWaiting && GetRenderer().Resources().sprites.StandInsOfFrame() == 0;
}

std::optional<double> PlayedGame::MillisecondsFrom(Clock::time_point start, const std::function<bool()>& isOpen,
                                                   int framesToOpen) {
    bool hasOpened = false;
    for (int frame = 0; frame < KPatienceFrames; ++frame) {
        // The caller has already run the first frame, so it only needs presenting.
        if (frame > 0) Frame();
        Present();
        // Remembers an opening, so something that closes again is not taken for one that never
        // came.
        hasOpened |= isOpen();
        if (!hasOpened && frame >= framesToOpen) return std::nullopt;
        if (hasOpened && isOpen() && IsSettled()) {
            return std::chrono::duration<double, std::milli>(mLastPresent - start).count();
        }
    }
    // Beyond the limit in any case.
    return std::chrono::duration<double, std::milli>(mLastPresent - start).count();
}

std::optional<double> PlayedGame::MillisecondsUntilDrawn(Vec2 point, const std::function<bool()>& isOpen,
                                                         float secondsToOpen) {
    Input::FeedPointerDown(Testing::FlipY(point));
    // The press has its own frame, presented before the clock starts, so only the release is
    // timed.
    Frame();
    if (!mIsDrawn) Present();
    AwaitFrameStart();
    mTapStart = Clock::now();
    Input::FeedPointerUp(Testing::FlipY(point));
    Frame();
    return MillisecondsFrom(mTapStart, isOpen, static_cast<int>(secondsToOpen * Time::KFramesPerSecond));
}

double PlayedGame::MillisecondsSinceTapUntilDrawn(const std::function<bool()>& isOpen) {
    // Never empty, because the loop ends before its frame count reaches this allowance.
    return MillisecondsFrom(mTapStart, isOpen, KPatienceFrames).value();
}

double PlayedGame::MillisecondsUntilDrawn(const std::function<bool()>& isOpen) {
    for (int frame = 0; frame < KPatienceFrames; ++frame) {
        if (!mIsDrawn) Present();
        AwaitFrameStart();
        // Taken anew for each frame, so the waiting before the opening does not count.
        const Clock::time_point start = Clock::now();
        Frame();
        if (isOpen()) return MillisecondsFrom(start, isOpen, 0).value();
    }
    throw Testing::DriverError("what was awaited never opened");
}

}  // namespace Bench
