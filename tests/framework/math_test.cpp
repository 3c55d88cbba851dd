#include <gmock/gmock.h>

#include "engine/world_fixture.h"
#include "framework/framework.h"
#include "framework/math/ground_box.h"

namespace {

using namespace Obrim::XMath;
using Mathematics = Engine::WorldTest;

TEST_F(Mathematics, AnglesRunClockwiseAndWrap) {
    const std::pair<Vec2, float> angles[] = {{{0, -1}, 90}, {{-1, 0}, 180}, {{0, 1}, 270}, {{0, 0}, 90}, {{3, 3}, 315}};
    for (const auto& [direction, angle] : angles) EXPECT_FLOAT_EQ(VectorAngle(direction), angle);
    const std::pair<float, float> wraps[] = {{-30, 330}, {720, 0}, {359.5f, 359.5f}, {-1e-6f, 0}};
    for (const auto& [angle, wrapped] : wraps) EXPECT_EQ(FixedAngle(angle), wrapped);
}

TEST_F(Mathematics, DistancesLinesAndSectors) {
    EXPECT_EQ(FastDistanceV2({0, 0}, {3, 4}), 5.125f);
    EXPECT_EQ(LinearLerp2({0, 0}, {10, 0}, -0.5f), Vec2(-5, 0));
    EXPECT_EQ(LinearLerp2({0, 0}, {10, 0}, 2), Vec2(10, 0));
    EXPECT_FALSE(IsPoint2InSector2({0, 0}, {0, 0}, {1, 0}, 45, 1));
    EXPECT_TRUE(IsPoint2InSector2({0, 0}, {0, 0}, {1, 0}, 120, 1));

    Vec2 hit;
    EXPECT_FALSE(LineIntersects({0, 0}, {1, 1}, {0, 5}, {2, 2}, hit));
    EXPECT_TRUE(LineIntersectsWithRect({5, 5}, {20, 5}, {0, 10}, {10, 0}, hit));
    EXPECT_EQ(hit, Vec2(10, 5));
    EXPECT_TRUE(LineIntersectsWithRect({5, 5}, {5, 5}, {0, 10}, {10, 0}, hit));
    EXPECT_EQ(hit, Vec2(5, 10));

    Node::Create("Ground")->Add<GroundBox>()->mSize = {4, 6, 4};
    EXPECT_EQ(GetGroundHitYPos({2.04f, 0, 0}), 3);
    EXPECT_EQ(GetGroundHitYPos({2.06f, 0, 0}), 10);
}

TEST_F(Mathematics, RandomIndexesFollowTheirWeights) {
    const auto count = [](std::array<int, 3> weights) {
        std::array<int, 3> hits{};
        for (int draw = 0; draw < 3000; ++draw) ++hits.at(GetRandomIndex(weights, 3));
        return hits;
    };
    const auto about = [](int hits) { return testing::AllOf(testing::Gt(hits - 100), testing::Lt(hits + 100)); };
    Random::Seed(1);
    EXPECT_THAT(count({2, 0, 1}), testing::ElementsAre(about(2000), 0, about(1000)));
    EXPECT_THAT(count({0, 0, 0}), testing::Each(about(1000)));
    EXPECT_EQ(GetRandomIndex({}, 0), -1);
}

TEST_F(Mathematics, SeededStreamsWrapIn32Bits) {
    using namespace GameMath;
    seedArtifact->Set(1000);
    EXPECT_EQ(SeededRandom::GetInt(RandType::Artifact), -1616538073);
    EXPECT_EQ(seedArtifact->Get(), -1616538073);
    EXPECT_THROW(SeededRandom::GetInt(RandType::NoSeed), std::invalid_argument);
}

TEST_F(Mathematics, VersionsCompareByNumber) {
    using enum GameMath::VersionComparisonResult;
    const std::pair<const char*, GameMath::VersionComparisonResult> cases[] = {
        {"0.1.86", EQUAL}, {"0.1.9", NEW}, {"0.2.0", OLD}, {"0.1", NON_COMPARABLE}, {"0.x.1", NON_COMPARABLE}};
    for (const auto& [other, result] : cases) EXPECT_EQ(GameMath::CompareVersions("0.1.86", other), result) << other;
}

}  // namespace
