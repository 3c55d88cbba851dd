#pragma once

#include <SDL_render.h>

#include <vector>

#include "engine/graphics/renderer/draw_list.h"

namespace Engine {

// The picture that the window shows, kept in a texture of the window's size, so that a frame is drawn anew only where
// it differs from the last one and one that shows nothing new is neither drawn nor presented. The renderer owns it.
//
// Where the window is multisampled, or the renderer cannot draw into textures, a frame that differs is drawn whole on
// the window, since a texture would lose the smoothing of edges; so is one that differs all over, and one that costs
// less to draw whole than its changes and the texture together, as in a small window. GL draws into a texture upside
// down, which would settle an edge through the middle of a pixel the other way, so there the picture is kept upside
// down.
class KeptPicture {
public:
    // A box of whole pixels, from min up to max.
    struct Box {
        glm::ivec2 min;
        glm::ivec2 max;

        int64_t Area() const { return int64_t{max.x - min.x} * (max.y - min.y); }
        bool Meets(const Box& other) const {
            return glm::all(glm::lessThanEqual(min, other.max) && glm::lessThanEqual(other.min, max));
        }
        Box Union(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
        bool Overlaps(const SDL_Rect& rect) const {
            return min.x < rect.x + rect.w && rect.x < max.x && min.y < rect.y + rect.h && rect.y < max.y;
        }
    };
    // What a frame shows besides its draw list.
    struct Look {
        glm::ivec2 size{0};  // The window's, in pixels.
        // Black around it, and the camera's background on it.
        SDL_Rect screen{0, 0, 0, 0};
        SDL_Color background{0, 0, 0, SDL_ALPHA_OPAQUE};

        bool operator==(const Look&) const;
    };

    explicit KeptPicture(SDL_Renderer* renderer);
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;
    ~KeptPicture();

    // Brings the picture up to date with the frame, and puts it on the window when that has to show something new.
    void Draw(const DrawList& list, const Look& look, const std::vector<TexturePages::Upload>& uploads);
    // Whether the window holds a picture that has not been presented yet.
    bool IsUnpresented() const { return mIsUnpresented; }
    void NotePresented() { mIsUnpresented = false; }
    // The window has lost what it showed, as when it was covered, and must be given it again.
    void LoseWindow() { mIsWindowStale = true; }
    // The textures have lost their pixels.
    void Forget();

    // What drawing into the texture and back costs the driver beyond the pixels that it fills, in window pixels that
    // cost as much to fill. Tests of drawing by regions set it to 0, since their frames are cheap.
    void SetTextureCost(double pixels) { mTextureCost = pixels; }
    // Reads the pixels of the current picture.
    int Read(const SDL_Rect& rect, void* pixels, int pitch) const;
    // Of the latest frame that was drawn, in all its places, each counted as often as it was drawn.
    int64_t TrianglesDrawn() const { return mTrianglesDrawn; }

private:
    // One triangle of a draw call, as it is drawn.
    struct Triangle {
        const TexturePage* page;
        SDL_BlendMode blendMode;
        std::array<SDL_Vertex, 3> corners;

        bool operator==(const Triangle& other) const;
    };
    // Two triangles of an opaque upright rectangle, which replaces what lies beneath.
    struct Cover {
        Rect box;      // In window pixels.
        int triangle;  // The first of the two.
    };

    // The places where this frame differs from the kept picture, in window pixels, or the whole window.
    std::vector<SDL_Rect> ChangedRegions(const Look& look, const std::vector<TexturePages::Upload>& uploads);
    // Whether it differs anywhere.
    bool Differs(const Look& look, const std::vector<TexturePages::Upload>& uploads) const;
    // Of the new triangles, those that show pixels uploaded since the last frame.
    std::vector<bool> Repainted(const std::vector<TexturePages::Upload>& uploads) const;
    // Of the old and new triangles from first to end, which are the same in the same place; false when too many
    // differ for that to be the way to tell.
    template <class IsSame>
    bool MatchInPlace(size_t first, size_t end, const IsSame& isSame, std::vector<bool>& isOldKept,
                      std::vector<bool>& isNewKept) const;
    // Of the triangles between the prefix and the suffix, a longest run in the same order that both frames share.
    template <class IsSame>
    void MatchByContent(size_t prefix, size_t suffix, const std::vector<bool>& isRepainted, const IsSame& isSame,
                        std::vector<bool>& isOldKept, std::vector<bool>& isNewKept) const;
    void GatherTriangles(const DrawList& list);
    // Of the kept triangles, the pairs that draw an opaque upright rectangle, in their order.
    void FindCovers(const DrawList& list);
    // The pixels of a region whose centres lie inside a cover.
    static SDL_Rect CoveredPart(const SDL_Rect& region, const Cover& cover);
    // The first kept triangle that shows in a region: that of the last cover over all of it, since nothing drawn
    // before shows through. Without one, the region is drawn over the window's background.
    std::optional<int> FirstShownIn(const SDL_Rect& region) const;
    // Draws a region of the frame into the texture, whose triangles are the kept ones by now.
    void DrawRegion(const DrawList& list, const SDL_Rect& region);
    // Draws a place of the frame from a triangle on, or from the first over the window's background.
    void DrawTriangles(const DrawList& list, const SDL_Rect& region, std::optional<int> firstShown, bool isOnTexture);
    const std::vector<SDL_Vertex>& VerticesOnTexture(const DrawList& list, size_t callIndex);
    // Turns a place on the window into one on the texture.
    SDL_Rect OnTexture(SDL_Rect rect) const;
    bool HasTexture(glm::ivec2 size);

    SDL_Renderer* mRenderer;
    bool mIsKeptInTexture;
    // Measured on the software driver, where drawing into a texture and back costs about 1.2 ms.
    double mTextureCost = 1.3e6;
    bool mIsUpsideDown;
    // GL fills a pixel when its centre lies inside a triangle; the software renderer rounds its own way at the edges,
    // so there a triangle may reach a pixel further, and what an opaque rectangle covers is not told from its corners.
    bool mHasCovers;
    int mPixelMargin;
    SDL_Texture* mTexture = nullptr;
    glm::ivec2 mTextureSize{0};
    // What the picture shows; empty when it shows nothing that can be built on.
    std::optional<Look> mLook;
    std::vector<Triangle> mTriangles;
    std::vector<Triangle> mNewTriangles;
    // Of the kept triangles, every pixel that each can touch, worked out where regions are drawn.
    std::vector<Box> mPixelsOfTriangles;
    // Of the kept triangles, found where regions are drawn.
    std::vector<Cover> mCovers;
    std::vector<int> mFirstTriangleOfCall;                    // Of the new triangles, for each call and one beyond.
    std::vector<std::vector<SDL_Vertex>> mVerticesOnTexture;  // Of each call.
    std::vector<bool> mIsTurned;                              // Of each call, in this frame.
    // Frames in a row that differed all over.
    int mWholeChanges = 0;
    bool mIsTextureCurrent = false;
    bool mIsWindowStale = true;
    bool mIsUnpresented = false;
    int64_t mTrianglesDrawn = 0;
};

}  // namespace Engine
