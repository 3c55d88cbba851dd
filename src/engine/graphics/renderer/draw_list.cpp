#include "engine/graphics/renderer/draw_list.h"

#include <algorithm>
#include <cmath>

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

// Of a convex polygon, by the shoelace formula.
double Area(std::span<const Vertex> corners) {
    double twice = 0;
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vec3& from = corners[index].position;
        const Vec3& to = corners[(index + 1) % corners.size()].position;
        twice += double{from.x} * to.y - double{to.x} * from.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

bool DrawList::CanPremultiply(SDL_Renderer* renderer) {
    const bool isSupported = SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlendMode()) == 0;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    return isSupported;
}

void DrawList::Clear() {
    mCalls.clear();
    mBlendedPixels = 0;
    std::ranges::fill(mTopCalls, 0);
}

SDL_Color DrawList::ToBytes(Color color, TBlend blend) const {
    const auto byte = [](float value) { return static_cast<uint8_t>(std::lround(UnitRange(value) * UINT8_MAX)); };
    const float weight = mPremultiplies ? UnitRange(color.a) : 1;
    const float cover = mPremultiplies && blend == TBlend::EAdd ? 0 : color.a;
    return {byte(color.r * weight), byte(color.g * weight), byte(color.b * weight), byte(cover)};
}

void DrawList::Add(const TexturePage& page, TBlend blend, std::span<const Vertex> corners) {
    const SDL_BlendMode straightMode = blend == TBlend::EAdd ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_BlendMode mode = mPremultiplies ? PremultipliedBlendMode() : straightMode;
    Call& call = CallFor(page, mode, corners);
    mBlendedPixels += Area(corners);
    const int first = static_cast<int>(call.vertices.size());
    for (const Vertex& corner : corners) {
        call.vertices.push_back({{corner.position.x, corner.position.y},
                                 ToBytes(corner.color, blend),
                                 {UnitRange(corner.uv.x), UnitRange(corner.uv.y)}});
    }
    for (int next = first + 1; next + 1 < std::ssize(call.vertices); ++next) {
        call.indices.insert(call.indices.end(), {first, next, next + 1});
    }
}

DrawList::Call& DrawList::CallFor(const TexturePage& page, SDL_BlendMode mode, std::span<const Vertex> corners) {
    const auto cellOf = [](float pixel) {
        return static_cast<int>(UnitRange(pixel / (KCellPixels * (KCellsPerSide - 1))) * (KCellsPerSide - 1));
    };
    glm::ivec2 low(KCellsPerSide);
    glm::ivec2 high(0);
    for (const Vertex& corner : corners) {
        const glm::ivec2 cell(cellOf(corner.position.x), cellOf(corner.position.y));
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    const auto cellsOfRow = [&](int row) {
        return std::span(mTopCalls).subspan(row * KCellsPerSide + low.x, high.x - low.x + 1);
    };

    int index = 0;
    for (int row = low.y; row <= high.y; ++row) index = std::max(index, std::ranges::max(cellsOfRow(row)));
    while (index < std::ssize(mCalls) && (mCalls[index].page != &page || mCalls[index].blendMode != mode)) ++index;
    if (index == std::ssize(mCalls)) mCalls.push_back({&page, mode});
    for (int row = low.y; row <= high.y; ++row) std::ranges::fill(cellsOfRow(row), index);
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
