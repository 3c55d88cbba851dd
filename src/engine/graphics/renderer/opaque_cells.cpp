#include "engine/graphics/renderer/opaque_cells.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/graphics/polygon.h"

namespace Engine {
namespace {

// The share of the picture within all the sides.
float ShareWithin(std::span<const OpaqueCells::Side> sides) {
    const Quad picture = MakeQuad({Vec2(0), Vec2(1)}, {Vec2(0), Vec2(1)}, Colors::KWhite);
    Polygon within(picture);
    for (const OpaqueCells::Side& side : sides) {
        within.CutWhere([&](const Vertex& corner) { return glm::dot(side.normal, corner.uv) + side.offset; });
    }
    return AreaOf(within.Corners());
}

}  // namespace

OpaqueCells::OpaqueCells(const Bitmap& bitmap)
    : mPixels(bitmap.width, bitmap.height), mCellPixels((glm::max(mPixels, 1) + KCellsPerSide - 1) / KCellsPerSide) {
    if (bitmap.pixels.empty()) return;
    mCells.set();
    mEmptyCells.set();
    // A large picture is read whenever it goes up, so a cell's row of pixels is looked at only while the cell is
    // opaque or empty.
    for (int y = 0; y < bitmap.height; ++y) {
        const uint8_t* row = &bitmap.pixels[static_cast<size_t>(y) * bitmap.width * Bitmap::KPixelBytes];
        const int cellRow = y / mCellPixels.y * KCellsPerSide;
        for (int first = 0, column = 0; first < bitmap.width; first += mCellPixels.x, ++column) {
            const int cell = cellRow + column;
            if (!mCells.test(cell) && !mEmptyCells.test(cell)) continue;
            const int end = std::min(first + mCellPixels.x, bitmap.width);
            uint8_t alphas = UINT8_MAX;
            uint8_t bytes = 0;
            for (int x = first; x < end; ++x) {
                const uint8_t* pixel = &row[x * Bitmap::KPixelBytes];
                alphas &= pixel[Bitmap::KAlphaByte];
                for (size_t byte = 0; byte < Bitmap::KPixelBytes; ++byte) bytes |= pixel[byte];
            }
            if (alphas != UINT8_MAX) mCells.reset(cell);
            if (bytes != 0) mEmptyCells.reset(cell);
        }
    }
    if (!mCells.all()) FindInkSides(bitmap);
    mOpaque = Which(mCells);
    mEmpty = Which(mEmptyCells);
}

OpaqueCells::TCells OpaqueCells::Which(const Cells& cells) const {
    if (mPixels.x == 0 || mPixels.y == 0 || cells.none()) return TCells::ENone;
    return cells.all() ? TCells::EAll : TCells::ESome;
}

void OpaqueCells::FindInkSides(const Bitmap& bitmap) {
    const auto hasInk = [](const uint8_t* pixel) {
        uint32_t bytes = 0;
        std::memcpy(&bytes, pixel, sizeof bytes);
        return bytes != 0;
    };
    // In pixel edges, y down from the top, a pixel at x spans x to x + 1, and filtering reads it from a pixel further
    // on each side. For each of the directions, the most that the ink reaches along it: in a row only its first and its
    // last pixel with ink can.
    static const std::array<Vec2, KInkDirections> directions = [] {
        std::array<Vec2, KInkDirections> all;
        for (size_t index = 0; index < all.size(); ++index) {
            const double angle = 2 * M_PI * static_cast<double>(index) / KInkDirections;
            all[index] = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
        }
        return all;
    }();
    std::array<float, KInkDirections> reaches;
    reaches.fill(-INFINITY);
    bool hasAnyInk = false;
    for (int y = 0; y < bitmap.height; ++y) {
        const uint8_t* row = &bitmap.pixels[static_cast<size_t>(y) * bitmap.width * Bitmap::KPixelBytes];
        int first = 0;
        while (first < bitmap.width && !hasInk(&row[first * Bitmap::KPixelBytes])) ++first;
        if (first == bitmap.width) continue;
        int last = bitmap.width - 1;
        while (!hasInk(&row[last * Bitmap::KPixelBytes])) --last;
        hasAnyInk = true;
        for (size_t index = 0; index < directions.size(); ++index) {
            const Vec2 direction = directions[index];
            const float x = direction.x > 0 ? static_cast<float>(last + 2) : static_cast<float>(first - 1);
            const float down = direction.y > 0 ? static_cast<float>(y + 2) : static_cast<float>(y - 1);
            reaches[index] = std::max(reaches[index], direction.x * x + direction.y * down);
        }
    }
    if (!hasAnyInk) return;

    // With the share u across and v up, x is u times the width and y is 1 - v times the height; a side keeps what
    // reaches no further along its direction, with a margin for rounding.
    const float width = static_cast<float>(bitmap.width);
    const float height = static_cast<float>(bitmap.height);
    constexpr float KMargin = 1.0f / 64;
    const auto cutsOff = [](const Side& side) {
        return std::ranges::any_of(std::array{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)},
                                   [&](Vec2 corner) { return glm::dot(side.normal, corner) + side.offset < 0; });
    };
    for (size_t index = 0; index < directions.size(); ++index) {
        const Vec2 direction = directions[index];
        const Side side{{-direction.x * width, direction.y * height}, reaches[index] + KMargin - direction.y * height};
        if (cutsOff(side)) mInkSides[mInkSideCount++] = side;
    }
    if (ShareWithin(InkSides()) > 1 - KLeastShareCutOff) mInkSideCount = 0;
}

