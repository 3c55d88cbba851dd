#include "engine/graphics/renderer/texture_pages.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/error.h"

namespace Engine {
namespace {

// Large enough for most of a battle, whose scenery, models and effects are drawn in among each other, in a few draw
// calls. A larger page would hold more pictures of screens left behind, which are only given up with the whole page.
const glm::ivec2 KSharedPageSize{2048, 2048};
const int64_t KSharedPageBytes = Bitmap::BytesOf(KSharedPageSize.x, KSharedPageSize.y);
// Making a page of that size takes about as long as the rest of the start, so the first one is small.
const glm::ivec2 KFirstPageSize{1024, 1024};
// Beyond the budget a shared page takes what the others have no room for, and is smaller, so that it costs less while
// it holds few pictures, and goes sooner. A battle's canvas draws its pictures from one such page, where half a page
// would leave a part of them on the stage's page, to be drawn from in turns with it.
const glm::ivec2 KOverflowPageSize{2048, 1536};
constexpr int KLargestSharedArea = 1024 * 512;
// Beyond the budget, a picture larger than this takes a page of its own size rather than a whole shared page. Such a
// page holds nothing else, so it is given back whole once no frame draws from it.
constexpr int KLargestAreaBeyondBudget = KLargestSharedArea / 4;
constexpr int KRim = 1;
// A picture up to this size goes up in one piece with its rim. A larger one is not copied for it: its rim goes up in
// strips.
constexpr int KLargestCopiedArea = 128 * 128;
constexpr int KWhiteSpotSide = 2;
// Shelves come in multiples of this height, so that pictures of nearly the same size share one.
constexpr int KShelfStep = 8;
// A page of which more than this share is being drawn would have to be rasterised again at once.
constexpr double KBusyShare = 0.25;

constexpr int64_t KNeverStale = INT64_MAX;
// Two shared pages become one where the pictures that they were drawn from lately take no more of it than this.
constexpr double KMergedShare = 0.85;
// A window that opens gives up the pages of the last while it makes its own, within a few frames.
constexpr int64_t KFramesSpareKept = 10;
// A second.
constexpr int64_t KFramesOfUnseenKind = 30;

int ShelfHeight(int pictureHeight) {
    return (pictureHeight + KShelfStep - 1) / KShelfStep * KShelfStep;
}

bool IsSharedSize(glm::ivec2 size) {
    return size == KSharedPageSize || size == KFirstPageSize || size == KOverflowPageSize;
}

size_t IndexOf(TPageKind kind) {
    return static_cast<size_t>(kind);
}

TPageKind OtherThan(TPageKind kind) {
    return kind == TPageKind::EFlat ? TPageKind::EPerspective : TPageKind::EFlat;
}

bool FitsInto(glm::ivec2 size, glm::ivec2 room) {
    return size.x <= room.x && size.y <= room.y;
}

// Beyond the budget, a picture with its rim that fits a smaller shared page takes a new one of those rather than keep a
// larger page that is being given up.
bool GivesWayToSmaller(glm::ivec2 size, glm::ivec2 leavingPage) {
    const glm::ivec2 ownPage = size + glm::ivec2(0, 2 * KShelfStep);
    return leavingPage.x * leavingPage.y > KOverflowPageSize.x * KOverflowPageSize.y &&
           FitsInto(ownPage, KOverflowPageSize);
}

// Of a picture that lies inside its rim there, from its lower left to its upper right.
Rect UvOnPage(glm::ivec2 pageSize, glm::ivec2 corner, glm::ivec2 pictureSize) {
    const Vec2 upperLeft = Vec2(corner + KRim) / Vec2(pageSize);
    const Vec2 lowerRight = Vec2(corner + pictureSize + KRim) / Vec2(pageSize);
    return {{upperLeft.x, lowerRight.y}, {lowerRight.x, upperLeft.y}};
}

Bitmap WhiteSpotPixels() {
    return {KWhiteSpotSide, KWhiteSpotSide, Pixels(KWhiteSpotSide * KWhiteSpotSide * Bitmap::KPixelBytes, UINT8_MAX)};
}

void Premultiply(std::span<uint8_t> pixels) {
    uint8_t* const end = pixels.data() + pixels.size();
    for (uint8_t* pixel = pixels.data(); pixel != end; pixel += Bitmap::KPixelBytes) {
        const int alpha = pixel[Bitmap::KAlphaByte];
        if (alpha == UINT8_MAX) continue;
        for (size_t channel = 0; channel < Bitmap::KAlphaByte; ++channel) {
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + UINT8_MAX / 2) / UINT8_MAX);
        }
    }
}

}  // namespace

void GiveBackFreedMemory(int64_t bytesFreed) {
    constexpr int64_t KLeastBytes = int64_t{4} << 20;
    if (bytesFreed >= KLeastBytes) malloc_trim(0);
}

TexturePage::TexturePage(SDL_Renderer* renderer, glm::ivec2 size, TPageKind kind)
    : TexturePage(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y), size,
                  kind) {}

