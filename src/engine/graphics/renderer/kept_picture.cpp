#include "engine/graphics/renderer/kept_picture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace Engine {
namespace {

using Box = KeptPicture::Box;

// Redrawing a few separate places costs a pass over the draw list each.
constexpr size_t KMostRegions = 8;
// Beyond this share of the window a frame is drawn whole, which costs no more.
constexpr double KLargestRegionShare = 0.6;
// While frames go on differing all over, as in a battle, the triangles are matched only this often; in between, one
// box around all that may have changed decides.
constexpr int KFramesBetweenMatchings = 8;
// Frames that differ all over once or twice, as where a list is laid out anew or pictures move to another page, are
// usually followed by frames that differ little; from this many in a row on, frames go on differing all over.
constexpr int KWholeChangesOfARun = 3;

uint64_t Mix(uint64_t hash, uint64_t value) {
    constexpr uint64_t KMultiplier = 0x9e3779b97f4a7c15;
    hash ^= value + KMultiplier + (hash << 6) + (hash >> 2);
    return hash;
}

// Every pixel that a triangle can touch, and a margin of pixels beyond.
Box PixelsOf(const std::array<SDL_Vertex, 3>& corners, int margin) {
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const SDL_Vertex& corner : corners) {
        // A corner that is no number could lie anywhere.
        if (!std::isfinite(corner.position.x) || !std::isfinite(corner.position.y))
            return {glm::ivec2(INT32_MIN / 2), glm::ivec2(INT32_MAX / 2)};
        low = glm::min(low, Vec2(corner.position.x, corner.position.y));
        high = glm::max(high, Vec2(corner.position.x, corner.position.y));
    }
    constexpr float KFarthest = 1 << 20;
    low = glm::clamp(glm::floor(low), -KFarthest, KFarthest);
    high = glm::clamp(glm::ceil(high), -KFarthest, KFarthest);
    return {glm::ivec2(low) - margin, glm::ivec2(high) + margin};
}

Rect TexelsOf(const std::array<SDL_Vertex, 3>& corners) {
    Rect uv{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const SDL_Vertex& corner : corners) {
        uv.min = glm::min(uv.min, Vec2(corner.tex_coord.x, corner.tex_coord.y));
        uv.max = glm::max(uv.max, Vec2(corner.tex_coord.x, corner.tex_coord.y));
    }
    return uv;
}

// Filtering reads a texel beyond the edge, so touching counts.
bool Meets(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Joins a box to the few regions, to one that it meets or else to the one that grows least.
void AddToRegions(std::vector<Box>& regions, Box box) {
    for (auto region = regions.begin(); region != regions.end();) {
        if (!region->Meets(box)) {
            ++region;
            continue;
        }
        box = box.Union(*region);
        region = regions.erase(region);
    }
    if (regions.size() < KMostRegions) return regions.push_back(box);
    const auto growth = [&](const Box& region) { return region.Union(box).Area() - region.Area(); };
    Box& closest = *std::ranges::min_element(regions, {}, growth);
    const Box grown = closest.Union(box);
    std::erase_if(regions, [&](const Box& region) { return &region == &closest; });
    AddToRegions(regions, grown);
}

// Of a sequence, the positions of a longest strictly increasing run, not necessarily side by side.
std::vector<bool> LongestIncreasing(const std::vector<int>& values) {
    std::vector<int> tails;  // Positions of the smallest end of a run of each length.
    std::vector<int> before(values.size(), -1);
    for (int index = 0; index < std::ssize(values); ++index) {
        const auto place = std::ranges::lower_bound(tails, values[index], {}, [&](int at) { return values[at]; });
        if (place != tails.begin()) before[index] = *std::prev(place);
        if (place == tails.end()) {
            tails.push_back(index);
        } else {
            *place = index;
        }
    }
    std::vector<bool> isInRun(values.size());
    for (int index = tails.empty() ? -1 : tails.back(); index >= 0; index = before[index]) isInRun[index] = true;
    return isInRun;
}

}  // namespace

bool KeptPicture::Look::operator==(const Look& other) const {
    return size == other.size && std::memcmp(&screen, &other.screen, sizeof screen) == 0 &&
           std::memcmp(&background, &other.background, sizeof background) == 0;
}

bool KeptPicture::Triangle::operator==(const Triangle& other) const {
    return page == other.page && blendMode == other.blendMode &&
           std::memcmp(corners.data(), other.corners.data(), sizeof corners) == 0;
}

