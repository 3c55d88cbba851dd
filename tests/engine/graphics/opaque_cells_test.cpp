#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/graphics/polygon.h"
#include "engine/graphics/renderer/opaque_cells.h"

namespace {

using Engine::Bitmap;
using Engine::OpaqueCells;

// White where the test holds, clear elsewhere; pixel centres, y down from the top.
Bitmap Drawn(int width, int height, const std::function<bool(Vec2)>& isInk) {
    Bitmap bitmap{width, height, Engine::Pixels(size_t{Bitmap::KPixelBytes} * width * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isInk(Vec2(x, y) + 0.5f)) continue;
            std::fill_n(&bitmap.pixels[(static_cast<size_t>(y) * width + x) * Bitmap::KPixelBytes], Bitmap::KPixelBytes,
                        UINT8_MAX);
        }
    }
    return bitmap;
}

float ShareWithin(const OpaqueCells& cells) {
    Engine::Polygon within(Engine::MakeQuad({Vec2(0), Vec2(1)}, {Vec2(0), Vec2(1)}, Colors::KWhite));
    for (const OpaqueCells::Side& side : cells.InkSides()) {
        within.CutWhere([&](const Engine::Vertex& corner) { return side.At(corner.uv); });
    }
    return Engine::AreaOf(within.Corners());
}

// Every pixel that filtering reads for a pixel with ink lies within the sides, and beyond them only empty parts of the
// picture: a fir's slanted sides are followed closely, not cut off at an octagon's corners.
TEST(OpaqueCells, TheSidesOfTheInkHoldAllOfItAndLittleElse) {
    constexpr int KSide = 200;
    struct Case {
        const char* what;
        std::function<bool(Vec2)> isInk;
        float mostShareWithin;  // Of the picture, within the sides.
    };
    const Case cases[] = {
        {"a fir", [](Vec2 at) { return at.y >= 2 * std::abs(at.x - KSide / 2.0f); }, 0.62f},
        {"a disc", [](Vec2 at) { return glm::distance(at, Vec2(KSide / 2.0f)) <= KSide / 2.0f; }, 0.82f},
        {"a thin slanted streak", [](Vec2 at) { return std::abs(at.x - at.y) < 6; }, 0.2f},
    };
    for (const Case& test : cases) {
        const Bitmap bitmap = Drawn(KSide, KSide, test.isInk);
        const OpaqueCells cells(bitmap);
        ASSERT_FALSE(cells.InkSides().empty()) << test.what;
        EXPECT_LT(ShareWithin(cells), test.mostShareWithin) << test.what;
        for (int y = 0; y < KSide; ++y) {
            for (int x = 0; x < KSide; ++x) {
                if (!test.isInk(Vec2(x, y) + 0.5f)) continue;
                // The corners of the pixels that filtering reads around this one, as shares from the lower left.
                for (const Vec2 corner :
                     {Vec2(x - 1, y - 1), Vec2(x + 2, y - 1), Vec2(x - 1, y + 2), Vec2(x + 2, y + 2)}) {
                    const Vec2 share(corner.x / KSide, 1 - corner.y / KSide);
                    for (const OpaqueCells::Side& side : cells.InkSides()) {
                        ASSERT_GE(side.At(share), 0) << test.what << " at " << x << " " << y;
                    }
                }
            }
        }
    }
}