TexturePage::TexturePage(SDL_Texture* texture, glm::ivec2 size, TPageKind kind)
    : mTexture(texture), mSize(size), mKind(kind) {
    if (!mTexture)
        throw EngineError(fmt::format("cannot make a texture of {} x {}: {}", size.x, size.y, SDL_GetError()));
    SDL_SetTextureScaleMode(mTexture, SDL_ScaleModeLinear);
    // Plain rectangles are drawn from it without a tile, so its row is never cleared.
    Insert(WhiteSpotPixels(), KNeverStale);
}

TexturePage::~TexturePage() {
    if (mTexture) SDL_DestroyTexture(mTexture);
}

int64_t TexturePage::Shelf::LastFrame() const {
    int64_t last = -1;
    for (const Slot& slot : slots) {
        if (slot.claim) last = std::max(last, slot.claim->lastFrame);
    }
    return last;
}

std::optional<int> TexturePage::Shelf::LeftOfRoom(int width, int rowWidth) const {
    const auto gap = std::ranges::find_if(slots, [&](const Slot& slot) { return !slot.claim && slot.width >= width; });
    if (gap != slots.end()) return gap->left;
    return Filled() + width <= rowWidth ? std::optional(Filled()) : std::nullopt;
}

void TexturePage::Shelf::Take(int left, int width, std::shared_ptr<Claim> claim) {
    if (left == Filled()) {
        slots.push_back({left, width, std::move(claim)});
        return;
    }
    const auto gap = std::ranges::find(slots, left, &Slot::left);
    const int rest = gap->width - width;
    *gap = {left, width, std::move(claim)};
    if (rest > 0) slots.insert(gap + 1, {left + width, rest, nullptr});
}

std::optional<size_t> TexturePage::ShelfFor(glm::ivec2 size) const {
    const int height = ShelfHeight(size.y);
    const auto hasRoom = [&](const Shelf& other) {
        return other.height >= height && other.LeftOfRoom(size.x, mSize.x).has_value();
    };
    const auto isSnug = [&](const Shelf& other) { return hasRoom(other) && other.height <= height + height / 3; };
    const bool fitsNewShelf = Foot() + height <= mSize.y && size.x <= mSize.x;
    auto shelf = std::ranges::find_if(mShelves, isSnug);
    if (shelf == mShelves.end() && !fitsNewShelf) shelf = std::ranges::find_if(mShelves, hasRoom);
    if (shelf != mShelves.end()) return shelf - mShelves.begin();
    return fitsNewShelf ? std::optional(mShelves.size()) : std::nullopt;
}

std::optional<TexturePage::Place> TexturePage::Insert(const Bitmap& bitmap, int64_t frame) {
    // A new picture is about to be drawn.
    auto claim = std::make_shared<Claim>(Claim{this, frame});
    if (!Reserve({bitmap.width + 2 * KRim, bitmap.height + 2 * KRim}, claim)) return std::nullopt;
    Upload(claim->corner, bitmap);
    return Place{claim->corner, claim};
}

void TexturePage::ClearStale(int64_t before) {
    for (Shelf& shelf : mShelves) {
        std::vector<Slot> kept;
        for (Slot& slot : shelf.slots) {
            if (slot.claim && slot.claim->lastFrame < before) slot.claim.reset();
            // Side by side, gaps are one.
            if (!slot.claim && !kept.empty() && !kept.back().claim) {
                kept.back().width += slot.width;
            } else {
                kept.push_back(std::move(slot));
            }
        }
        while (!kept.empty() && !kept.back().claim) kept.pop_back();
        shelf.slots = std::move(kept);
    }
    // Empty rows side by side are one, and those at the foot are free room.
    std::vector<Shelf> shelves;
    for (Shelf& shelf : mShelves) {
        if (shelf.slots.empty() && !shelves.empty() && shelves.back().slots.empty()) {
            shelves.back().height += shelf.height;
        } else {
            shelves.push_back(std::move(shelf));
        }
    }
    while (!shelves.empty() && shelves.back().slots.empty()) shelves.pop_back();
    mShelves = std::move(shelves);
}

void TexturePage::Forget(glm::ivec2 corner) {
    for (Shelf& shelf : mShelves) {
        if (shelf.top != corner.y) continue;
        for (Slot& slot : shelf.slots) {
            if (slot.left == corner.x) slot.claim.reset();
        }
    }
}

bool TexturePage::Reserve(glm::ivec2 size, const std::shared_ptr<Claim>& claim) {
    const std::optional<size_t> index = ShelfFor(size);
    if (!index) return false;
    if (*index == mShelves.size()) mShelves.push_back({Foot(), ShelfHeight(size.y)});
    Shelf& shelf = mShelves[*index];
    const glm::ivec2 corner(*shelf.LeftOfRoom(size.x, mSize.x), shelf.top);
    shelf.Take(corner.x, size.x, claim);
    *claim = {this, claim->lastFrame, corner, size, UvOnPage(mSize, corner, size - 2 * KRim)};
    return true;
}