KeptPicture::KeptPicture(SDL_Renderer* renderer) : mRenderer(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    int samples = 0;
    const bool isGl = std::string_view(info.name).starts_with("opengl");
    if (isGl && SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples) != 0) samples = 0;
    mIsKeptInTexture = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0 && samples <= 0;
    mIsUpsideDown = isGl;
    mHasCovers = isGl;
    mPixelMargin = isGl ? 0 : 1;
}

KeptPicture::~KeptPicture() {
    if (mTexture) SDL_DestroyTexture(mTexture);
}

void KeptPicture::Forget() {
    if (mTexture) SDL_DestroyTexture(mTexture);
    mTexture = nullptr;
    mTextureSize = glm::ivec2(0);
    mLook.reset();
    mTriangles.clear();
    mIsWindowStale = true;
    mIsTextureCurrent = false;
}

bool KeptPicture::HasTexture(glm::ivec2 size) {
    if (mTexture && mTextureSize == size) return true;
    if (mTexture) SDL_DestroyTexture(mTexture);
    mTexture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    mTextureSize = mTexture ? size : glm::ivec2(0);
    if (!mTexture) return false;
    SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(mTexture, SDL_ScaleModeNearest);
    return true;
}

void KeptPicture::GatherTriangles(const DrawList& list) {
    mNewTriangles.clear();
    mFirstTriangleOfCall.clear();
    for (const DrawList::Call& call : list.Calls()) {
        mFirstTriangleOfCall.push_back(static_cast<int>(mNewTriangles.size()));
        for (size_t index = 0; index + 2 < call.indices.size(); index += 3) {
            const auto corner = [&](size_t offset) { return call.vertices[call.indices[index + offset]]; };
            mNewTriangles.push_back({call.page, call.blendMode, {corner(0), corner(1), corner(2)}});
        }
    }
    mFirstTriangleOfCall.push_back(static_cast<int>(mNewTriangles.size()));
}

// Keeps the triangles of the middle that are the same in the same place, unless too many have moved for that to tell
// what changed.
template <class IsSame>
bool KeptPicture::MatchInPlace(size_t first, size_t end, const IsSame& isSame, std::vector<bool>& isOldKept,
                               std::vector<bool>& isNewKept) const {
    constexpr size_t KMostMovedShare = 4;
    size_t moved = 0;
    for (size_t index = first; index < end; ++index) {
        const bool isKept = isSame(index, index);
        isOldKept[index] = isNewKept[index] = isKept;
        if (!isKept) ++moved;
    }
    return moved * KMostMovedShare <= end - first;
}

template <class IsSame>
void KeptPicture::MatchByContent(size_t prefix, size_t suffix, const std::vector<bool>& isRepainted,
                                 const IsSame& isSame, std::vector<bool>& isOldKept,
                                 std::vector<bool>& isNewKept) const {
    const size_t oldCount = mTriangles.size();
    const size_t newCount = mNewTriangles.size();
    const auto hashOf = [](const Triangle& triangle) {
        uint64_t hash = Mix(reinterpret_cast<uintptr_t>(triangle.page), triangle.blendMode);
        std::array<uint32_t, sizeof triangle.corners / sizeof(uint32_t)> words{};
        std::memcpy(words.data(), triangle.corners.data(), sizeof triangle.corners);
        for (const uint32_t word : words) hash = Mix(hash, word);
        return hash;
    };
    std::vector<std::pair<uint64_t, int>> oldByHash;
    for (size_t index = prefix; index < oldCount - suffix; ++index)
        oldByHash.emplace_back(hashOf(mTriangles[index]), static_cast<int>(index));
    std::ranges::sort(oldByHash);
    std::vector<int> takenOfGroup(oldByHash.size());
    std::vector<int> matchedNew;
    std::vector<int> matchedOld;
    for (size_t index = prefix; index < newCount - suffix; ++index) {
        if (isRepainted[index]) continue;
        const uint64_t hash = hashOf(mNewTriangles[index]);
        const auto group = std::ranges::lower_bound(oldByHash, std::pair(hash, INT32_MIN));
        if (group == oldByHash.end()) continue;
        const auto groupIndex = group - oldByHash.begin();
        const auto candidate = group + takenOfGroup[groupIndex];
        if (candidate == oldByHash.end() || candidate->first != hash || !isSame(candidate->second, index)) continue;
        ++takenOfGroup[groupIndex];
        matchedNew.push_back(static_cast<int>(index));
        matchedOld.push_back(candidate->second);
    }
    const std::vector<bool> isKept = LongestIncreasing(matchedOld);

    for (size_t match = 0; match < isKept.size(); ++match) {
        if (!isKept[match]) continue;
        isOldKept[matchedOld[match]] = true;
        isNewKept[matchedNew[match]] = true;
    }
}

