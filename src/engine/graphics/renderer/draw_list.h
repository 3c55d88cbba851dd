#pragma once

#include <SDL_render.h>

#include <span>
#include <vector>

#include "engine/graphics/painter.h"
#include "engine/graphics/renderer/texture_pages.h"

namespace Engine {

// The triangles of one frame, gathered into as few draw calls as their order allows.
//
// With premultiplied alpha one blend mode serves both kinds of paint: an additive one is a colour whose alpha is 0.
class DrawList {
public:
    // One SDL_RenderGeometry.
    struct Call {
        const TexturePage* page;
        SDL_BlendMode blendMode;
        size_t firstVertex;
        size_t firstIndex;
        int vertexCount = 0;
        int indexCount = 0;
    };

    // Whether a renderer can blend premultiplied colours; the software renderer cannot.
    static bool CanPremultiply(SDL_Renderer* renderer);

    explicit DrawList(bool premultiplies) : mPremultiplies(premultiplies) {}

    void Clear();
    // A convex polygon in window pixels, with the page's texture coordinates.
    void Add(const TexturePage& page, TBlend blend, std::span<const Vertex> corners);
    // The page of the latest call, if any.
    const TexturePage* CurrentPage() const { return mCalls.empty() ? nullptr : mCalls.back().page; }

    void Submit(SDL_Renderer* renderer) const;

    const std::vector<Call>& Calls() const { return mCalls; }
    const std::vector<SDL_Vertex>& Vertices() const { return mVertices; }
    // Counted from their call's first vertex.
    const std::vector<int>& Indices() const { return mIndices; }

private:
    SDL_Color ToBytes(Color color, TBlend blend) const;

    bool mPremultiplies;
    std::vector<Call> mCalls;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
};

}  // namespace Engine