void TexturePage::Upload(glm::ivec2 corner, const Bitmap& bitmap) {
    const int width = bitmap.width;
    const int height = bitmap.height;
    // A drawing of no size has no pixels.
    if (bitmap.pixels.empty()) return;
    const auto pixelAt = [&](int x, int y) {
        return &bitmap.pixels[(static_cast<size_t>(y) * width + x) * Bitmap::KPixelBytes];
    };
    const auto upload = [this](int x, int y, int w, int h, const uint8_t* pixels, size_t pitch) {
        const SDL_Rect place{x, y, w, h};
        SDL_UpdateTexture(mTexture, &place, pixels, static_cast<int>(pitch));
        NoteUpload(place);
    };
    const size_t rowBytes = width * Bitmap::KPixelBytes;
    if (width * height <= KLargestCopiedArea) {
        const size_t paddedRowBytes = (width + 2 * KRim) * Bitmap::KPixelBytes;
        std::vector<uint8_t> padded(paddedRowBytes * (height + 2 * KRim));
        for (int y = 0; y < height + 2 * KRim; ++y) {
            const uint8_t* from = pixelAt(0, std::clamp(y - KRim, 0, height - 1));
            uint8_t* to = &padded[y * paddedRowBytes];
            std::memcpy(to, from, Bitmap::KPixelBytes);
            std::memcpy(to + Bitmap::KPixelBytes, from, rowBytes);
            std::memcpy(to + Bitmap::KPixelBytes + rowBytes, from + rowBytes - Bitmap::KPixelBytes,
                        Bitmap::KPixelBytes);
        }
        upload(corner.x, corner.y, width + 2 * KRim, height + 2 * KRim, padded.data(), paddedRowBytes);
        return;
    }
    upload(corner.x + KRim, corner.y + KRim, width, height, bitmap.pixels.data(), rowBytes);

    std::vector<uint8_t> strip((std::max(width, height) + 2 * KRim) * Bitmap::KPixelBytes);
    for (const int row : {0, height - 1}) {
        std::memcpy(strip.data(), pixelAt(0, row), Bitmap::KPixelBytes);
        std::memcpy(strip.data() + Bitmap::KPixelBytes, pixelAt(0, row), rowBytes);
        std::memcpy(strip.data() + Bitmap::KPixelBytes + rowBytes, pixelAt(width - 1, row), Bitmap::KPixelBytes);
        upload(corner.x, corner.y + (row == 0 ? 0 : height + KRim), width + 2 * KRim, 1, strip.data(), strip.size());
    }
    for (const int column : {0, width - 1}) {
        for (int y = 0; y < height; ++y)
            std::memcpy(&strip[y * Bitmap::KPixelBytes], pixelAt(column, y), Bitmap::KPixelBytes);
        upload(corner.x + (column == 0 ? 0 : width + KRim), corner.y + KRim, 1, height, strip.data(),
               Bitmap::KPixelBytes);
    }
}

std::optional<TexturePage::Run> TexturePage::StalestRun(int height, int64_t before) const {
    std::optional<Run> stalest;
    for (size_t first = 0; first < mShelves.size(); ++first) {
        Run run{first, first, 0, -1};
        while (run.height < height) {
            if (run.end == mShelves.size()) {
                run.height += mSize.y - Foot();
                break;
            }
            const Shelf& shelf = mShelves[run.end];
            const int64_t lastFrame = shelf.LastFrame();
            if (lastFrame >= before) break;
            run.height += shelf.height;
            run.lastFrame = std::max(run.lastFrame, lastFrame);
            ++run.end;
        }
        if (run.height >= height && (!stalest || run.IsStalerThan(*stalest))) stalest = run;
    }
    return stalest;
}

void TexturePage::Clear(const Run& run, int height) {
    const int top = mShelves[run.first].top;
    const bool reachesFoot = run.end == mShelves.size();
    const auto first = mShelves.erase(mShelves.begin() + static_cast<std::ptrdiff_t>(run.first),
                                      mShelves.begin() + static_cast<std::ptrdiff_t>(run.end));
    const auto made = mShelves.insert(first, {top, height});
    if (!reachesFoot && run.height > height) mShelves.insert(made + 1, {top + height, run.height - height});
}

std::optional<TexturePage::Slots> TexturePage::StalestSlots(glm::ivec2 size, int64_t before, bool isSnug) const {
    const int height = ShelfHeight(size.y);
    std::optional<Slots> stalest;
    for (size_t index = 0; index < mShelves.size(); ++index) {
        const Shelf& shelf = mShelves[index];
        if (shelf.height < height || (isSnug && shelf.height > height + height / 3)) continue;
        const std::vector<Slot>& slots = shelf.slots;
        for (size_t first = 0; first < slots.size(); ++first) {
            Slots run{index, first, first, -1};
            int width = 0;
            for (; run.end < slots.size() && width < size.x; ++run.end) {
                const Slot& slot = slots[run.end];
                const int64_t lastFrame = slot.claim ? slot.claim->lastFrame : -1;
                if (lastFrame >= before) break;
                width += slot.width;
                run.lastFrame = std::max(run.lastFrame, lastFrame);
            }
            if (run.end == slots.size()) width += mSize.x - shelf.Filled();
            if (width >= size.x && (!stalest || run.lastFrame < stalest->lastFrame)) stalest = run;
        }
    }
    return stalest;
}

