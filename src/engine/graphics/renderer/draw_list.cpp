#include "engine/graphics/renderer/draw_list.h"

#include <algorithm>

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

}  // namespace

bool DrawList::CanPremultiply(SDL_Renderer* renderer) {
    const bool isSupported = SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlendMode()) == 0;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    return isSupported;
}

void DrawList::Clear() {
    mCalls.clear();
    mVertices.clear();
    mIndices.clear();
}

SDL_Color DrawList::ToBytes(Color color, TBlend blend) const {
    const auto byte = [](float value) { return static_cast<uint8_t>(UnitRange(value) * UINT8_MAX + 0.5f); };
    const float weight = mPremultiplies ? UnitRange(color.a) : 1;
    const float cover = mPremultiplies && blend == TBlend::EAdd ? 0 : color.a;
    return {byte(color.r * weight), byte(color.g * weight), byte(color.b * weight), byte(cover)};
}

void DrawList::Add(const TexturePage& page, TBlend blend, std::span<const Vertex> corners) {
    const SDL_BlendMode straightMode = blend == TBlend::EAdd ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_BlendMode mode = mPremultiplies ? PremultipliedBlendMode() : straightMode;
    if (CurrentPage() != &page || mCalls.back().blendMode != mode) {
        mCalls.push_back({&page, mode, mVertices.size(), mIndices.size()});
    }
    Call& call = mCalls.back();
    const int first = call.vertexCount;
    for (const Vertex& corner : corners) {
        mVertices.push_back({{corner.position.x, corner.position.y},
                             ToBytes(corner.color, blend),
                             {UnitRange(corner.uv.x), UnitRange(corner.uv.y)}});
    }
    call.vertexCount += static_cast<int>(corners.size());
    for (int next = first + 1; next + 1 < call.vertexCount; ++next) {
        mIndices.insert(mIndices.end(), {first, next, next + 1});
        call.indexCount += 3;
    }
}

void DrawList::Submit(SDL_Renderer* renderer) const {
    for (const Call& call : mCalls) {
        SDL_SetTextureBlendMode(call.page->Texture(), call.blendMode);
        SDL_RenderGeometry(renderer, call.page->Texture(), mVertices.data() + call.firstVertex, call.vertexCount,
                           mIndices.data() + call.firstIndex, call.indexCount);
    }
}

}  // namespace Engine