// Pixels outside the regions are covered, in both frames, by the same triangles in the same order: many of those that
// the two frames have in common, in an order that both share. The triangles that are not among them mark the regions.
// A triangle that shows pixels uploaded since differs, whatever its corners.
std::vector<bool> KeptPicture::Repainted(const std::vector<TexturePages::Upload>& uploads) const {
    std::vector<bool> isRepainted(mNewTriangles.size());
    if (uploads.empty()) return isRepainted;
    for (size_t index = 0; index < mNewTriangles.size(); ++index) {
        const Triangle& triangle = mNewTriangles[index];
        const Rect texels = TexelsOf(triangle.corners);
        isRepainted[index] = std::ranges::any_of(uploads, [&](const TexturePages::Upload& upload) {
            return upload.page == triangle.page && Meets(upload.uv, texels);
        });
    }
    return isRepainted;
}

bool KeptPicture::Differs(const Look& look, const std::vector<TexturePages::Upload>& uploads) const {
    return mLook != look || mTriangles != mNewTriangles || std::ranges::any_of(Repainted(uploads), std::identity());
}

std::vector<SDL_Rect> KeptPicture::ChangedRegions(const Look& look, const std::vector<TexturePages::Upload>& uploads) {
    const SDL_Rect whole{0, 0, look.size.x, look.size.y};
    if (mLook != look) return {whole};

    const std::vector<bool> isRepainted = Repainted(uploads);
    const auto isSame = [&](size_t oldIndex, size_t newIndex) {
        return !isRepainted[newIndex] && mTriangles[oldIndex] == mNewTriangles[newIndex];
    };

    const size_t oldCount = mTriangles.size();
    const size_t newCount = mNewTriangles.size();
    size_t prefix = 0;
    while (prefix < oldCount && prefix < newCount && isSame(prefix, prefix)) ++prefix;
    size_t suffix = 0;
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           isSame(oldCount - 1 - suffix, newCount - 1 - suffix))
        ++suffix;

    const Box window{glm::ivec2(0), look.size};
    const double largestArea = KLargestRegionShare * static_cast<double>(window.Area());
    if (mWholeChanges >= KWholeChangesOfARun && mWholeChanges % KFramesBetweenMatchings != 0) {
        // It is usually too large long before the last triangle.
        constexpr size_t KTrianglesBetweenChecks = 64;
        Box bound{window.max, window.min};
        const auto isTooLarge = [&] {
            const Box seen{glm::max(bound.min, window.min), glm::min(bound.max, window.max)};
            const bool isEmpty = seen.min.x >= seen.max.x || seen.min.y >= seen.max.y;
            return !isEmpty && static_cast<double>(seen.Area()) > largestArea;
        };
        bool isWhole = false;
        const auto bind = [&](const std::vector<Triangle>& triangles, size_t first, size_t end) {
            for (size_t index = first; index < end && !isWhole; ++index) {
                bound = bound.Union(PixelsOf(triangles[index].corners, mPixelMargin));
                if ((index - first) % KTrianglesBetweenChecks == KTrianglesBetweenChecks - 1) isWhole = isTooLarge();
            }
        };
        bind(mNewTriangles, prefix, newCount - suffix);
        bind(mTriangles, prefix, oldCount - suffix);
        if (isWhole || isTooLarge()) {
            ++mWholeChanges;
            return {whole};
        }
    }

    // In between, where both frames hold as many triangles, most usually stay in their places, which tells them at
    // once; otherwise each new triangle takes the first old one of the same content that none has taken.
    std::vector<bool> isOldKept(oldCount, true);
    std::vector<bool> isNewKept(newCount, true);
    if (oldCount != newCount || !MatchInPlace(prefix, newCount - suffix, isSame, isOldKept, isNewKept)) {
        for (size_t index = prefix; index < oldCount - suffix; ++index) isOldKept[index] = false;
        for (size_t index = prefix; index < newCount - suffix; ++index) isNewKept[index] = false;
        MatchByContent(prefix, suffix, isRepainted, isSame, isOldKept, isNewKept);
    }

    std::vector<Box> regions;
    int64_t area = 0;
    const auto addChanged = [&](const std::vector<Triangle>& triangles, const std::vector<bool>& isTriangleKept) {
        for (size_t index = 0; index < triangles.size(); ++index) {
            if (isTriangleKept[index]) continue;
            Box box = PixelsOf(triangles[index].corners, mPixelMargin);
            box = {glm::max(box.min, window.min), glm::min(box.max, window.max)};
            if (box.min.x < box.max.x && box.min.y < box.max.y) AddToRegions(regions, box);
        }
    };
    addChanged(mTriangles, isOldKept);
    addChanged(mNewTriangles, isNewKept);
    for (const Box& region : regions) area += region.Area();
    if (static_cast<double>(area) > largestArea) {
        ++mWholeChanges;
        return {whole};
    }
    mWholeChanges = 0;

    std::vector<SDL_Rect> rects;
    for (const Box& region : regions) {
        rects.push_back({region.min.x, region.min.y, region.max.x - region.min.x, region.max.y - region.min.y});
    }
    return rects;
}

