#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "engine/art/drawing.h"
#include "engine/core/error.h"

namespace Engine {
namespace {

constexpr size_t KPixelBytes = Bitmap::KPixelBytes;
constexpr size_t KAlphaByte = Bitmap::KAlphaByte;

// Linear filtering mixes a visible pixel with its transparent neighbours, which would darken every edge if those stayed
// black. So each visible pixel lends its colour to the transparent ones around it.
void BleedColors(Bitmap& bitmap) {
    const size_t rowBytes = bitmap.width * KPixelBytes;
    const auto lendToNeighbours = [&](const uint8_t* pixel, int x, int y) {
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
                uint8_t* neighbour = &bitmap.pixels[row * rowBytes + column * KPixelBytes];
                if (neighbour[KAlphaByte] == 0) std::memcpy(neighbour, pixel, KAlphaByte);
            }
        }
    };
    for (int y = 0; y < bitmap.height; ++y) {
        const uint8_t* pixel = &bitmap.pixels[y * rowBytes];
        const uint8_t* above = y > 0 ? pixel - rowBytes : pixel;
        const uint8_t* below = y + 1 < bitmap.height ? pixel + rowBytes : pixel;
        for (int x = 0; x < bitmap.width; ++x) {
            const size_t alpha = x * KPixelBytes + KAlphaByte;
            if (pixel[alpha] == 0) continue;
            const size_t left = x > 0 ? alpha - KPixelBytes : alpha;
            const size_t right = x + 1 < bitmap.width ? alpha + KPixelBytes : alpha;
            const bool isInside = pixel[left] && pixel[right] && above[alpha] && below[alpha];
            if (!isInside) lendToNeighbours(pixel + x * KPixelBytes, x, y);
        }
    }
}

// Those columns of a bitmap, without copying when they are all of it.
Bitmap KeptColumns(Bitmap bitmap, int firstColumn, int columns) {
    if (firstColumn == 0 && columns == bitmap.width) return bitmap;
    Bitmap kept{columns, bitmap.height, Pixels(KPixelBytes * columns * bitmap.height)};
    const size_t rowBytes = bitmap.width * KPixelBytes;
    const bool isInside = firstColumn >= 0 && firstColumn + columns <= bitmap.width;
    if (!isInside || bitmap.pixels.size() < rowBytes * bitmap.height) return kept;
    for (int row = 0; row < bitmap.height; ++row) {
        std::memcpy(&kept.pixels[row * columns * KPixelBytes],
                    &bitmap.pixels[row * rowBytes + firstColumn * KPixelBytes], columns * KPixelBytes);
    }
    return kept;
}

}  // namespace

Bitmap Sprite::RasteriseColumns(int width, int height, int firstColumn, int columns) const {
    return KeptColumns(Rasterise(width, height), firstColumn, columns);
}

Bitmap Drawing::Rasterise(int width, int height) const {
    return Rasterise(width, height, 0, width);
}

Bitmap Drawing::Rasterise(int width, int height, int firstColumn, int columns) const {
    if (width <= 0 || height <= 0 || columns <= 0 || firstColumn < 0 || firstColumn + columns > width) return {};
    // Bleeding reads each pixel's neighbours, so a band is drawn with a column more on either side than it keeps. The
    // rasteriser follows each edge down from where it starts, so bands side by side come out as the whole would, where
    // bands one above the other would not.
    const int left = std::max(firstColumn - 1, 0);
    const int drawnColumns = std::min(firstColumn + columns + 1, width) - left;
    Bitmap bitmap{drawnColumns, height};

    // The reader always keeps a file's aspect ratio, so the stretch is written into the file, and a band is the part
    // of the whole that its view box shows.
    const std::string svg = fmt::format(R"(<svg width="{2}" height="{1}" viewBox="{3} 0 {2} {1}">{4}</svg>)", width,
                                        height, drawnColumns, left, FittedTo({{0, 0}, {width, height}}));
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    const size_t size = KPixelBytes * drawnColumns * height;
    if (!surface) {
        ReportError(fmt::format("cannot rasterise a drawing at {} x {}: {}", width, height, IMG_GetError()));
        bitmap.pixels = Pixels(size);
        return KeptColumns(std::move(bitmap), firstColumn - left, columns);
    }
    const bool isAsWanted = surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->w == drawnColumns &&
                            surface->h == height && surface->pitch == static_cast<int>(drawnColumns * KPixelBytes);
    if (isAsWanted) {
        bitmap.pixels = Pixels(static_cast<uint8_t*>(surface->pixels), size,
                               std::shared_ptr<const SDL_Surface>(surface, SDL_FreeSurface));
    } else {
        bitmap.pixels = Pixels(size);
        SDL_ConvertPixels(std::min(drawnColumns, surface->w), std::min(height, surface->h), surface->format->format,
                          surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                          static_cast<int>(drawnColumns * KPixelBytes));
        SDL_FreeSurface(surface);
    }
    BleedColors(bitmap);
    return KeptColumns(std::move(bitmap), firstColumn - left, columns);
}

}  // namespace Engine