void TexturePage::Clear(const Slots& run) {
    std::vector<Slot>& slots = mShelves[run.shelf].slots;
    const auto first = slots.begin() + static_cast<std::ptrdiff_t>(run.first);
    if (run.end == slots.size()) {
        slots.erase(first, slots.end());
        while (!slots.empty() && !slots.back().claim) slots.pop_back();
        return;
    }
    const Slot& last = slots[run.end - 1];
    const Slot gap{first->left, last.left + last.width - first->left, nullptr};
    slots.erase(first + 1, slots.begin() + static_cast<std::ptrdiff_t>(run.end));
    *first = gap;
}

bool TexturePage::HasRoomBeyondBudget(glm::ivec2 size, int64_t before) const {
    if (ShelfFor(size) || StalestSlots(size, before, false)) return true;
    return size.x <= mSize.x && StalestRun(ShelfHeight(size.y), before);
}

bool Tile::IsStaying() const {
    const std::shared_ptr<TexturePage::Claim> held = claim.lock();
    return held && !held->page->IsLeaving();
}

void TexturePage::NoteUpload(const SDL_Rect& place) {
    // Beyond this many, the page counts as changed all over.
    constexpr size_t KMostUploads = 64;
    const Vec2 size = mSize;
    if (mUploads.size() >= KMostUploads) {
        mUploads = {{Vec2(0), Vec2(1)}};
    } else {
        mUploads.push_back({Vec2(place.x, place.y) / size, Vec2(place.x + place.w, place.y + place.h) / size});
    }
}

std::vector<TexturePages::Upload> TexturePages::TakeUploads() {
    std::vector<Upload> uploads;
    for (const auto& page : mPages) {
        for (const Rect& uv : page->mUploads) uploads.push_back({page.get(), uv});
        page->mUploads.clear();
    }
    return uploads;
}

void TexturePages::Prepare(Bitmap& bitmap, bool premultiplies) {
    Prepare({bitmap.pixels.data(), bitmap.pixels.size()}, premultiplies);
}

void TexturePages::Prepare(std::span<uint8_t> pixels, bool premultiplies) {
    if (premultiplies) Premultiply(pixels);
}

void TexturePages::BeginFrame() {
    GiveUpPagesOfFrame(true, 0);
    ++mFrame;
}

void TexturePages::EndFrame(int64_t bytesOnOrder) {
    GiveUpPagesOfFrame(false, bytesOnOrder);
}

void TexturePages::GiveUpPagesOfFrame(bool mayMarkLeaving, int64_t bytesToCome) {
    const int64_t bytes = Bytes() + SpareBytes();
    GiveUpWhere([this](const TexturePage& page) { return page.mIsLeaving && ShareInUse(page) == 0; });
    GiveUpUnseenKinds();
    // Between frames, as no draw call reads a page then; before pages least in use are given up, whose pictures would
    // be rasterised again.
    if (mayMarkLeaving && Bytes() + bytesToCome > mBudget) {
        for (const TPageKind kind : {TPageKind::EFlat, TPageKind::EPerspective}) MergeShared(kind);
    }
    GiveUpIdlePages(mayMarkLeaving, bytesToCome);
    DropSpares();
    const int64_t freed = bytes - Bytes() - SpareBytes();
    if (freed > 0) LetDriverFreePages();
    // A GL driver that draws on the processor keeps textures on the heap.
    GiveBackFreedMemory(freed);
}

void TexturePages::GiveUp(std::vector<std::shared_ptr<TexturePage>>::iterator page) {
    const glm::ivec2 size = (*page)->mSize;
    mSpares.push_back({size, std::unique_ptr<SDL_Texture, TextureDestroyer>((*page)->TakeTexture()), mFrame});
    mPages.erase(page);
    // Two of a size are worth no more than one.
    const auto sameSize = [&](const Spare& spare) { return spare.size == size; };
    if (std::ranges::count_if(mSpares, sameSize) > 1) mSpares.erase(std::ranges::find_if(mSpares, sameSize));
}

template <class Predicate>
void TexturePages::GiveUpWhere(const Predicate& isGivenUp) {
    for (auto page = mPages.begin(); page != mPages.end();) {
        if (isGivenUp(**page)) {
            const auto index = page - mPages.begin();
            GiveUp(page);
            page = mPages.begin() + index;
        } else {
            ++page;
        }
    }
}

bool TexturePages::DropSpares(int64_t bytesToAdd) {
    const size_t count = mSpares.size();
    std::erase_if(mSpares, [&](const Spare& spare) { return spare.frame + KFramesSpareKept < mFrame; });
    while (!mSpares.empty() && Bytes() + SpareBytes() + bytesToAdd > mBudget) mSpares.erase(mSpares.begin());
    return mSpares.size() < count;
}

int64_t TexturePages::SpareBytes() const {
    int64_t bytes = 0;
    for (const Spare& spare : mSpares) bytes += Bitmap::BytesOf(spare.size.x, spare.size.y);
    return bytes;
}

