#include "engine/graphics/renderer/opaque_cells.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/graphics/polygon.h"

namespace Engine {
namespace {

bool HasInk(const uint8_t* pixel) {
    uint32_t bytes = 0;
    std::memcpy(&bytes, pixel, sizeof bytes);
    return bytes != 0;
}

// In pixel edges, y down from the top, evenly around.
template <size_t Count>
const std::array<Vec2, Count>& Directions() {
    static const std::array<Vec2, Count> directions = [] {
        std::array<Vec2, Count> all;
        for (size_t index = 0; index < all.size(); ++index) {
            const double angle = 2 * M_PI * static_cast<double>(index) / Count;
            all[index] = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
        }
        return all;
    }();
    return directions;
}

// Of the ink, how far it reaches along each of the directions.
template <size_t Count>
using Reaches = std::array<float, Count>;

// A pixel at x spans x to x + 1, and filtering reads it from a pixel further on each side.
template <size_t Count>
void Reach(Reaches<Count>& reaches, int first, int last, int y) {
    const std::array<Vec2, Count>& directions = Directions<Count>();
    for (size_t index = 0; index < Count; ++index) {
        const Vec2 direction = directions[index];
        const float x = direction.x > 0 ? static_cast<float>(last + 2) : static_cast<float>(first - 1);
        const float down = direction.y > 0 ? static_cast<float>(y + 2) : static_cast<float>(y - 1);
        reaches[index] = std::max(reaches[index], direction.x * x + direction.y * down);
    }
}

// With the share u across and v up, x is u times the width and y is 1 - v times the height; a side keeps what reaches
// no further along its direction, with a margin for rounding.
template <size_t Count>
OpaqueCells::Side SideOfReach(size_t direction, float reach, glm::ivec2 pixels) {
    constexpr float KMargin = 1.0f / 64;
    const Vec2 along = Directions<Count>()[direction];
    const float width = static_cast<float>(pixels.x);
    const float height = static_cast<float>(pixels.y);
    return {{-along.x * width, along.y * height}, reach + KMargin - along.y * height};
}

void Cut(Polygon& polygon, const OpaqueCells::Side& side) {
    polygon.CutWhere([&](const Vertex& corner) { return side.At(corner.uv); });
}

// The share of the picture within all the sides.
float ShareWithin(std::span<const OpaqueCells::Side> sides) {
    Polygon within(MakeQuad({Vec2(0), Vec2(1)}, {Vec2(0), Vec2(1)}, Colors::KWhite));
    for (const OpaqueCells::Side& side : sides) Cut(within, side);
    return AreaOf(within.Corners());
}

// Whether a side cuts off any of a polygon given in shares.
bool CutsOff(const OpaqueCells::Side& side, std::span<const Vertex> corners) {
    return std::ranges::any_of(corners, [&](const Vertex& corner) { return side.At(corner.uv) < 0; });
}

// Of runs of angles with ink and empty ones between them, where each part begins and ends: each takes a run and half of
// the empty angles on either side. None where there are fewer than two runs or a part would not be convex.
std::vector<std::pair<float, float>> SpansOfRuns(const std::array<bool, OpaqueCells::KPartAngles>& hasInk) {
    constexpr int KAngles = OpaqueCells::KPartAngles;
    const auto empty = std::ranges::find(hasInk, false);
    if (empty == hasInk.end()) return {};
    struct Run {
        int first;
        int end;  // Past the last, counting on beyond a full turn.
    };
    std::vector<Run> runs;
    const int start = static_cast<int>(empty - hasInk.begin());
    for (int index = start; index < start + KAngles;) {
        if (!hasInk[index % KAngles]) {
            ++index;
            continue;
        }
        Run run{index, index};
        while (run.end < start + KAngles && hasInk[run.end % KAngles]) ++run.end;
        runs.push_back(run);
        index = run.end;
    }
    if (runs.size() < 2) return {};
    std::vector<std::pair<float, float>> spans;
    for (size_t index = 0; index < runs.size(); ++index) {
        const Run& before = runs[(index + runs.size() - 1) % runs.size()];
        const int gapStart = index == 0 ? before.end - KAngles : before.end;
        spans.emplace_back((static_cast<float>(gapStart) + static_cast<float>(runs[index].first)) / 2, 0.0f);
    }
    for (size_t index = 0; index < spans.size(); ++index) {
        auto& [from, to] = spans[index];
        to = spans[(index + 1) % spans.size()].first;
        if (to <= from) to += KAngles;
        if (to - from >= static_cast<float>(KAngles) / 2) return {};
    }
    return spans;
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
    // For each of the directions, the most that the ink reaches along it: in a row only its first and its last pixel
    // with ink can.
    Reaches<KInkDirections> reaches;
    reaches.fill(-INFINITY);
    bool hasAnyInk = false;
    for (int y = 0; y < bitmap.height; ++y) {
        const uint8_t* row = &bitmap.pixels[static_cast<size_t>(y) * bitmap.width * Bitmap::KPixelBytes];
        int first = 0;
        while (first < bitmap.width && !HasInk(&row[first * Bitmap::KPixelBytes])) ++first;
        if (first == bitmap.width) continue;
        int last = bitmap.width - 1;
        while (!HasInk(&row[last * Bitmap::KPixelBytes])) --last;
        hasAnyInk = true;
        Reach(reaches, first, last, y);
    }
    if (!hasAnyInk) return;

    const Quad picture = MakeQuad({Vec2(0), Vec2(1)}, {Vec2(0), Vec2(1)}, Colors::KWhite);
    for (size_t index = 0; index < reaches.size(); ++index) {
        const Side side = SideOfReach<KInkDirections>(index, reaches[index], mPixels);
        if (CutsOff(side, picture)) mInkSides[mInkSideCount++] = side;
    }
    if (ShareWithin(InkSides()) > 1 - KLeastShareCutOff) mInkSideCount = 0;
    FindInkParts(bitmap);
}

void OpaqueCells::FindInkParts(const Bitmap& bitmap) {
    if (int64_t{bitmap.width} * bitmap.height > KLargestPartedArea) return;
    // Parts leave out no more than the empty cells within the polygon around all of the ink, most of them.
    const float sharesLeftInBefore = mInkSideCount > 0 ? ShareWithin(InkSides()) : 1;
    const float emptyShare = static_cast<float>(mEmptyCells.count()) / static_cast<float>(mEmptyCells.size());
    if (emptyShare - (1 - sharesLeftInBefore) < KLeastShareLeftOutByParts) return;
    // Filtering reads ink this near, in pixels; beyond the middle, where that spans less than one of the angles, the
    // angles where no pixel with ink lies are empty but for what filtering reads next to them.
    constexpr float KNearInk = 2.5f;
    const float step = static_cast<float>(2 * M_PI) / KPartAngles;
    const float middle = KNearInk / std::sin(step);
    // Pixels with ink, every so many in a row and a column, where they lie from the middle: up, and counter-clockwise
    // in angles, while take says to go on.
    const Vec2 half = Vec2(mPixels) / 2.0f;
    const auto eachInk = [&](int every, const auto& take) {
        for (int y = 0; y < bitmap.height; y += every) {
            const uint8_t* row = &bitmap.pixels[static_cast<size_t>(y) * bitmap.width * Bitmap::KPixelBytes];
            for (int x = 0; x < bitmap.width; x += every) {
                if (!HasInk(&row[x * Bitmap::KPixelBytes])) continue;
                const Vec2 place(static_cast<float>(x) + 0.5f - half.x, half.y - static_cast<float>(y) - 0.5f);
                float angle = std::atan2(place.y, place.x) / step;
                if (angle < 0) angle += KPartAngles;
                if (!take(x, y, glm::length(place), angle)) return;
            }
        }
    };
    // Which angles hold ink only decides where the parts meet, not what they hold, so a few pixels tell it, and it is
    // known as soon as all of them do: as of most pictures, which have ink all around.
    constexpr int KEveryPixelLooked = 2;
    std::array<bool, KPartAngles> hasInk{};
    int anglesWithInk = 0;
    eachInk(KEveryPixelLooked, [&](int, int, float distance, float angle) {
        if (distance <= middle) return true;
        bool& has = hasInk[std::min(static_cast<int>(angle), KPartAngles - 1)];
        if (!std::exchange(has, true)) ++anglesWithInk;
        return anglesWithInk < KPartAngles;
    });
    // In angles, where each part begins and ends, the end beyond the beginning: with ink in runs of angles and
    // nothing between them, each run and half of the empty angles on either side; else equal parts.
    std::vector<std::pair<float, float>> spans = SpansOfRuns(hasInk);
    if (spans.empty()) {
        for (int from = 0; from < KPartAngles; from += KPartAngles / KEqualParts) {
            spans.emplace_back(static_cast<float>(from), static_cast<float>(from + KPartAngles / KEqualParts));
        }
    }

    // A part holds every pixel that filtering reads anywhere within its angles: every pixel with ink this near them,
    // in the part's row of pixels between the lines where it begins and ends, each moved out by that much, and not
    // more than that behind the middle. Of those in a row only the first and the last with ink can reach furthest.
    using PartReaches = Reaches<KPartDirections>;
    std::vector<PartReaches> reaches(spans.size());
    for (PartReaches& of : reaches) of.fill(-INFINITY);
    const float nearLine = KNearInk;
    for (size_t index = 0; index < spans.size(); ++index) {
        const Vec2 from(std::cos(spans[index].first * step), std::sin(spans[index].first * step));
        const Vec2 to(std::cos(spans[index].second * step), std::sin(spans[index].second * step));
        for (int y = 0; y < bitmap.height; ++y) {
            // Across the row, up from the middle: left of where the part begins, and right of where it ends.
            const float up = half.y - static_cast<float>(y) - 0.5f;
            float low = -INFINITY;
            float high = INFINITY;
            const auto keep = [&](Vec2 along, float sign) {
                const float across = along.y * sign;
                const float at = (along.x * up * sign + nearLine) / across;
                if (across > 0) high = std::min(high, at);
                if (across < 0) low = std::max(low, at);
                if (across == 0 && along.x * up * sign + nearLine < 0) high = -INFINITY;
            };
            keep(from, 1);
            keep(to, -1);
            // Nor more than that behind the middle, across the line that halves the part's angles.
            const Vec2 ahead = glm::normalize(from + to);
            const float beyond = -nearLine - ahead.y * up;
            if (ahead.x > 0) low = std::max(low, beyond / ahead.x);
            if (ahead.x < 0) high = std::min(high, beyond / ahead.x);
            if (ahead.x == 0 && beyond > 0) high = -INFINITY;
            const float width = static_cast<float>(bitmap.width);
            const int first = static_cast<int>(std::clamp(std::ceil(low + half.x - 0.5f), 0.0f, width));
            const int last = static_cast<int>(std::clamp(std::floor(high + half.x - 0.5f), -1.0f, width - 1));
            const uint8_t* row = &bitmap.pixels[static_cast<size_t>(y) * bitmap.width * Bitmap::KPixelBytes];
            int inkFirst = first;
            while (inkFirst <= last && !HasInk(&row[inkFirst * Bitmap::KPixelBytes])) ++inkFirst;
            if (inkFirst > last) continue;
            int inkLast = last;
            while (!HasInk(&row[inkLast * Bitmap::KPixelBytes])) --inkLast;
            Reach(reaches[index], inkFirst, inkLast, y);
        }
    }

    const Quad picture = MakeQuad({Vec2(0), Vec2(1)}, {Vec2(0), Vec2(1)}, Colors::KWhite);
    // Along the line from the middle at that angle, in shares, and the side of it where the angles grow.
    const auto alongAngle = [&](float angle) {
        return Vec2(std::cos(angle * step), std::sin(angle * step)) / Vec2(mPixels);
    };
    const auto sideOfAngle = [&](float angle) {
        const Vec2 along = alongAngle(angle);
        return Side{{-along.y, along.x}, (along.y - along.x) / 2};
    };
    float sharesLeftIn = 0;
    std::vector<InkPart> parts;
    for (size_t index = 0; index < spans.size(); ++index) {
        const auto [from, to] = spans[index];
        InkPart& part = parts.emplace_back();
        part.from = alongAngle(from);
        const Side high = sideOfAngle(to);
        Polygon within(picture);
        Cut(within, sideOfAngle(from));
        Cut(within, {-high.normal, -high.offset});
        const PartReaches& reach = reaches[index];
        // The sides that cut off most, one after another, while they cut off enough.
        std::vector<Side> candidates;
        for (size_t direction = 0; direction < reach.size(); ++direction) {
            if (reach[direction] == -INFINITY) continue;
            const Side side = SideOfReach<KPartDirections>(direction, reach[direction], mPixels);
            if (CutsOff(side, within.Corners())) candidates.push_back(side);
        }
        float area = AreaOf(within.Corners());
        while (part.count < part.sides.size() && !candidates.empty()) {
            float best = 0;
            size_t chosen = 0;
            for (size_t candidate = 0; candidate < candidates.size(); ++candidate) {
                Polygon cut = within;
                Cut(cut, candidates[candidate]);
                const float cutOff = area - AreaOf(cut.Corners());
                if (cutOff > best) {
                    best = cutOff;
                    chosen = candidate;
                }
            }
            if (best < KLeastShareCutOffAPart) break;
            Cut(within, candidates[chosen]);
            area -= best;
            part.sides[part.count++] = candidates[chosen];
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
        }
        sharesLeftIn += area;
    }
    if (sharesLeftIn < sharesLeftInBefore - KLeastShareLeftOutByParts) mInkParts = std::move(parts);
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
