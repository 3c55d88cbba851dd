#include "engine/graphics/renderer/draw_list.h"

#include <SDL_hints.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <tuple>

#include "engine/graphics/polygon.h"

namespace Engine {
namespace {

SDL_BlendMode PremultipliedBlendMode() {
    static const SDL_BlendMode KMode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return KMode;
}

// Also turns a number that is none into 0: one stray texture coordinate would make SDL drop the whole call.
float UnitRange(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

bool IsUpright(std::span<const Vertex> corners, const Rect& box) {
    if (corners.size() != 4) return false;
    const auto isCorner = [&](const Vertex& corner) {
        return (corner.position.x == box.min.x || corner.position.x == box.max.x) &&
               (corner.position.y == box.min.y || corner.position.y == box.max.y);
    };
    // Two corners on one side would leave a triangle.
    return std::ranges::all_of(corners, isCorner) && corners[0].position.x != corners[2].position.x &&
           corners[0].position.y != corners[2].position.y;
}

size_t CapacityBytes(const DrawList::Call& call) {
    return call.vertices.capacity() * sizeof(SDL_Vertex) + call.indices.capacity() * sizeof(int);
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

Vertex ToVertex(const SDL_Vertex& vertex) {
    const auto share = [](uint8_t channel) { return static_cast<float>(channel) / UINT8_MAX; };
    return {{vertex.position.x, vertex.position.y, 0},
            {vertex.tex_coord.x, vertex.tex_coord.y},
            {share(vertex.color.r), share(vertex.color.g), share(vertex.color.b), share(vertex.color.a)}};
}

SDL_Vertex ToSdlVertex(const Vertex& vertex) {
    const auto byte = [](float value) { return static_cast<uint8_t>(UnitRange(value) * UINT8_MAX + 0.5f); };
    const Color& color = vertex.color;
    return {{vertex.position.x, vertex.position.y},
            {byte(color.r), byte(color.g), byte(color.b), byte(color.a)},
            {vertex.uv.x, vertex.uv.y}};
}

}  // namespace

bool DrawList::CanPremultiply(SDL_Renderer* renderer) {
    constexpr std::string_view KSoftware = "software";
    if (!renderer) {
        const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        if (wanted && *wanted) return wanted != KSoftware;
        SDL_RendererInfo driver;
        for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
            if (SDL_GetRenderDriverInfo(index, &driver) == 0 && driver.name != KSoftware) return true;
        }
        return false;
    }
    const bool isSupported = SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlendMode()) == 0;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    return isSupported;
}

void DrawList::Clear(float windowArea) {
    mLargestOpaqueBlended = windowArea * KLargestShareOpaqueBlended;
    mShapes.clear();
    mCovers.clear();
    while (!mCalls.empty()) RetireLastCall();
    mNotes.clear();
    for (int row = mUsedCells.min.y; row <= mUsedCells.max.y; ++row) {
        std::fill_n(mTopCalls.begin() + row * KCellsPerSide + mUsedCells.min.x, mUsedCells.max.x - mUsedCells.min.x + 1,
                    0);
    }
    mUsedCells = {glm::ivec2(KCellsPerSide), glm::ivec2(-1)};
    mBlendedPixels = 0;
    mDrawnPixels = 0;
    mCallsSaved = 0;
    mLastSaved = {};
}

SDL_Color DrawList::ToBytes(Color color, TBlend blend) const {
    // Rounds half up as std::lround does, without its call: a float and a half are exact in a double.
    const auto byte = [](float value) {
        return static_cast<uint8_t>(static_cast<double>(UnitRange(value) * UINT8_MAX) + 0.5);
    };
    const float weight = mPremultiplies ? UnitRange(color.a) : 1;
    const float cover = mPremultiplies && blend == TBlend::EAdd ? 0 : color.a;
    return {byte(color.r * weight), byte(color.g * weight), byte(color.b * weight), byte(cover)};
}

void DrawList::RetireLastCall() {
    Call& call = mCalls.back();
    call.vertices.clear();
    call.indices.clear();
    if (mSpareBytes + CapacityBytes(call) > KMostBytesKept) {
        call.vertices.shrink_to_fit();
        call.indices.shrink_to_fit();
    }
    mSpareBytes += CapacityBytes(call);
    mSpareCalls.push_back(std::move(call));
    mCalls.pop_back();
}

SDL_Color DrawList::BytesOf(const Color& color, TBlend blend) {
    if (blend != mLastBlend || std::memcmp(&color, &mLastColor, sizeof color) != 0) {
        mLastColor = color;
        mLastBlend = blend;
        mLastBytes = ToBytes(color, blend);
    }
    return mLastBytes;
}

SDL_BlendMode DrawList::BlendModeOf(TBlend blend, bool isOpaque) const {
    if (isOpaque) return SDL_BLENDMODE_NONE;
    if (mPremultiplies) return PremultipliedBlendMode();
    return blend == TBlend::EAdd ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void DrawList::AddCover(const Rect& box) {
    if (AreaOf(box) >= KSmallestCover) mCovers.push_back({box, mShapes.size()});
}

void DrawList::Add(const TexturePage& page, TBlend blend, std::span<const Vertex> corners, bool isOpaque) {
    if (corners.size() < 3) return;
    // Each field is written where it stays: a vertex or a shape built aside and copied in whole costs more than the
    // rest of this together, since its parts are stored apart and read back as one.
    Shape& shape = mShapes.emplace_back();
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    double twiceArea = 0;  // By the shoelace formula.
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vec3& from = corners[index].position;
        const Vec3& to = corners[index + 1 < corners.size() ? index + 1 : 0].position;
        box = {glm::min(box.min, Vec2(from)), glm::max(box.max, Vec2(from))};
        twiceArea += double{from.x} * to.y - double{to.x} * from.y;
    }
    shape.box = box;
    shape.area = static_cast<float>(std::abs(twiceArea) / 2);
    shape.isOpaque = isOpaque;
    shape.isUpright = isOpaque && IsUpright(corners, box);
    const SDL_BlendMode mode = BlendModeOf(blend, isOpaque);
    Call& call = CallFor(page, mode, shape);

    std::vector<SDL_Vertex>& vertices = call.vertices;
    const int start = static_cast<int>(vertices.size());
    for (const Vertex& corner : corners) {
        SDL_Vertex& vertex = vertices.emplace_back();
        vertex.position.x = corner.position.x;
        vertex.position.y = corner.position.y;
        vertex.color = BytesOf(corner.color, blend);
        vertex.tex_coord.x = UnitRange(corner.uv.x);
        vertex.tex_coord.y = UnitRange(corner.uv.y);
    }
    std::vector<int>& indices = call.indices;
    shape.firstIndex = static_cast<int>(indices.size());
    shape.indexCount = static_cast<int>(corners.size() - 2) * 3;
    for (int next = start + 1; next + 1 < std::ssize(vertices); ++next) {
        indices.push_back(start);
        indices.push_back(next);
        indices.push_back(next + 1);
    }
    if (mKeepsNotes) {
        mNotes.push_back({mDrawer, &page, blend, shape.isBlended, isOpaque, false,
                          std::vector<SDL_Vertex>(vertices.begin() + start, vertices.end())});
    }
}

void DrawList::FindHidden() {
    mIsCovered.assign(mShapes.size(), false);
    mCuts.clear();
    mIsCallCut.assign(mCalls.size(), false);
    // GL fills a pixel whose middle lies inside a triangle, so that what is cut away along a rectangle's side is what
    // the rectangle fills; the software renderer settles edges its own way.
    const bool mayCut = mPremultiplies;
    if (mayCut) mCutsOf.assign(mShapes.size(), {});
    std::vector<Rect> covers;
    // Around all of them, since many shapes lie apart from every one.
    Rect coversBox{Vec2(INFINITY), Vec2(-INFINITY)};
    const auto addCover = [&](const Rect& box) {
        coversBox = {glm::min(coversBox.min, box.min), glm::max(coversBox.max, box.max)};
        if (covers.size() < KMostCovers) return covers.push_back(box);
        Rect& smallest = *std::ranges::min_element(covers, {}, [](const Rect& rect) { return AreaOf(rect); });
        if (AreaOf(smallest) < AreaOf(box)) smallest = box;
    };
    auto nextCover = mCovers.rbegin();
    for (size_t index = mShapes.size(); index-- > 0;) {
        for (; nextCover != mCovers.rend() && nextCover->shapesBefore > index; ++nextCover) addCover(nextCover->box);
        const Shape& shape = mShapes[index];
        if (!shape.box.Intersection(coversBox).IsEmpty()) {
            const int firstCut = static_cast<int>(mCuts.size());
            const bool mayBeCut = mayCut && shape.isBlended && AreaOf(shape.box) >= KSmallestCut;
            for (const Rect& cover : covers) {
                if (IsWithin(shape.box, cover)) {
                    mIsCovered[index] = true;
                    break;
                }
                if (mayBeCut && AreaOf(shape.box.Intersection(cover)) >= KSmallestCut) mCuts.push_back(cover);
            }
            if (mIsCovered[index]) {
                mCuts.resize(firstCut);
                continue;
            }
            const int cutCount = static_cast<int>(mCuts.size()) - firstCut;
            if (cutCount > 0) {
                mCutsOf[index] = {firstCut, cutCount};
                mIsCallCut[shape.call] = true;
            }
        }
        if (shape.isUpright && AreaOf(shape.box) >= KSmallestCover) addCover(shape.box);
    }
}

double DrawList::KeepBeyondCuts(const Shape& shape, std::span<const Rect> cuts, Call& call, std::vector<int>& kept) {
    double area = 0;
    std::vector<Polygon>& pieces = mPieces;
    std::vector<Polygon>& beyond = mBeyond;
    // Each triangle on its own, which keeps the way it maps its picture wherever a polygon's triangles differ in that.
    for (int at = shape.firstIndex; at < shape.firstIndex + shape.indexCount; at += 3) {
        const std::array triangle{ToVertex(call.vertices[call.indices[at]]),
                                  ToVertex(call.vertices[call.indices[at + 1]]),
                                  ToVertex(call.vertices[call.indices[at + 2]])};
        pieces.assign(1, Polygon(triangle));
        for (const Rect& cut : cuts) {
            beyond.clear();
            for (Polygon& piece : pieces) {
                Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
                for (const Vertex& corner : piece.Corners()) {
                    box = {glm::min(box.min, Vec2(corner.position)), glm::max(box.max, Vec2(corner.position))};
                }
                if (box.Intersection(cut).IsEmpty()) {
                    beyond.push_back(piece);
                    continue;
                }
                // Above the rectangle, below it, and to its left and right between those, as where -y + top is not
                // negative above it; only where the piece reaches there.
                const std::array<std::tuple<Vec3, float, bool>, 4> sides{{
                    {{0, -1, 0}, cut.min.y, box.min.y < cut.min.y},
                    {{0, 1, 0}, -cut.max.y, box.max.y > cut.max.y},
                    {{-1, 0, 0}, cut.min.x, box.min.x < cut.min.x},
                    {{1, 0, 0}, -cut.max.x, box.max.x > cut.max.x},
                }};
                for (const auto& [normal, offset, isReached] : sides) {
                    if (!isReached) continue;
                    Polygon& outside = beyond.emplace_back(piece);
                    outside.Cut(normal, offset);
                    if (outside.Corners().size() < 3 || AreaOf(outside.Corners()) <= 0) beyond.pop_back();
                    piece.Cut(-normal, -offset);
                }
            }
            std::swap(pieces, beyond);
        }
        for (Polygon& piece : pieces) {
            const int start = static_cast<int>(call.vertices.size());
            for (const Vertex& corner : piece.Corners()) call.vertices.push_back(ToSdlVertex(corner));
            for (int next = start + 1; next + 1 < std::ssize(call.vertices); ++next) {
                kept.insert(kept.end(), {start, next, next + 1});
            }
            area += AreaOf(piece.Corners());
        }
    }
    return area;
}

void DrawList::Finish() {
    FindHidden();
    // Each call keeps the triangles of its shapes that are not covered, in their order, in place, unless some of them
    // are covered in part, whose pieces may take more: then in another vector.
    std::vector<int> keptInPlace(mCalls.size(), 0);
    mKeptIndices.resize(std::max(mKeptIndices.size(), mCalls.size()));
    for (size_t call = 0; call < mCalls.size(); ++call) mKeptIndices[call].clear();
    mBlendedPixels = 0;
    mDrawnPixels = 0;
    for (size_t index = 0; index < mShapes.size(); ++index) {
        const Shape& shape = mShapes[index];
        const bool isCallCut = mIsCallCut[shape.call];
        const std::span<const Rect> cuts =
            isCallCut ? std::span(mCuts).subspan(mCutsOf[index].first, mCutsOf[index].count) : std::span<Rect>();
        if (index < mNotes.size()) {
            mNotes[index].isCovered = mIsCovered[index];
            mNotes[index].cutAway.assign(cuts.begin(), cuts.end());
        }
        if (mIsCovered[index]) continue;
        Call& call = mCalls[shape.call];
        const auto first = call.indices.begin() + shape.firstIndex;
        if (!isCallCut) {
            std::copy(first, first + shape.indexCount, call.indices.begin() + keptInPlace[shape.call]);
            keptInPlace[shape.call] += shape.indexCount;
        } else if (!cuts.empty()) {
            const double area = KeepBeyondCuts(shape, cuts, call, mKeptIndices[shape.call]);
            mBlendedPixels += area;
            mDrawnPixels += area;
            continue;
        } else {
            mKeptIndices[shape.call].insert(mKeptIndices[shape.call].end(), first, first + shape.indexCount);
        }
        if (shape.isBlended) mBlendedPixels += shape.area;
        mDrawnPixels += shape.area;
    }
    for (size_t call = 0; call < mCalls.size(); ++call) {
        if (mIsCallCut[call]) {
            std::swap(mCalls[call].indices, mKeptIndices[call]);
        } else {
            mCalls[call].indices.resize(keptInPlace[call]);
        }
    }
    size_t callsKept = 0;
    for (size_t call = 0; call < mCalls.size(); ++call) {
        if (!mCalls[call].indices.empty()) std::swap(mCalls[callsKept++], mCalls[call]);
    }
    while (mCalls.size() > callsKept) RetireLastCall();
    // Frames follow each other closely, so the next one goes by this one. A frame that blends opaque paint only
    // guesses the calls that it saves, and may guess too few; so frames go on blending while they would need as many
    // calls as the first that did, lest a still picture swing from one way to the other and back, every frame drawn
    // anew.
    const size_t callsUnblended = mCalls.size() + mCallsSaved;
    if (mBlendsOpaque && !mCallsBeforeBlending) mCallsBeforeBlending = callsUnblended;
    mBlendsOpaque = callsUnblended > KMostCallsForOpaque ||
                    (mBlendsOpaque && mCallsBeforeBlending && callsUnblended >= *mCallsBeforeBlending);
    if (!mBlendsOpaque) mCallsBeforeBlending.reset();
}

DrawList::Cells DrawList::CellsOf(const Rect& box) {
    const auto cellOf = [](Vec2 pixel) {
        const Vec2 share(UnitRange(pixel.x / KCellPixels / (KCellsPerSide - 1)),
                         UnitRange(pixel.y / KCellPixels / (KCellsPerSide - 1)));
        return glm::ivec2(share * float{KCellsPerSide - 1});
    };
    return {cellOf(box.min), cellOf(box.max)};
}

int DrawList::LowestJoinable(const Cells& cells) const {
    int lowest = 0;
    for (int row = cells.low.y; row <= cells.high.y; ++row) {
        lowest = std::max(lowest, std::ranges::max(std::span(mTopCalls).subspan(cells.FirstOfRow(row), cells.Width())));
    }
    return lowest;
}

int DrawList::Joinable(int lowest, const TexturePage& page, SDL_BlendMode mode) const {
    int index = lowest;
    while (index < std::ssize(mCalls) && (mCalls[index].page != &page || mCalls[index].blendMode != mode)) ++index;
    return index;
}

bool DrawList::JoinsUnblendedCall(const TexturePage& page, const Rect& box) const {
    return Joinable(LowestJoinable(CellsOf(box)), page, SDL_BLENDMODE_NONE) < std::ssize(mCalls);
}

DrawList::Call& DrawList::CallFor(const TexturePage& page, SDL_BlendMode mode, Shape& shape) {
    const Cells cells = CellsOf(shape.box);
    const int lowest = LowestJoinable(cells);
    const auto joinable = [&](SDL_BlendMode wanted) { return Joinable(lowest, page, wanted); };
    int index = joinable(mode);
    shape.isBlended = !shape.isOpaque;
    // Blending what is opaque looks the same, and for a small polygon, or in a frame of many calls, costs less than a
    // call of its own.
    const bool isSmall = shape.area <= mLargestOpaqueBlended;
    if (index == std::ssize(mCalls) && shape.isOpaque && (isSmall || mBlendsOpaque)) {
        const SDL_BlendMode blended = BlendModeOf(TBlend::EAlpha, false);
        if (const int other = joinable(blended); other < std::ssize(mCalls)) {
            index = other;
            mode = blended;
            shape.isBlended = true;
            // The small ones are blended in every frame. Of the others, those of one page that follow each other with
            // no call between them would have shared one.
            const std::pair saved(&page, mCalls.size());
            if (!isSmall && std::exchange(mLastSaved, saved) != saved) ++mCallsSaved;
        }
    }
    if (index == std::ssize(mCalls)) {
        Call& call = mCalls.emplace_back();
        if (!mSpareCalls.empty()) {
            call = std::move(mSpareCalls.back());
            mSpareCalls.pop_back();
            mSpareBytes -= CapacityBytes(call);
        }
        call.page = &page;
        call.blendMode = mode;
    }
    for (int row = cells.low.y; row <= cells.high.y; ++row)
        std::ranges::fill(std::span(mTopCalls).subspan(cells.FirstOfRow(row), cells.Width()), index);
    mUsedCells = {glm::min(mUsedCells.min, cells.low), glm::max(mUsedCells.max, cells.high)};
    shape.call = index;
    return mCalls[index];
}

void DrawList::Submit(SDL_Renderer* renderer) const {
    for (const Call& call : mCalls) {
        SDL_SetTextureBlendMode(call.page->Texture(), call.blendMode);
        SDL_RenderGeometry(renderer, call.page->Texture(), call.vertices.data(), static_cast<int>(call.vertices.size()),
                           call.indices.data(), static_cast<int>(call.indices.size()));
    }
}

}  // namespace Engine
