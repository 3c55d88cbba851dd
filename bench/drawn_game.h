#pragma once

#include <array>

#include "engine/graphics/renderer/renderer.h"
#include "measure.h"
#include "support/driver/game_driver.h"

namespace Bench {

inline constexpr std::array<std::string_view, 5> KTabs{"XMenu/CARDS", "XMenu/PLAY", "XMenu/GUILD", "XMenu/INBOX",
                                                       "XMenu/STORE"};

// The whole game under its driver, which by itself draws nothing.
class DrawnGame : public Testing::GameDriver {
public:
    // Draws the screen as it is, and waits until that is done.
    void Draw();
    // From now on every frame has its art rasterised and put into textures, as if it were drawn.
    void KeepArtCurrent() { mKeepsArtCurrent = true; }

    // Whole frames against bare SDL replaying their draw calls, and the most draw calls among them.
    void ReportFrames(
        THeadline headline, std::string_view what, int rounds, const std::function<void()>& betweenFrames = [] {});

protected:
    void BeforeFrame() override;
    Engine::Renderer& GetRenderer();

private:
    bool mKeepsArtCurrent = false;
};

}  // namespace Bench