void TexturePages::GiveUpPagesNotDrawnLately(int64_t bytesToAdd, TPageKind kind) {
    const std::shared_ptr<TexturePage> newestShared = mNewestShared[IndexOf(kind)].lock();
    const auto isIdle = [&](const auto& page) { return page != newestShared && page->mLastFrame + 1 < mFrame; };
    int64_t bytes = Bytes();
    bool hasGivenUp = false;
    while (bytes + bytesToAdd > mBudget) {
        auto stalest = mPages.end();
        for (auto page = mPages.begin(); page != mPages.end(); ++page) {
            if (isIdle(*page) && (stalest == mPages.end() || (*page)->mLastFrame < (*stalest)->mLastFrame))
                stalest = page;
        }
        if (stalest == mPages.end()) break;
        bytes -= (*stalest)->Bytes();
        GiveUp(stalest);
        hasGivenUp = true;
    }
    if (hasGivenUp) LetDriverFreePages();
}

void TexturePages::LetDriverFreePages() {
    if (!mUnread) {
        mUnread.reset(SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
        if (!mUnread) return;
    }
    // A triangle of no area, which draws nothing.
    const std::array<SDL_Vertex, 3> corners{};
    SDL_RenderGeometry(mRenderer, mUnread.get(), corners.data(), static_cast<int>(corners.size()), nullptr, 0);
    SDL_RenderFlush(mRenderer);
}

void TexturePages::TextureDestroyer::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

double TexturePages::ShareInUse(const TexturePage& page) const {
    return page.mLastFrame == mFrame ? static_cast<double>(page.mAreaInUse) / page.Area() : 0;
}

void TexturePages::GiveUpUnseenKinds() {
    std::array<int64_t, 2> lastDrawn{-1, -1};
    for (const auto& page : mPages) {
        int64_t& last = lastDrawn[IndexOf(page->mKind)];
        last = std::max(last, page->mLastFrame);
    }
    GiveUpWhere([&](const TexturePage& page) { return lastDrawn[IndexOf(page.mKind)] + KFramesOfUnseenKind < mFrame; });
}

void TexturePages::GiveUpIdlePages(bool mayMarkLeaving, int64_t bytesToCome) {
    // The newest shared page of a kind takes its new pictures. It may go too while the last frame drew nothing of that
    // kind, or while another of its kind stays, which then takes its part: a page made for a few pictures would
    // otherwise keep them beside an older one that has room for them.
    const auto needOf = [&](const std::shared_ptr<TexturePage>& page) {
        const auto isOfKind = [&](const auto& other) { return other->mKind == page->mKind && StaysShared(*other); };
        const bool isLastShared = page == mNewestShared[IndexOf(page->mKind)].lock() && ShareInUse(*page) > 0 &&
                                  std::ranges::count_if(mPages, isOfKind) < 2;
        const bool mayGo = !page->mIsLeaving && !isLastShared;
        return std::pair(mayGo ? ShareInUse(*page) : 2, page->mLastFrame);
    };
    int64_t staying = bytesToCome;
    for (const auto& page : mPages) staying += page->mIsLeaving ? 0 : page->Bytes();
    while (staying > mBudget && !mPages.empty()) {
        const auto idlest = std::ranges::min_element(mPages, {}, needOf);
        const double share = needOf(*idlest).first;
        if (share > (mayMarkLeaving ? KBusyShare : 0)) break;
        staying -= (*idlest)->Bytes();
        if (share == 0) {
            GiveUp(idlest);
        } else {
            (*idlest)->mIsLeaving = true;
        }
    }
    for (const TPageKind kind : {TPageKind::EFlat, TPageKind::EPerspective}) {
        std::weak_ptr<TexturePage>& newest = mNewestShared[IndexOf(kind)];
        const std::shared_ptr<TexturePage> page = newest.lock();
        if (page && !page->mIsLeaving) continue;
        const auto successor = std::ranges::find_if(mPages.rbegin(), mPages.rend(), [&](const auto& other) {
            return other->mKind == kind && StaysShared(*other);
        });
        if (successor != mPages.rend()) newest = *successor;
    }
}

const std::shared_ptr<TexturePage>& TexturePages::AddPage(glm::ivec2 size, TPageKind kind) {
    const auto spare = std::ranges::find_if(mSpares, [&](const Spare& kept) { return kept.size == size; });
    if (spare != mSpares.end()) {
        mPages.push_back(std::make_shared<TexturePage>(spare->texture.release(), size, kind));
        mSpares.erase(spare);
    } else {
        if (DropSpares(Bitmap::BytesOf(size.x, size.y))) LetDriverFreePages();
        mPages.push_back(std::make_shared<TexturePage>(mRenderer, size, kind));
    }
    mPages.back()->mLastFrame = mFrame;
    ++mPagesAdded;
    if (IsSharedSize(size)) {
        // The small page's pictures move to its successor, where they share draw calls with the rest.
        const auto before = std::exchange(mNewestShared[IndexOf(kind)], mPages.back()).lock();
        if (before && before->mSize == KFirstPageSize) before->mIsLeaving = true;
    }
    return mPages.back();
}

template <class FindRoom, class ClearRoom>
TexturePage* TexturePages::ClearStalest(glm::ivec2 size, TPageKind kind, bool isLeaving, const FindRoom& find,
                                        const ClearRoom& clear) {
    const std::shared_ptr<TexturePage> newest = mNewestShared[IndexOf(kind)].lock();
    TexturePage* chosen = nullptr;
    decltype(find(*newest)) stalest;
    for (const auto& page : mPages) {
        if (!IsSharedSize(page->mSize) || page->mKind != kind || page->mIsLeaving != isLeaving ||
            size.x > page->mSize.x)
            continue;
        if (isLeaving && GivesWayToSmaller(size, page->mSize)) continue;
        const auto room = find(*page);
        if (!room) continue;
        // The newest page goes first, since the pictures of what is on screen gather there and share draw calls.
        const bool isNewest = page == newest;
        if (isNewest || !stalest || room->IsStalerThan(*stalest)) {
            chosen = page.get();
            stalest = room;
        }
        if (isNewest) break;
    }
    if (chosen) clear(*chosen, *stalest);
    return chosen;
}

TexturePage* TexturePages::InsertInto(const Bitmap& prepared, TPageKind kind,
                                      std::optional<TexturePage::Place>& place) {
    for (const auto& page : mPages) {
        if (page->mKind != kind || !StaysShared(*page)) continue;
        if ((place = page->Insert(prepared, mFrame))) return page.get();
    }
    return nullptr;
}

TexturePages::TexturePages(SDL_Renderer* renderer) : mRenderer(renderer) {
    SDL_RendererInfo info;
    // A GL library hands out an entry for any name, so the driver must say that it copies between textures.
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl" &&
        SDL_GL_ExtensionSupported("GL_ARB_copy_image") == SDL_TRUE) {
        mGl.getIntegers = reinterpret_cast<GlCalls::GetIntegers>(SDL_GL_GetProcAddress("glGetIntegerv"));
        mGl.copyImage = reinterpret_cast<GlCalls::CopyImage>(SDL_GL_GetProcAddress("glCopyImageSubData"));
    }
}

