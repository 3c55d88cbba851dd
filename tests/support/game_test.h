#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/hit_test.h"
#include "player/xrole.h"
#include "support/driver/game_driver.h"

namespace Testing {

// The fixture for playing the whole game: the driver's steps are the test's own.
//
//     TEST_F(ShopTest, APackIsPaidForOnce) {
//         StartVeteran();
//         Click("SHOP");
//         ...
//         EXPECT_EQ(DifferencesAfterRelogin(), "");
//     }
class GameTest : public testing::Test, public GameDriver {
protected:
    static XRole& Role() { return *XRole::instance(); }

    void TearDown() override { Close(); }

    // Over a second, as long as a guide arrow's bounce, the one node never covers the other.
    void ExpectToKeepClearOf(const Node& moving, const Node& other) {
        constexpr int KFrames = 30;
        for (int frame = 0; frame < KFrames; ++frame) {
            Wait(1.0f / KFrames);
            const std::optional<Rect> movingBox = Engine::VisibleRect(moving);
            const std::optional<Rect> otherBox = Engine::VisibleRect(other);
            ASSERT_TRUE(movingBox && otherBox);
            EXPECT_TRUE(movingBox->Intersection(*otherBox).IsEmpty()) << "frame " << frame;
        }
    }
};

}  // namespace Testing
