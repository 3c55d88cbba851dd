#include "engine/graphics/renderer/texture_pages.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/core/error.h"

namespace Engine {
namespace {

// Large enough for most of a battle, whose scenery, models and effects are drawn in among each other, in a few draw
// calls. A larger page would hold more pictures of screens left behind, which are only given up with the whole page.
const glm::ivec2 KSharedPageSize{2048, 2048};
// Making a page of that size takes about as long as the rest of the start, so the first one is small.
const glm::ivec2 KFirstPageSize{1024, 1024};
constexpr int KLargestSharedArea = 1024 * 512;
constexpr int KRim = 1;
constexpr int KWhiteSpotSide = 2;
// Shelves come in multiples of this height, so that pictures of nearly the same size share one.
constexpr int KShelfStep = 8;
// A page of which more than this share is being drawn would have to be rasterised again at once.
constexpr double KBusyShare = 0.25;

bool IsSharedSize(glm::ivec2 size) {
    return size == KSharedPageSize || size == KFirstPageSize;
}

bool FitsInto(glm::ivec2 size, glm::ivec2 room) {
    return size.x <= room.x && size.y <= room.y;
}

void Premultiply(Bitmap& bitmap) {
    uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += Bitmap::KPixelBytes) {
        const int alpha = pixel[Bitmap::KAlphaByte];
        if (alpha == UINT8_MAX) continue;
        for (size_t channel = 0; channel < Bitmap::KAlphaByte; ++channel) {
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + UINT8_MAX / 2) / UINT8_MAX);
        }
    }
}

}  // namespace

TexturePage::TexturePage(SDL_Renderer* renderer, glm::ivec2 size)
    : mTexture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y)),
      mSize(size) {
    if (!mTexture)
        throw EngineError(fmt::format("cannot make a texture of {} x {}: {}", size.x, size.y, SDL_GetError()));
    SDL_SetTextureScaleMode(mTexture, SDL_ScaleModeLinear);
    const std::vector<uint8_t> white(KWhiteSpotSide * KWhiteSpotSide * Bitmap::KPixelBytes, UINT8_MAX);
    Insert({KWhiteSpotSide, KWhiteSpotSide, white});
}

TexturePage::~TexturePage() {
    SDL_DestroyTexture(mTexture);
}

std::optional<glm::ivec2> TexturePage::Insert(const Bitmap& bitmap) {
    const int height = (bitmap.height + KShelfStep - 1) / KShelfStep * KShelfStep;
    const auto hasRoom = [&](const Shelf& other) {
        return other.height >= height && other.filled + bitmap.width <= mSize.x;
    };
    const auto isSnug = [&](const Shelf& other) { return hasRoom(other) && other.height <= height + height / 3; };
    auto shelf = std::ranges::find_if(mShelves, isSnug);
    if (shelf == mShelves.end()) {
        const int top = mShelves.empty() ? 0 : mShelves.back().top + mShelves.back().height;
        const bool fitsNewShelf = top + height <= mSize.y && bitmap.width <= mSize.x;
        shelf = fitsNewShelf ? mShelves.insert(shelf, {top, height}) : std::ranges::find_if(mShelves, hasRoom);
    }
    if (shelf == mShelves.end()) return std::nullopt;
    const SDL_Rect place{shelf->filled, shelf->top, bitmap.width, bitmap.height};
    shelf->filled += bitmap.width;
    SDL_UpdateTexture(mTexture, &place, bitmap.pixels.data(), static_cast<int>(bitmap.width * Bitmap::KPixelBytes));
    return glm::ivec2(place.x, place.y);
}

Bitmap TexturePages::Prepare(const Bitmap& bitmap, bool premultiplies) {
    const size_t rowBytes = bitmap.width * Bitmap::KPixelBytes;
    Bitmap prepared{bitmap.width + 2 * KRim, bitmap.height + 2 * KRim};
    prepared.pixels.resize(Bitmap::KPixelBytes * prepared.width * prepared.height);
    for (int y = 0; y < prepared.height; ++y) {
        const uint8_t* from = &bitmap.pixels[std::clamp(y - KRim, 0, bitmap.height - 1) * rowBytes];
        uint8_t* to = &prepared.pixels[y * Bitmap::KPixelBytes * prepared.width];
        std::memcpy(to, from, Bitmap::KPixelBytes);
        std::memcpy(to + Bitmap::KPixelBytes, from, rowBytes);
        std::memcpy(to + Bitmap::KPixelBytes + rowBytes, from + rowBytes - Bitmap::KPixelBytes, Bitmap::KPixelBytes);
    }
    if (premultiplies) Premultiply(prepared);
    return prepared;
}