bool TexturePages::IsDrawnLately(const TexturePage::Claim& claim) const {
    return claim.lastFrame != KNeverStale && claim.lastFrame >= mFrame - 1;
}

std::vector<std::shared_ptr<TexturePage::Claim>> TexturePages::DrawnLately(const TexturePage& page) const {
    std::vector<std::shared_ptr<TexturePage::Claim>> claims;
    for (const TexturePage::Shelf& shelf : page.mShelves) {
        for (const TexturePage::Slot& slot : shelf.slots) {
            if (slot.claim && IsDrawnLately(*slot.claim)) claims.push_back(slot.claim);
        }
    }
    return claims;
}

int64_t TexturePages::AreaDrawnLately(const TexturePage& page) const {
    int64_t area = 0;
    for (const TexturePage::Shelf& shelf : page.mShelves) {
        for (const TexturePage::Slot& slot : shelf.slots) {
            if (slot.claim && IsDrawnLately(*slot.claim)) area += int64_t{slot.claim->size.x} * slot.claim->size.y;
        }
    }
    return area;
}

void TexturePages::MergeShared(TPageKind kind) {
    if (!mGl.copyImage || !mGl.getIntegers) return;
    std::vector<TexturePage*> shared;
    for (const auto& page : mPages) {
        if (page->mKind == kind && StaysShared(*page)) shared.push_back(page.get());
    }
    if (shared.size() < 2) return;
    // The page that holds the fewest pictures drawn lately, once it forgets the others, has the most room in one piece,
    // and takes those of the page that holds the most.
    std::vector<int64_t> areas;
    for (const TexturePage* page : shared) areas.push_back(AreaDrawnLately(*page));
    const size_t least = std::ranges::min_element(areas) - areas.begin();
    size_t most = least == 0 ? 1 : 0;
    for (size_t index = 0; index < areas.size(); ++index) {
        if (index != least && areas[index] > areas[most]) most = index;
    }
    TexturePage* const into = shared[least];
    TexturePage* const from = shared[most];
    if (static_cast<double>(areas[most] + areas[least]) > KMergedShare * static_cast<double>(into->Area())) return;
    if (!HasGlName(*into) || !HasGlName(*from)) return;

    std::vector<std::shared_ptr<TexturePage::Claim>> coming = DrawnLately(*from);
    std::ranges::stable_sort(coming, std::greater{}, [](const auto& claim) { return claim->size.y; });
    // Tried first on a copy of its rows, since pictures that moved one by one could move back and forth.
    const std::vector<TexturePage::Shelf> shelves = into->mShelves;
    into->ClearStale(mFrame - 1);
    const bool fits = std::ranges::all_of(coming, [&](const auto& claim) {
        return into->Reserve(claim->size, std::make_shared<TexturePage::Claim>(*claim));
    });
    into->mShelves = shelves;
    if (!fits) return;

    into->ClearStale(mFrame - 1);
    // What the renderer has queued reads the pages as they are.
    SDL_RenderFlush(mRenderer);
    for (const auto& claim : coming) {
        const glm::ivec2 corner = claim->corner;
        into->Reserve(claim->size, claim);
        mGl.copyImage(from->mGlName.name, from->mGlName.target, 0, corner.x, corner.y, 0, into->mGlName.name,
                      into->mGlName.target, 0, claim->corner.x, claim->corner.y, 0, claim->size.x, claim->size.y, 1);
        into->NoteUpload({claim->corner.x, claim->corner.y, claim->size.x, claim->size.y});
        from->Forget(corner);
    }
    GiveUp(std::ranges::find(mPages, from, &std::shared_ptr<TexturePage>::get));
}

