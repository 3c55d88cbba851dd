#include <SDL_image.h>
#include <fmt/format.h>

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

// The raster of a whole SVG document, as its width and height give it.
Bitmap RasteriseDocument(const std::string& svg, int width, int height) {
    Bitmap bitmap{width, height};
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    const size_t size = KPixelBytes * width * height;
    if (!surface) {
        ReportError(fmt::format("cannot rasterise a drawing at {} x {}: {}", width, height, IMG_GetError()));
        bitmap.pixels = Pixels(size);
        return bitmap;
    }
    const bool isAsWanted = surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->w == width &&
                            surface->h == height && surface->pitch == static_cast<int>(width * KPixelBytes);
    if (isAsWanted) {
        bitmap.pixels = Pixels(static_cast<uint8_t*>(surface->pixels), size,
                               std::shared_ptr<const SDL_Surface>(surface, SDL_FreeSurface));
    } else {
        bitmap.pixels = Pixels(size);
        SDL_ConvertPixels(std::min(width, surface->w), std::min(height, surface->h), surface->format->format,
                          surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                          static_cast<int>(width * KPixelBytes));
        SDL_FreeSurface(surface);
    }
    return bitmap;
}

}  // namespace

Bitmap Drawing::Rasterise(int width, int height, bool lendsEdgeColors) const {
    if (width <= 0 || height <= 0) return {};
    // The reader always keeps a file's aspect ratio, so the stretch is written into the file.
    const std::string svg = fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", width,
                                        height, FittedTo({{0, 0}, {width, height}}));
    Bitmap bitmap = RasteriseDocument(svg, width, height);
    if (lendsEdgeColors) LendEdgeColors(bitmap);
    return bitmap;
}

void Drawing::RasteriseColumns(int left, int columnCount, Bitmap& whole) const {
    const int width = whole.width;
    const int height = whole.height;
    if (width <= 0 || height <= 0 || columnCount <= 0) return;
    // The reader treats a transparent pixel by its neighbours, so a column on either side is rasterised with the part.
    // The view box keeps the whole picture's size, so that lengths in percent stay the same; it is only moved to the
    // part, which the window of the document, cut to its left side, shows at the same scale.
    const int first = std::max(left - 1, 0);
    const int end = std::min(left + columnCount + 1, width);
    const std::string svg =
        fmt::format(R"(<svg width="{0}" height="{1}" viewBox="{2} 0 {3} {1}" preserveAspectRatio="xMinYMin slice">)"
                    R"({4}</svg>)",
                    end - first, height, first, width, FittedTo({{0, 0}, {width, height}}));
    CopyColumns(RasteriseDocument(svg, end - first, height), left - first, columnCount, whole, left);
}

void Drawing::LendEdgeColors(Bitmap& bitmap) {
    BleedColors(bitmap);
}

}  // namespace Engine
