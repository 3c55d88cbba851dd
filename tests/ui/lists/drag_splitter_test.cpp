#include "ui/lists/drag_splitter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The angle is taken from straight up, so that 180 is straight down and 90 either way sideways.
TEST(DragSplitterTest, ADragWithin60DegreesOfUpOrDownIsUpOrDown) {
    const struct {
        float degrees;
        bool isUpOrDown;
    } cases[]{{0, true},    {45, true},  {59, true},  {61, false}, {90, false},
              {119, false}, {121, true}, {180, true}, {-45, true}, {-90, false}};
    for (const auto& drag : cases) {
        const float radians = drag.degrees * static_cast<float>(M_PI) / 180;
        PointerEvent beginning;
        beginning.delta = Vec2{std::sin(radians), std::cos(radians)} * 40.0f;
        EXPECT_EQ(IsUpOrDownDrag(beginning), drag.isUpOrDown) << drag.degrees << " degrees";
    }
}

}  // namespace
