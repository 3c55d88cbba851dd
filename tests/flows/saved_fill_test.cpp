// The renderer leaves out what opaque art covers whole and draws opaque art without blending, which must look the
// same as blending everything.

#include "engine/graphics/renderer/renderer.h"
#include "engine/platform/window.h"
#include "support/driver/battle_bot.h"
#include "support/game_test.h"

namespace {

using Engine::Bitmap;

class SavedFill : public Testing::GameTest {
protected:
    // The same instant drawn both ways, so nothing moves in between. A battle has some effects that differ from one
    // drawing to the next anyway: the pixels where two drawings of the same kind differ are left out.
    void ExpectTheSameWithEverythingBlended(std::string_view what) {
        Engine::RenderResources& resources = GetApplication().GetWindow().GetRenderer().Resources();
        const Bitmap saved = GetApplication().Capture();
        const double savedPixels = resources.drawList.BlendedPixels();
        const Bitmap savedAgain = GetApplication().Capture();
        resources.skipsHiddenFill = false;
        const Bitmap full = GetApplication().Capture();
        const double allPixels = resources.drawList.BlendedPixels();
        resources.skipsHiddenFill = true;

        ASSERT_EQ(saved.pixels.size(), full.pixels.size());
        const auto difference = [](const Bitmap& one, const Bitmap& other, size_t index) {
            return std::abs(one.pixels[index] - other.pixels[index]);
        };
        int largest = 0;
        size_t stillPixels = 0;
        for (size_t index = 0; index < saved.pixels.size(); ++index) {
            if (difference(saved, savedAgain, index) > 0) continue;
            ++stillPixels;
            largest = std::max(largest, difference(saved, full, index));
        }
        EXPECT_LE(largest, 1) << what;
        EXPECT_GT(stillPixels, saved.pixels.size() * 99 / 100) << what;
        EXPECT_LT(savedPixels, allPixels * 0.9) << what;
    }
};

TEST_F(SavedFill, LooksTheSameInBattleAtItsVictoryOnTheMainScreenInCardsAndInTheStore) {
    StartVeteran();
    ExpectTheSameWithEverythingBlended("the main screen");
    Click("XMenu/CARDS");
    Wait(1);
    ExpectTheSameWithEverythingBlended("CARDS");
    Click("XMenu/STORE");
    Wait(1);
    ExpectTheSameWithEverythingBlended("the store");

    constexpr int32_t KStage = 102006;
    Testing::BattleBot bot(*this);
    bot.Start(KStage);
    Until([] { return Testing::BattleBot::IsTurn(); });
    ExpectTheSameWithEverythingBlended("a battle");
    // The victory's bursts, rays and rings, as they spread.
    bot.Finish();
    for (int frame = 0; frame < 6; ++frame) {
        Wait(0.25f);
        ExpectTheSameWithEverythingBlended("the victory");
    }
}

}  // namespace