bool TexturePages::GlNameOf(SDL_Texture* texture, GlName& name) const {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
    GLint bound = 0;
    mGl.getIntegers(GL_TEXTURE_BINDING_2D, &bound);
    name.target = GL_TEXTURE_2D;
    if (bound == 0) {
        mGl.getIntegers(GL_TEXTURE_BINDING_RECTANGLE, &bound);
        name.target = GL_TEXTURE_RECTANGLE;
    }
    SDL_GL_UnbindTexture(texture);
    name.name = static_cast<unsigned>(bound);
    return bound != 0;
}

bool TexturePages::HasGlName(TexturePage& page) const {
    if (page.mGlName.name != 0) return true;
    return GlNameOf(page.mTexture, page.mGlName);
}

TexturePage* TexturePages::MakeRoom(const Bitmap& prepared, TPageKind kind) {
    const glm::ivec2 size(prepared.width + 2 * KRim, prepared.height + 2 * KRim);
    const int height = ShelfHeight(size.y);
    // The pictures that the last frame drew from are likely to be drawn again in this one.
    const int64_t before = mFrame - 1;
    const auto clearSlots = [](TexturePage& page, const TexturePage::Slots& slots) { page.Clear(slots); };
    const auto clearRun = [&](TexturePage& page, const TexturePage::Run& run) { page.Clear(run, height); };
    const auto snugSlots = [&](const TexturePage& page) { return page.StalestSlots(size, before, true); };
    const auto run = [&](const TexturePage& page) { return page.StalestRun(height, before); };
    const auto anySlots = [&](const TexturePage& page) { return page.StalestSlots(size, before, false); };
    // Old pictures of about the same height give way first, then whole rows, then old pictures of taller rows.
    const auto clearAny = [&](bool isLeaving) {
        TexturePage* page = ClearStalest(size, kind, isLeaving, snugSlots, clearSlots);
        if (!page) page = ClearStalest(size, kind, isLeaving, run, clearRun);
        if (!page) page = ClearStalest(size, kind, isLeaving, anySlots, clearSlots);
        return page;
    };
    if (TexturePage* page = clearAny(false)) return page;
    // A page that is being given up would only give way to a new one of its size, so it stays after all.
    const auto leaving = std::ranges::find_if(mPages, [&](const auto& page) {
        return IsSharedSize(page->mSize) && page->mKind == kind && page->mIsLeaving &&
               !GivesWayToSmaller(size, page->mSize) && page->ShelfFor(size);
    });
    TexturePage* const page = leaving != mPages.end() ? leaving->get() : clearAny(true);
    if (page) page->mIsLeaving = false;
    return page;
}

Tile TexturePages::Add(const Bitmap& prepared, std::shared_ptr<const OpaqueCells> cells, TPageKind kind) {
    const glm::ivec2 size(prepared.width + 2 * KRim, prepared.height + 2 * KRim);
    // Above the picture lies the white spot's shelf, and its own shelf is rounded up.
    const glm::ivec2 ownPage = size + glm::ivec2(0, 2 * KShelfStep);
    const bool isShared = size.x * size.y <= KLargestSharedArea && FitsInto(ownPage, KSharedPageSize);
    const bool isBeyondBudget = Bytes() + KSharedPageBytes > mBudget;

    TexturePage* page = nullptr;
    std::optional<TexturePage::Place> place;
    if (isShared) page = InsertInto(prepared, kind, place);
    // Beyond the budget, once its kind has a page, old pictures of its kind make room for it, else free room or old
    // pictures of the other kind, before another page is made.
    const bool mayTakeRoom = isShared && isBeyondBudget && !mNewestShared[IndexOf(kind)].expired();
    const TPageKind other = OtherThan(kind);
    if (!place && mayTakeRoom && (page = MakeRoom(prepared, kind))) place = page->Insert(prepared, mFrame);
    if (!place && mayTakeRoom) page = InsertInto(prepared, other, place);
    if (!place && mayTakeRoom && (page = MakeRoom(prepared, other))) place = page->Insert(prepared, mFrame);
    if (!place) {
        const bool isFirst = std::ranges::all_of(mNewestShared, [](const auto& newest) { return newest.expired(); }) &&
                             FitsInto(ownPage, KFirstPageSize);
        const bool isLarge = size.x * size.y > KLargestAreaBeyondBudget;
        const bool isOwn = !isShared || (isLarge && isBeyondBudget);
        const bool isOverflow = isBeyondBudget && FitsInto(ownPage, KOverflowPageSize);
        const glm::ivec2 pageSize = isOwn        ? ownPage
                                    : isFirst    ? KFirstPageSize
                                    : isOverflow ? KOverflowPageSize
                                                 : KSharedPageSize;
        GiveUpPagesNotDrawnLately(Bitmap::BytesOf(pageSize.x, pageSize.y), kind);
        page = AddPage(pageSize, kind).get();
        place = page->Insert(prepared, mFrame);
    }
    return TileAt(*place, prepared, std::move(cells));
}

