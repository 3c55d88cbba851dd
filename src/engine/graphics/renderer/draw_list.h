#pragma once

#include <SDL_render.h>

#include <span>
#include <vector>

#include "engine/graphics/painter.h"
#include "engine/graphics/renderer/texture_pages.h"

namespace Engine {

// The triangles of one frame, gathered into as few draw calls as their order allows: a polygon joins an
// earlier call of its page unless a call after that one has drawn near it. What an opaque rectangle in front covers
// whole is left out.
//
// With premultiplied alpha one blend mode serves both kinds of paint: an additive one is a colour whose alpha is 0.
// Opaque paint needs none.
class DrawList {
public:
    // One SDL_RenderGeometry.
    struct Call {
        const TexturePage* page = nullptr;
        SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    // Whether a renderer can blend premultiplied colours; the software renderer cannot.
    static bool CanPremultiply(SDL_Renderer* renderer);

    explicit DrawList(bool premultiplies) : mPremultiplies(premultiplies) {}

    void Clear();
    // A convex polygon in window pixels, with the page's texture coordinates. An opaque one replaces what lies beneath
    // instead of blending into it.
    void Add(const TexturePage& page, TBlend blend, std::span<const Vertex> corners, bool isOpaque = false);
    // The page of the latest polygon, if any.
    const TexturePage* CurrentPage() const { return mShapes.empty() ? nullptr : mShapes.back().page; }
    // Makes the calls of the polygons added since Clear, which Calls and BlendedPixels then tell.
    void Finish();

    void Submit(SDL_Renderer* renderer) const;

    const std::vector<Call>& Calls() const { return mCalls; }
    // The window pixels that the calls blend into what lies beneath, counted once for each polygon that covers them.
    double BlendedPixels() const { return mBlendedPixels; }

private:
    static constexpr int KCellPixels = 16;
    // What lies beyond counts as lying in the last row or column.
    static constexpr int KCellsPerSide = 160;
    // Smaller opaque rectangles would rarely cover anything whole.
    static constexpr float KSmallestCover = 64 * 64;
    static constexpr size_t KMostCovers = 16;
    // Opaque paint needs calls of its own. A frame that would then make more than this blends it instead.
    static constexpr size_t KMostCallsForOpaque = 39;

    struct Shape {
        const TexturePage* page;
        SDL_BlendMode blendMode;
        size_t first;  // Of its corners in mCorners.
        size_t count;
        Rect box;
        bool isOpaque;
        bool isUpright;  // A rectangle with its sides along the window's.
    };

    SDL_Color ToBytes(Color color, TBlend blend) const;
    SDL_BlendMode BlendModeOf(TBlend blend, bool isOpaque) const;
    // Marks what lies wholly under an opaque rectangle in front of it.
    std::vector<bool> CoveredShapes() const;
    void SpareCalls();
    void Batch(const std::vector<bool>& isCovered, bool mayOpaqueOpenCalls);
    // Tells whether the shape is blended there.
    Call& CallFor(const Shape& shape, bool mayOpaqueOpenCall, bool& isBlended);

    bool mPremultiplies;
    std::vector<Shape> mShapes;
    std::vector<SDL_Vertex> mCorners;
    std::vector<Call> mCalls;
    std::vector<Call> mSpareCalls;
    double mBlendedPixels = 0;
    // For each cell of the window, row by row, the latest call that draws there.
    std::vector<int> mTopCalls = std::vector<int>(KCellsPerSide * KCellsPerSide);
};

}  // namespace Engine