SDL_Rect KeptPicture::OnTexture(SDL_Rect rect) const {
    if (mIsUpsideDown && mLook) rect.y = mLook->size.y - rect.y - rect.h;
    return rect;
}

// Those of a call, turned upside down once in a frame, and only where some region draws from the call.
const std::vector<SDL_Vertex>& KeptPicture::VerticesOnTexture(const DrawList& list, size_t callIndex) {
    std::vector<SDL_Vertex>& vertices = mVerticesOnTexture[callIndex];
    if (mIsTurned[callIndex]) return vertices;
    mIsTurned[callIndex] = true;
    vertices = list.Calls()[callIndex].vertices;
    for (SDL_Vertex& vertex : vertices) vertex.position.y = static_cast<float>(mLook->size.y) - vertex.position.y;
    return vertices;
}

// The draw list makes a polygon of four corners into the triangles (0, 1, 2) and (0, 2, 3) of its own vertices.
void KeptPicture::FindCovers(const DrawList& list) {
    mCovers.clear();
    if (!mHasCovers) return;
    const std::vector<DrawList::Call>& calls = list.Calls();
    for (size_t callIndex = 0; callIndex < calls.size(); ++callIndex) {
        const DrawList::Call& call = calls[callIndex];
        if (call.blendMode != SDL_BLENDMODE_NONE) continue;
        for (size_t index = 0; index + 5 < call.indices.size(); index += 3) {
            const int first = call.indices[index];
            const std::array<int, 6> pair{first, first + 1, first + 2, first, first + 2, first + 3};
            if (!std::equal(pair.begin(), pair.end(), call.indices.begin() + static_cast<ptrdiff_t>(index))) continue;
            Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
            for (int corner = first; corner < first + 4; ++corner) {
                const Vec2 place(call.vertices[corner].position.x, call.vertices[corner].position.y);
                box = {glm::min(box.min, place), glm::max(box.max, place)};
            }
            const auto isCorner = [&](int corner) {
                const SDL_FPoint& place = call.vertices[corner].position;
                return (place.x == box.min.x || place.x == box.max.x) && (place.y == box.min.y || place.y == box.max.y);
            };
            const SDL_FPoint& one = call.vertices[first].position;
            const SDL_FPoint& opposite = call.vertices[first + 2].position;
            const bool isUpright = isCorner(first) && isCorner(first + 1) && isCorner(first + 2) &&
                                   isCorner(first + 3) && one.x != opposite.x && one.y != opposite.y;
            if (!isUpright) continue;
            mCovers.push_back({box, mFirstTriangleOfCall[callIndex] + static_cast<int>(index / 3)});
            index += 3;
        }
    }
}

