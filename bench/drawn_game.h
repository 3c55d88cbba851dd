#pragma once

#include <array>

#include "engine/graphics/renderer/renderer.h"
#include "measure.h"
#include "support/driver/game_driver.h"

namespace Bench {

inline constexpr std::array<std::string_view, 5> KTabs{"XMenu/CARDS", "XMenu/PLAY", "XMenu/GUILD", "XMenu/INBOX",
                                                       "XMenu/STORE"};

// A window so small that filling its pixels takes little time, so that a frame's time is mostly the game's own.
inline constexpr Vec2 KSmallWindow{270, 480};

// The whole game under its driver, which by itself draws nothing.
class DrawnGame : public Testing::GameDriver {
public:
    // In a window of the screen's size.
    explicit DrawnGame(Vec2 screenSize = Screen::KDefaultSize)
        : GameDriver(Testing::DriverOptions{.screenSize = screenSize}) {}

    // Draws the screen as it is, and waits until that is done.
    void Draw();
    // From now on every frame has its art rasterised and put into textures, as if it were drawn.
    void KeepArtCurrent() { mKeepsArtCurrent = true; }

    // Whole frames against bare SDL replaying their draw calls. Of those frames it notes the most draw calls and the
    // most pixels blended, which the two reports below give.
    void ReportFrames(
        THeadline headline, std::string_view what, int rounds, const std::function<void()>& betweenFrames = [] {});
    void ReportDrawCalls();
    void ReportFillLayers(THeadline headline, std::string_view what);
    // The same frames untimed, each drawn and then looked at.
    void PlayFrames(int rounds, const std::function<void()>& betweenFrames, const std::function<void()>& lookAt);

    Engine::Renderer& GetRenderer();

protected:
    void BeforeFrame() override;

private:
    bool mKeepsArtCurrent = false;
    int mMostCalls = 0;
    double mMostLayers = 0;
};

}  // namespace Bench