// Beams from the middle lie in parts of the turn that fill it without overlapping, each within its own sides with all
// that filtering reads of its ink; a picture with ink all around its middle has no parts.
TEST(OpaqueCells, BeamsLieInPartsThatHoldAllOfTheirInkAndLittleElse) {
    constexpr int KSide = 200;
    const Vec2 middle(KSide / 2.0f);
    const auto isBeam = [&](Vec2 at) {
        const Vec2 from = at - middle;
        const float turns = std::atan2(from.y, from.x) / static_cast<float>(2 * M_PI) * 12;
        return std::abs(turns - std::round(turns)) < 0.15f && glm::length(from) < KSide / 2.0f;
    };
    const OpaqueCells cells(Drawn(KSide, KSide, isBeam));
    const std::span<const OpaqueCells::InkPart> parts = cells.InkParts();
    ASSERT_EQ(parts.size(), 12u);
    const auto isWithin = [](std::span<const OpaqueCells::Side> sides, Vec2 share) {
        return std::ranges::all_of(sides, [&](const OpaqueCells::Side& side) { return side.At(share) >= 0; });
    };
    const auto cross = [](Vec2 one, Vec2 other) { return one.x * other.y - one.y * other.x; };
    // Within its angle, as shares from the middle.
    const auto cutToAngle = [&](size_t index, Engine::Polygon& polygon) {
        const Vec2 from = parts[index].from;
        const Vec2 to = parts[(index + 1) % parts.size()].from;
        polygon.CutWhere([&](const Engine::Vertex& corner) { return cross(from, corner.uv - 0.5f); });
        polygon.CutWhere([&](const Engine::Vertex& corner) { return -cross(to, corner.uv - 0.5f); });
    };
    float shareWithin = 0;
    for (size_t index = 0; index < parts.size(); ++index) {
        Engine::Polygon within(Engine::MakeQuad({Vec2(0), Vec2(1)}, {Vec2(0), Vec2(1)}, Colors::KWhite));
        cutToAngle(index, within);
        for (const OpaqueCells::Side& side : parts[index].Sides()) {
            within.CutWhere([&](const Engine::Vertex& corner) { return side.At(corner.uv); });
        }
        shareWithin += Engine::AreaOf(within.Corners());
    }
    EXPECT_LT(shareWithin, 0.5f);
    EXPECT_LT(shareWithin, ShareWithin(cells) - 0.25f);
    // Off the pixels' corners and centres, where the lines between parts may pass.
    for (int y = 0; y < KSide; ++y) {
        for (int x = 0; x < KSide; ++x) {
            const Vec2 share((x + 0.3f) / KSide, 1 - (y + 0.6f) / KSide);
            const auto isInAngle = [&](const OpaqueCells::InkPart& part) {
                const size_t index = &part - parts.data();
                return cross(part.from, share - 0.5f) >= 0 &&
                       cross(parts[(index + 1) % parts.size()].from, share - 0.5f) < 0;
            };
            ASSERT_EQ(std::ranges::count_if(parts, isInAngle), 1) << x << " " << y;
            // Filtering reads a pixel's neighbours, to their far sides.
            bool isNearInk = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) isNearInk |= isBeam(Vec2(x + dx, y + dy) + 0.5f);
            }
            if (!isNearInk) continue;
            const auto part = std::ranges::find_if(parts, isInAngle);
            ASSERT_TRUE(isWithin(part->Sides(), share)) << x << " " << y;
        }
    }

    const Bitmap disc = Drawn(KSide, KSide, [&](Vec2 at) { return glm::distance(at, middle) <= KSide / 2.0f; });
    EXPECT_TRUE(OpaqueCells(disc).InkParts().empty());
}

TEST(OpaqueCells, APictureWithFewEmptyCornersHasNoInkSides) {
    const Bitmap bitmap = Drawn(100, 100, [](Vec2 at) { return at.x > 3 || at.y > 3; });
    EXPECT_TRUE(OpaqueCells(bitmap).InkSides().empty());
}

}  // namespace

// The largest rectangle that IsOpaque or IsEmpty holds for: the middle of a rounded tile, of a ring, of a part of one.
TEST(OpaqueCells, TheLargestOpaqueOrEmptyMiddleHoldsAndFillsMostOfWhatItCan) {
    constexpr float KSide = 256;
    const auto roundedTile = [](Vec2 at) {
        const Vec2 inner = glm::clamp(at, Vec2(40), Vec2(KSide - 40));
        return glm::distance(at, inner) <= 40;
    };
    const auto ring = [](Vec2 at) {
        const float distance = glm::distance(at, Vec2(KSide / 2));
        return distance <= KSide / 2 && distance >= KSide / 2 - 12;
    };
    struct Case {
        const char* what;
        std::function<bool(Vec2)> isInk;
        bool isOpaque;  // Or else empty.
        Rect part;
        float leastShare;  // Of the part.
    };
    const Case cases[] = {
        {"a rounded tile", roundedTile, true, {Vec2(0), Vec2(1)}, 0.6f},
        {"the lower left of a rounded tile", roundedTile, true, {Vec2(0), Vec2(0.5f)}, 0.55f},
        {"a ring", ring, false, {Vec2(0), Vec2(1)}, 0.25f},
        {"a ring, in a part that holds no empty cell", ring, false, {{0, 0.45f}, {0.05f, 0.55f}}, 0},
        {"a ring, which holds nothing opaque", ring, true, {Vec2(0), Vec2(1)}, 0},
    };
    for (const Case& test : cases) {
        const OpaqueCells cells(Drawn(static_cast<int>(KSide), static_cast<int>(KSide), test.isInk));
        const Rect found = test.isOpaque ? cells.LargestOpaque(test.part) : cells.LargestEmpty(test.part);
        if (test.leastShare == 0) {
            EXPECT_TRUE(found.IsEmpty()) << test.what;
            continue;
        }
        ASSERT_FALSE(found.IsEmpty()) << test.what;
        EXPECT_TRUE(test.isOpaque ? cells.IsOpaque(found) : cells.IsEmpty(found)) << test.what;
        EXPECT_TRUE(found.min.x >= test.part.min.x && found.min.y >= test.part.min.y &&
                    found.max.x <= test.part.max.x && found.max.y <= test.part.max.y)
            << test.what;
        EXPECT_GT(found.Width() * found.Height(), test.part.Width() * test.part.Height() * test.leastShare)
            << test.what;
    }
}
