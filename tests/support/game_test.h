#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
};

}  // namespace Testing
