#include "engine/graphics/renderer/opaque_cells.h"

#include <algorithm>
#include <cmath>

namespace Engine {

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
}

bool OpaqueCells::IsOpaque(const Rect& part) const {
    return AreAllSet(mCells, part);
}

bool OpaqueCells::IsEmpty(const Rect& part) const {
    return AreAllSet(mEmptyCells, part);
}

bool OpaqueCells::AreAllSet(const Cells& cells, const Rect& part) const {
    if (mPixels.x == 0 || mPixels.y == 0 || cells.none()) return false;
    // As for most pictures that are opaque at all.
    if (cells.all()) return true;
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
            if (!cells.test(row * KCellsPerSide + column)) return false;
        }
    }
    return true;
}

}  // namespace Engine