bool OpaqueCells::IsOpaque(const Rect& part) const {
    return AreAllSet(mCells, mOpaque, part);
}

bool OpaqueCells::IsEmpty(const Rect& part) const {
    return AreAllSet(mEmptyCells, mEmpty, part);
}

bool OpaqueCells::AreAllSet(const Cells& cells, TCells which, const Rect& part) const {
    if (which == TCells::ENone) return false;
    // As for most pictures that are opaque at all.
    if (which == TCells::EAll) return true;
    // The whole picture holds a cell that is not.
    if (part.min.x <= 0 && part.min.y <= 0 && part.max.x >= 1 && part.max.y >= 1) return false;
    // One pixel more on each side, which filtering mixes in at the edges.
    const auto firstPixel = [](float share, int pixels) {
        return std::clamp(static_cast<int>(std::floor(share * static_cast<float>(pixels))) - 1, 0, pixels - 1);
    };
    const auto lastPixel = [](float share, int pixels) {
        return std::clamp(static_cast<int>(std::ceil(share * static_cast<float>(pixels))), 0, pixels - 1);
    };
    const glm::ivec2 low(firstPixel(part.min.x, mPixels.x), firstPixel(1 - part.max.y, mPixels.y));
    const glm::ivec2 high(lastPixel(part.max.x, mPixels.x), lastPixel(1 - part.min.y, mPixels.y));
    for (int row = low.y / mCellPixels.y; row <= high.y / mCellPixels.y; ++row) {
        for (int column = low.x / mCellPixels.x; column <= high.x / mCellPixels.x; ++column) {
            if (!cells[row * KCellsPerSide + column]) return false;
        }
    }
    return true;
}

Rect OpaqueCells::Largest(bool isOpaque, const Rect& part) const {
    for (const Found& found : mFound) {
        if (found.isKnown && found.isOpaque == isOpaque && found.part == part) return found.largest;
    }
    Found& found = mFound[mNextFound];
    mNextFound = (mNextFound + 1) % mFound.size();
    found = {part, LargestSet(isOpaque ? mCells : mEmptyCells, part), isOpaque, true};
    return found.largest;
}

Rect OpaqueCells::LargestSet(const Cells& cells, const Rect& part) const {
    if (mPixels.x == 0 || mPixels.y == 0 || cells.none() || part.IsEmpty()) return {};
    if (cells.all()) return part;
    const Vec2 pixels(mPixels);
    // In pixels, y down from the top, as the cells are.
    const Rect within{{part.min.x * pixels.x, (1 - part.max.y) * pixels.y},
                      {part.max.x * pixels.x, (1 - part.min.y) * pixels.y}};
    const auto cellOf = [](float pixel, int cellPixels) {
        return std::clamp(static_cast<int>(std::floor(pixel / static_cast<float>(cellPixels))), 0, KCellsPerSide - 1);
    };
    const glm::ivec2 low(cellOf(within.min.x, mCellPixels.x), cellOf(within.min.y, mCellPixels.y));
    const glm::ivec2 high(cellOf(std::nextafter(within.max.x, 0.0f), mCellPixels.x),
                          cellOf(std::nextafter(within.max.y, 0.0f), mCellPixels.y));
    // Filtering reads one pixel beyond, but for the picture's own edges; a little more keeps rounding on the safe side.
    constexpr float KFilterRim = 1 + 1.0f / 64;
    const auto span = [&](int first, int last, int cellPixels, int all) {
        const float from = static_cast<float>(first * cellPixels);
        const float to = static_cast<float>(std::min((last + 1) * cellPixels, all));
        return std::pair(from > 0 ? from + KFilterRim : 0.0f, to < static_cast<float>(all) ? to - KFilterRim : to);
    };

    Rect best;
    float bestArea = 0;
    for (int top = low.y; top <= high.y; ++top) {
        std::bitset<KCellsPerSide> columns;
        columns.set();
        for (int bottom = top; bottom <= high.y; ++bottom) {
            for (int column = low.x; column <= high.x; ++column) {
                if (!cells.test(bottom * KCellsPerSide + column)) columns.reset(column);
            }
            const auto [fromY, toY] = span(top, bottom, mCellPixels.y, mPixels.y);
            for (int first = low.x; first <= high.x; ++first) {
                if (!columns.test(first)) continue;
                int last = first;
                while (last < high.x && columns.test(last + 1)) ++last;
                const auto [fromX, toX] = span(first, last, mCellPixels.x, mPixels.x);
                const Rect found = Rect{{std::max(fromX, within.min.x), std::max(fromY, within.min.y)},
                                        {std::min(toX, within.max.x), std::min(toY, within.max.y)}};
                const float area = found.IsEmpty() ? 0 : found.Width() * found.Height();
                if (area > bestArea) {
                    bestArea = area;
                    best = found;
                }
                first = last;
            }
        }
    }
    if (bestArea == 0) return {};
    return {{best.min.x / pixels.x, 1 - best.max.y / pixels.y}, {best.max.x / pixels.x, 1 - best.min.y / pixels.y}};
}

}  // namespace Engine
