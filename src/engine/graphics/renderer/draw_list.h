#pragma once

#include <SDL_render.h>

#include <span>
#include <vector>

#include "engine/graphics/painter.h"
#include "engine/graphics/renderer/texture_pages.h"

namespace Engine {

// The triangles of one frame, gathered into as few draw calls as their order allows: a polygon joins an
// earlier call of its page unless a call after that one has drawn near it.
//
// With premultiplied alpha one blend mode serves both kinds of paint: an additive one is a colour whose alpha is 0.
class DrawList {
public:
    // One SDL_RenderGeometry.
    struct Call {
        const TexturePage* page;
        SDL_BlendMode blendMode;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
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
    // The window pixels that the calls blend into what lies beneath, counted once for each polygon that covers them.
    double BlendedPixels() const { return mBlendedPixels; }

private:
    static constexpr int KCellPixels = 16;
    // What lies beyond counts as lying in the last row or column.
    static constexpr int KCellsPerSide = 160;

    SDL_Color ToBytes(Color color, TBlend blend) const;
    Call& CallFor(const TexturePage& page, SDL_BlendMode mode, std::span<const Vertex> corners);

    bool mPremultiplies;
    std::vector<Call> mCalls;
    double mBlendedPixels = 0;
    // For each cell of the window, row by row, the latest call that draws there.
    std::vector<int> mTopCalls = std::vector<int>(KCellsPerSide * KCellsPerSide);
};

}  // namespace Engine