// The pixels of a region whose centres lie inside a cover, which replaces them.
SDL_Rect KeptPicture::CoveredPart(const SDL_Rect& region, const Cover& cover) {
    const glm::ivec2 low = glm::max(glm::ivec2(region.x, region.y), glm::ivec2(glm::floor(cover.box.min - 0.5f)) + 1);
    const glm::ivec2 high =
        glm::min(glm::ivec2(region.x + region.w, region.y + region.h), glm::ivec2(glm::ceil(cover.box.max - 0.5f)));
    if (glm::any(glm::lessThanEqual(high, low))) return {0, 0, 0, 0};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<int> KeptPicture::FirstShownIn(const SDL_Rect& region) const {
    const auto isCovered = [&](const Cover& cover) {
        const SDL_Rect covered = CoveredPart(region, cover);
        return covered.w == region.w && covered.h == region.h;
    };
    const auto last = std::find_if(mCovers.rbegin(), mCovers.rend(), isCovered);
    return last == mCovers.rend() ? std::nullopt : std::optional(last->triangle);
}

// A later cover over most of the region leaves out more beneath it, but the rest of the region is then drawn on its
// own, which costs about as much as filling a few thousand pixels.
void KeptPicture::DrawRegion(const DrawList& list, const SDL_Rect& region) {
    constexpr int64_t KSmallestPartOnItsOwn = 128 * 128;
    const int64_t area = int64_t{region.w} * region.h;
    for (auto cover = mCovers.rbegin(); cover != mCovers.rend(); ++cover) {
        const SDL_Rect inner = CoveredPart(region, *cover);
        const int64_t covered = int64_t{inner.w} * inner.h;
        if (covered == area) return DrawTriangles(list, region, cover->triangle, true);
        if (covered * 2 < area || covered < KSmallestPartOnItsOwn) continue;
        DrawTriangles(list, inner, cover->triangle, true);
        const std::array<SDL_Rect, 4> rest{{
            {region.x, region.y, region.w, inner.y - region.y},
            {region.x, inner.y + inner.h, region.w, region.y + region.h - inner.y - inner.h},
            {region.x, inner.y, inner.x - region.x, inner.h},
            {inner.x + inner.w, inner.y, region.x + region.w - inner.x - inner.w, inner.h},
        }};
        for (const SDL_Rect& part : rest) {
            if (part.w > 0 && part.h > 0) DrawTriangles(list, part, FirstShownIn(part), true);
        }
        return;
    }
    DrawTriangles(list, region, std::nullopt, true);
}

void KeptPicture::DrawTriangles(const DrawList& list, const SDL_Rect& region, std::optional<int> firstShown,
                                bool isOnTexture) {
    const bool isWhole = region.x == 0 && region.y == 0 && glm::ivec2(region.w, region.h) == mLook->size;
    const auto toTarget = [&](const SDL_Rect& rect) { return isOnTexture ? OnTexture(rect) : rect; };
    const SDL_Rect clip = toTarget(region);
    if (!isWhole) SDL_RenderSetClipRect(mRenderer, &clip);

    if (!firstShown) {
        const SDL_Color& background = mLook->background;
        const SDL_Rect& screen = mLook->screen;
        // Where the screen fills the window, clearing to its background costs less than filling it after the clear.
        const bool isScreenWhole = isWhole && screen.x <= 0 && screen.y <= 0 && screen.x + screen.w >= region.w &&
                                   screen.y + screen.h >= region.h;
        const SDL_Color cleared = isScreenWhole ? background : SDL_Color{0, 0, 0, SDL_ALPHA_OPAQUE};
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(mRenderer, cleared.r, cleared.g, cleared.b, SDL_ALPHA_OPAQUE);
        // Clearing would ignore the clip.
        isWhole ? SDL_RenderClear(mRenderer) : SDL_RenderFillRect(mRenderer, nullptr);
        if (!isScreenWhole && (background.r > 0 || background.g > 0 || background.b > 0)) {
            const SDL_Rect onTarget = toTarget(screen);
            SDL_SetRenderDrawColor(mRenderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
            SDL_RenderFillRect(mRenderer, &onTarget);
        }
    }

    // Only the triangles that reach the region, in their order.
    const int first = firstShown.value_or(0);
    std::vector<int> indices;
    const std::vector<DrawList::Call>& calls = list.Calls();
    for (size_t callIndex = 0; callIndex < calls.size(); ++callIndex) {
        const DrawList::Call& call = calls[callIndex];
        if (mFirstTriangleOfCall[callIndex + 1] <= first) continue;
        const std::vector<int>* drawn = &call.indices;
        if (!isWhole) {
            indices.clear();
            for (int triangle = std::max(mFirstTriangleOfCall[callIndex], first);
                 triangle < mFirstTriangleOfCall[callIndex + 1]; ++triangle) {
                if (!mPixelsOfTriangles[triangle].Overlaps(region)) continue;
                const auto corners = call.indices.begin() + 3 * (triangle - mFirstTriangleOfCall[callIndex]);
                indices.insert(indices.end(), corners, corners + 3);
            }
            drawn = &indices;
        }
        if (drawn->empty()) continue;
        mTrianglesDrawn += std::ssize(*drawn) / 3;
        const std::vector<SDL_Vertex>& vertices =
            isOnTexture && mIsUpsideDown ? VerticesOnTexture(list, callIndex) : call.vertices;
        SDL_SetTextureBlendMode(call.page->Texture(), call.blendMode);
        SDL_RenderGeometry(mRenderer, call.page->Texture(), vertices.data(), static_cast<int>(vertices.size()),
                           drawn->data(), static_cast<int>(drawn->size()));
    }
    if (!isWhole) SDL_RenderSetClipRect(mRenderer, nullptr);
}

void KeptPicture::Draw(const DrawList& list, const Look& look, const std::vector<TexturePages::Upload>& uploads) {
    GatherTriangles(list);
    const SDL_Rect whole{0, 0, look.size.x, look.size.y};
    const double windowPixels = static_cast<double>(whole.w) * whole.h;
    // Where the texture would not pay even for a frame that differs nowhere, as in a small window, all that matters is
    // whether the frame differs at all.
    const bool mayPayForTexture = list.DrawnPixels() > windowPixels + mTextureCost;
    std::vector<SDL_Rect> regions;
    if (mayPayForTexture) {
        regions = ChangedRegions(look, uploads);
    } else if (Differs(look, uploads)) {
        regions = {whole};
    }
    if (regions.empty() && !mIsWindowStale) return;
    mLook = look;
    std::swap(mTriangles, mNewTriangles);
    mIsWindowStale = false;
    mTrianglesDrawn = 0;
    mIsUnpresented = true;

    // Drawing where a frame differs into the texture, and the texture onto the window, pays only where that costs less
    // than drawing all of the frame on the window: not where it differs all over, nor in a small window, where changing
    // the target costs more than the pixels that it saves. It is weighed as in the frames that follow, since the first
    // frame into the texture draws all of it there.
    double regionPixels = 0;
    for (const SDL_Rect& region : regions) regionPixels += static_cast<double>(region.w) * region.h;
    const double layers = list.DrawnPixels() / windowPixels;
    const bool isWorthTexture = list.DrawnPixels() > regionPixels * layers + windowPixels + mTextureCost;
    const bool isInTexture = mIsKeptInTexture && isWorthTexture && HasTexture(look.size);
    if (!isInTexture) {
        mIsTextureCurrent = false;
        return DrawTriangles(list, whole, std::nullopt, false);
    }
    if (!regions.empty() || !mIsTextureCurrent) {
        mVerticesOnTexture.resize(list.Calls().size());
        mIsTurned.assign(list.Calls().size(), false);
        // Once for all the regions.
        if (mIsTextureCurrent) {
            mPixelsOfTriangles.clear();
            for (const Triangle& triangle : mTriangles)
                mPixelsOfTriangles.push_back(PixelsOf(triangle.corners, mPixelMargin));
            FindCovers(list);
        }
        SDL_SetRenderTarget(mRenderer, mTexture);
        if (mIsTextureCurrent) {
            for (const SDL_Rect& region : regions) DrawRegion(list, region);
        } else {
            DrawTriangles(list, whole, std::nullopt, true);
        }
        SDL_SetRenderTarget(mRenderer, nullptr);
        mIsTextureCurrent = true;
    }
    SDL_RenderCopyEx(mRenderer, mTexture, nullptr, nullptr, 0, nullptr,
                     mIsUpsideDown ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

int KeptPicture::Read(const SDL_Rect& rect, void* pixels, int pitch) const {
    if (!mIsTextureCurrent) return SDL_RenderReadPixels(mRenderer, &rect, SDL_PIXELFORMAT_RGBA32, pixels, pitch);
    SDL_SetRenderTarget(mRenderer, mTexture);
    const SDL_Rect place = OnTexture(rect);
    const int result = SDL_RenderReadPixels(mRenderer, &place, SDL_PIXELFORMAT_RGBA32, pixels, pitch);
    SDL_SetRenderTarget(mRenderer, nullptr);
    if (!mIsUpsideDown) return result;
    auto* rows = static_cast<uint8_t*>(pixels);
    for (int top = 0, bottom = rect.h - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(rows + ptrdiff_t{top} * pitch, rows + ptrdiff_t{top + 1} * pitch,
                         rows + ptrdiff_t{bottom} * pitch);
    }
    return result;
}

}  // namespace Engine