Tile TexturePages::TileAt(const TexturePage::Place& place, const Bitmap& prepared,
                          std::shared_ptr<const OpaqueCells> cells) {
    return {place.claim, place.claim.lock()->uv, {prepared.width, prepared.height}, std::move(cells)};
}

bool TexturePages::StaysShared(const TexturePage& page) {
    return IsSharedSize(page.mSize) && !page.mIsLeaving;
}

TexturePages::RoomWithinBudget TexturePages::RoomWithinBudgetFor(glm::ivec2 size) const {
    const glm::ivec2 rimmed = size + 2 * KRim;
    const glm::ivec2 ownPage = rimmed + glm::ivec2(0, 2 * KShelfStep);
    const bool isShared = rimmed.x * rimmed.y <= KLargestSharedArea && FitsInto(ownPage, KSharedPageSize);
    const int64_t pageBytes = isShared ? KSharedPageBytes : Bitmap::BytesOf(ownPage.x, ownPage.y);
    if (Bytes() + pageBytes <= mBudget) return RoomWithinBudget::EAnywhere;
    return isShared ? RoomWithinBudget::EOnSharedPages : RoomWithinBudget::ENone;
}

std::optional<Tile> TexturePages::AddWithinBudget(const Bitmap& prepared, std::shared_ptr<const OpaqueCells> cells,
                                                  TPageKind kind) {
    const RoomWithinBudget room = RoomWithinBudgetFor({prepared.width, prepared.height});
    if (room == RoomWithinBudget::EAnywhere) return Add(prepared, std::move(cells), kind);
    if (room == RoomWithinBudget::ENone) return std::nullopt;
    std::optional<TexturePage::Place> place;
    for (const TPageKind other : {kind, OtherThan(kind)}) {
        if (InsertInto(prepared, other, place)) return TileAt(*place, prepared, std::move(cells));
    }
    return std::nullopt;
}

bool TexturePages::KeepsInPlace(const Tile& tile) {
    const std::shared_ptr<TexturePage::Claim> claim = tile.claim.lock();
    if (!claim) return false;
    TexturePage& page = *claim->page;
    if (page.mIsLeaving && HasPlaceWithinBudget(tile.size, page)) return false;
    page.mIsLeaving = false;
    return true;
}

bool TexturePages::HasPlaceWithinBudget(glm::ivec2 pictureSize, const TexturePage& leaving) const {
    const RoomWithinBudget room = RoomWithinBudgetFor(pictureSize);
    if (room != RoomWithinBudget::EOnSharedPages) return room == RoomWithinBudget::EAnywhere;
    const glm::ivec2 size = pictureSize + 2 * KRim;
    if (GivesWayToSmaller(size, leaving.mSize)) return true;
    // Add looks for room on pages of the picture's own kind before those of the other, and takes it on the page that
    // is leaving before that.
    return std::ranges::any_of(mPages, [&](const auto& page) {
        return page->mKind == leaving.mKind && StaysShared(*page) && page->HasRoomBeyondBudget(size, mFrame - 1);
    });
}

const TexturePage& TexturePages::Use(Tile& tile) {
    const std::shared_ptr<TexturePage::Claim> claim = tile.claim.lock();
    claim->lastFrame = std::max(claim->lastFrame, mFrame);
    TexturePage& page = *claim->page;
    CountInUse(page, std::exchange(tile.lastFrame, mFrame) != mFrame ? tile.size.x * tile.size.y : 0);
    tile.uv = claim->uv;
    return page;
}

void TexturePages::NoteTakenIn(const Tile& tile) {
    CountInUse(*tile.claim.lock()->page, tile.size.x * tile.size.y);
}

void TexturePages::CountInUse(TexturePage& page, int64_t area) {
    if (std::exchange(page.mLastFrame, mFrame) != mFrame) page.mAreaInUse = 0;
    page.mAreaInUse += area;
}

const TexturePage& TexturePages::AnyPage() {
    TexturePage& page = mPages.empty() ? *AddPage(glm::ivec2(KWhiteSpotSide, KShelfStep)) : *mPages.back();
    // Its white spot is drawn from, so the page stays while the frame's calls are drawn.
    if (std::exchange(page.mLastFrame, mFrame) != mFrame) page.mAreaInUse = KWhiteSpotSide * KWhiteSpotSide;
    return page;
}

bool TexturePages::HasRoomWithinBudget(glm::ivec2 size) const {
    const RoomWithinBudget room = RoomWithinBudgetFor(size);
    if (room != RoomWithinBudget::EOnSharedPages) return room == RoomWithinBudget::EAnywhere;
    // Where InsertInto would find it, on a shared page of either kind.
    const glm::ivec2 rimmed = size + 2 * KRim;
    return std::ranges::any_of(
        mPages, [&](const auto& page) { return StaysShared(*page) && page->ShelfFor(rimmed).has_value(); });
}

int64_t TexturePages::Bytes() const {
    int64_t bytes = 0;
    for (const auto& page : mPages) bytes += page->Bytes();
    return bytes;
}

}  // namespace Engine
