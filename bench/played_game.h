#pragma once

#include <chrono>

#include "drawn_game.h"

namespace Bench {

// The whole game as a player sees it: every frame is drawn and presented, and begins no sooner than a frame's time
// after the one before, so the workers have the time that they have in play and nothing waits for them untimed.
class PlayedGame : public DrawnGame {
public:
    using Clock = std::chrono::steady_clock;

    // Milliseconds from the release of a tap at the start of a frame until the first presented frame in which
    // `isOpen` holds and all art is at its own size, or until the patience runs out. None when `isOpen` does not come
    // to hold within `secondsToOpen`.
    std::optional<double> MillisecondsUntilDrawn(Vec2 point, const std::function<bool()>& isOpen,
                                                 float secondsToOpen = 1);
    // The same from the release of the last tap, for what comes after a window opened, such as its prescribed
    // animation.
    double MillisecondsSinceTapUntilDrawn(const std::function<bool()>& isOpen);
    // The same from the start of the frame in which `isOpen` first holds, for what opens by itself.
    double MillisecondsUntilDrawn(const std::function<bool()>& isOpen);

    // Whether the frame just presented shows all its art at its own size, and no request or scene change is under way.
    bool IsSettled();

protected:
    void BeforeFrame() override;

private:
    static constexpr int KPatienceFrames = 10 * Time::KFramesPerSecond;

    void Present();
    void AwaitFrameStart();
    std::optional<double> MillisecondsFrom(Clock::time_point start, const std::function<bool()>& isOpen,
                                           int framesToOpen);

    Clock::time_point mDue = Clock::now();
    Clock::time_point mLastPresent = Clock::now();
    Clock::time_point mTapStart = Clock::now();
    bool mIsDrawn = true;
    bool mIsAtFrameStart = false;
};

}  // namespace Bench