void TexturePages::BeginFrame() {
    std::erase_if(mPages, [this](const auto& page) { return page->mIsLeaving && ShareInUse(*page) == 0; });
    while (Bytes() > mBudget && GiveUpOnePage()) continue;
    ++mFrame;
}

double TexturePages::ShareInUse(const TexturePage& page) const {
    return page.mLastFrame == mFrame ? static_cast<double>(page.mAreaInUse) / page.Area() : 0;
}

// False when no page can go at once.
bool TexturePages::GiveUpOnePage() {
    const auto needOf = [this](const std::shared_ptr<TexturePage>& page) {
        return std::pair(page == mNewestShared.lock() ? 1 : ShareInUse(*page), page->mLastFrame);
    };
    const auto idlest = std::ranges::min_element(mPages, {}, needOf);
    const double share = needOf(*idlest).first;
    if (share == 0) {
        mPages.erase(idlest);
    } else if (share <= KBusyShare) {
        (*idlest)->mIsLeaving = true;
    }
    return share == 0;
}

const std::shared_ptr<TexturePage>& TexturePages::AddPage(glm::ivec2 size) {
    mPages.push_back(std::make_shared<TexturePage>(mRenderer, size));
    mPages.back()->mLastFrame = mFrame;
    if (IsSharedSize(size)) {
        // The small page's pictures move to its successor, where they share draw calls with the rest.
        const auto before = std::exchange(mNewestShared, mPages.back()).lock();
        if (before && before->mSize == KFirstPageSize) before->mIsLeaving = true;
    }
    return mPages.back();
}

Tile TexturePages::Add(const Bitmap& prepared) {
    const glm::ivec2 size(prepared.width, prepared.height);
    // Above the picture lies the white spot's shelf, and its own shelf is rounded up.
    const glm::ivec2 ownPage = size + glm::ivec2(0, 2 * KShelfStep);
    const bool isShared = size.x * size.y <= KLargestSharedArea && FitsInto(ownPage, KSharedPageSize);

    std::shared_ptr<TexturePage> page;
    std::optional<glm::ivec2> corner;
    for (size_t index = 0; isShared && !corner && index < mPages.size(); ++index) {
        page = mPages[index];
        if (IsSharedSize(page->mSize) && !page->mIsLeaving) corner = page->Insert(prepared);
    }
    if (!corner) {
        const bool isFirst = mNewestShared.expired() && FitsInto(ownPage, KFirstPageSize);
        page = AddPage(!isShared ? ownPage : isFirst ? KFirstPageSize : KSharedPageSize);
        corner = page->Insert(prepared);
    }
    const Vec2 upperLeft = Vec2(*corner + KRim) / Vec2(page->mSize);
    const Vec2 lowerRight = Vec2(*corner + size - KRim) / Vec2(page->mSize);
    return {page, {{upperLeft.x, lowerRight.y}, {lowerRight.x, upperLeft.y}}, size - 2 * KRim};
}

const TexturePage& TexturePages::Use(Tile& tile) {
    TexturePage& page = *tile.page.lock();
    if (std::exchange(page.mLastFrame, mFrame) != mFrame) page.mAreaInUse = 0;
    if (std::exchange(tile.lastFrame, mFrame) != mFrame) page.mAreaInUse += tile.size.x * tile.size.y;
    return page;
}

const TexturePage& TexturePages::AnyPage() {
    return mPages.empty() ? *AddPage(glm::ivec2(KWhiteSpotSide, KShelfStep)) : *mPages.back();
}

int64_t TexturePages::Bytes() const {
    int64_t area = 0;
    for (const auto& page : mPages) area += page->Area();
    return area * static_cast<int64_t>(Bitmap::KPixelBytes);
}

}  // namespace Engine
