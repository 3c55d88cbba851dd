// What a straight cut leaves of a convex polygon, and what its new corners carry along.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/polygon.h"

namespace {

using Engine::Polygon;
using Engine::Vertex;

// A square of side 2 from the origin, its texture coordinates running from 0 to 1 and its alpha from left to right.
Engine::Quad Square() {
    Engine::Quad square = Engine::MakeQuad({Vec2(0), Vec2(2)}, {Vec2(0), Vec2(1)}, Colors::KWhite);
    for (Vertex& corner : square) corner.color.a = corner.position.x / 2;
    return square;
}

TEST(Polygon, ACutKeepsThePartWithinAndCarriesTheMapToItsNewCorners) {
    struct Case {
        const char* what;
        Vec3 normal;
        float offset;
        size_t corners;
        float area;
    };
    const Case cases[] = {
        {"a side that it lies within", {1, 0, 0}, 1, 4, 4},        {"a side that it lies beyond", {1, 0, 0}, -3, 0, 0},
        {"a side through its middle", {1, 0, 0}, -1, 4, 2},        {"a side across a corner", {-1, -1, 0}, 1, 3, 0.5f},
        {"a side that cuts off a corner", {1, 1, 0}, -1, 5, 3.5f}, {"a side through two corners", {1, -1, 0}, 0, 3, 2},
    };
    for (const Case& cut : cases) {
        Polygon polygon(Square());
        polygon.Cut(cut.normal, cut.offset);
        const auto corners = polygon.Corners();
        EXPECT_EQ(corners.size(), cut.corners) << cut.what;
        EXPECT_NEAR(Engine::AreaOf(corners), cut.area, 1e-5f) << cut.what;
        for (const Vertex& corner : corners) {
            EXPECT_GE(glm::dot(cut.normal, corner.position) + cut.offset, -1e-5f) << cut.what;
            // The map stays that of the square.
            EXPECT_NEAR(corner.uv.x, corner.position.x / 2, 1e-5f) << cut.what;
            EXPECT_NEAR(corner.uv.y, corner.position.y / 2, 1e-5f) << cut.what;
            EXPECT_NEAR(corner.color.a, corner.position.x / 2, 1e-5f) << cut.what;
        }
    }
}

TEST(Polygon, CutsOneAfterAnotherLeaveWhatAllOfThemKeep) {
    Polygon polygon(Square());
    // Down to the square from 0.5 to 1.5, then a side that leaves it as it is, then one beyond all of it.
    polygon.Cut({1, 0, 0}, -0.5f);
    polygon.Cut({-1, 0, 0}, 1.5f);
    polygon.Cut({0, 1, 0}, -0.5f);
    polygon.Cut({0, -1, 0}, 1.5f);
    EXPECT_EQ(polygon.Corners().size(), 4u);
    EXPECT_NEAR(Engine::AreaOf(polygon.Corners()), 1, 1e-5f);
    polygon.Cut({1, 0, 0}, 0);
    EXPECT_NEAR(Engine::AreaOf(polygon.Corners()), 1, 1e-5f);
    polygon.Cut({1, 0, 0}, -2);
    EXPECT_TRUE(polygon.Corners().empty());
    // A polygon with no corners stays so.
    polygon.Cut({1, 0, 0}, 10);
    EXPECT_TRUE(polygon.Corners().empty());
}

TEST(Polygon, ACornerThatIsNoNumberIsCutAway) {
    Engine::Quad square = Square();
    square[2].position.x = NAN;
    Polygon polygon(square);
    polygon.Cut({1, 0, 0}, 1);
    for (const Vertex& corner : polygon.Corners()) EXPECT_FALSE(std::isnan(corner.position.x));
}

}  // namespace
