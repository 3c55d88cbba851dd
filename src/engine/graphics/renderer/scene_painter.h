#pragma once

#include "engine/graphics/draw_order.h"
#include "engine/graphics/renderer/draw_list.h"
#include "engine/graphics/renderer/glyph_cache.h"
#include "engine/graphics/renderer/sprite_cache.h"

namespace Engine {

// Where the game's screen lies in the window.
struct Viewport {
    Rect rect;        // In window pixels, y down.
    float scale = 1;  // Window pixels to a screen pixel.

    // The largest that fits, in the middle.
    static Viewport Letterboxed(Vec2 windowSize);

    Vec2 ToWindow(Vec2 screenPoint) const;
    Vec2 ToScreen(Vec2 windowPoint) const;
};

// All that lasts from frame to frame in drawing. Without a renderer, a frame only orders the rasters of its sprites, as
// the renderer that is likely to come wants them, and draws nothing.
struct RenderResources {
    explicit RenderResources(SDL_Renderer* renderer);

    bool ordersAhead;
    bool isSoftware;
    // Off, everything is blended and drawn even where it is covered, which looks the same; for tests.
    bool skipsHiddenFill = true;
    TexturePages pages;
    SpriteCache sprites;
    GlyphCache glyphs;
    DrawList drawList;
    // The veil of the last frame (see veil.h), which may be taken in once it stays as it was.
    struct SeenVeil {
        const void* graphic = nullptr;
        Color color{0, 0, 0, 0};
        Rect rect;

        bool operator==(const SeenVeil&) const = default;
    };
    SeenVeil lastVeil;
    // The pieces of a quad that may cover what lies beneath, before they are drawn; kept for the next.
    std::vector<KeptQuads::Piece> pieces;
};

// Turns what one graphic draws into triangles of the draw list. Clipping is done on the triangles themselves, so it
// never ends a draw call, and what is cut away whole is never rasterised.
class ScenePainter final : public Painter {
public:
    enum class TPurpose {
        EDraw,
        // Only has the rasters made, for art that is not shown yet but will be; nothing is drawn.
        EReady,
        // Orders the pictures that would be drawn, as SpriteCache::MakeAhead does, for art that may be shown soon.
        EAhead,
    };

    // Without a node, the space of DrawQuads is the world's.
    ScenePainter(RenderResources& resources, const Viewport& viewport, const Surroundings& surroundings,
                 const Node* node, TPurpose purpose = TPurpose::EDraw);

    // How many of the pictures that it was to make ahead are not there yet.
    int PicturesMissing() const { return mPicturesMissing; }
    // Draws as though a flat colour lay over what it draws, at that colour's alpha: its pictures take the colour into
    // their rasters, and plain colours, glyphs and added light into the colours of their corners.
    void TakeInVeil(Color veil) { mVeil = veil; }
    // Whether something that it drew could not take the veil in, as a picture whose raster for it is not made yet or
    // whose corners tint it; the veil must then be laid over what it drew instead.
    bool HasMissedVeil() const { return mHasMissedVeil; }

    void DrawQuads(const Paint& paint, std::span<const Vertex> corners) override;
    void DrawKeptQuads(const Paint& paint, std::span<const Vertex> corners, KeptQuads& kept) override;
    void DrawWorldQuads(const Paint& paint, std::span<const Vertex> corners) override;
    void DrawGlyph(const Glyph& glyph) override;

private:
    // A space that corners are given in.
    struct Space {
        Projection projection;
        float scale;  // World units to one of its own.
        // Seen flat, upright and at its own size, so its rasters can be laid on the window's pixels one to one.
        bool isTrueToSize;
    };
    // What projected quads are filled with.
    struct Fill {
        const TexturePage* page;
        Rect uv;
        TBlend blend;
        // Of the tile, or none for a plain colour; a glyph is never opaque.
        const OpaqueCells* opaque = nullptr;
        bool isPlain = false;
        std::string_view art;  // What the draw list notes it as.
        // All its texels are white, as those of a plain colour and of a glyph, so its corners give all its colour.
        bool isWhite = false;
    };

    Space SpaceOf(const Mat4& toWorld) const;
    float PixelsPerUnit(const Space& space, float distance, float stepsPerDoubling) const;
    std::optional<Fill> FillFor(const Paint& paint, const Space& space, std::span<const Vertex> corners);

    void Draw(const Space& space, const Paint& paint, std::span<const Vertex> corners);
    // Of a quad's corners, the sides that all of them lie beyond, and those that any does.
    struct Beyond {
        unsigned all;
        unsigned any;
    };
    static constexpr size_t KSideCount = 5;
    static constexpr unsigned KAllSides = (1u << KSideCount) - 1;
    static constexpr unsigned KNearSide = 1u << (KSideCount - 1);  // The first of them.
    // Of those sides only, which the rest need not be tested for.
    Beyond SidesBeyond(const Quad& projected, unsigned sides = KAllSides) const;
    static bool IsClear(const Quad& projected);
    bool IsHidden(const Quad& projected) const;
    // Snaps a quad that is true to size to the pixels, and gives the sides that it crosses then; none where it is
    // hidden.
    std::optional<unsigned> PlaceOnScreen(Quad& projected, bool isTrueToSize) const;
    // Whether it may have moved it.
    bool SnapToPixels(Quad& projected) const;
    bool NeedsDividing(const Quad& projected) const;
    bool IsOpaque(const Fill& fill, const Quad& quad) const;
    // Whether a quad shows no pixel of its picture, which is then left out.
    bool IsEmpty(const Fill& fill, const Quad& quad) const;
    // By a group or a tint, so that even opaque art lets what lies beneath show through.
    bool IsFaded(const Quad& quad) const;
    // Gives the pieces that can be seen, each with the sides that it crosses and how many times it was divided, given
    // those of the quad.
    template <class Take>
    void Divide(const Quad& projected, int depth, unsigned crossed, const Take& take) const;
    std::vector<float> ViewOf(const Space& space) const;
    void Emit(const Fill& fill, const Quad& projected, unsigned crossed, bool isOpaque);
    // In perspective a picture is drawn in pieces, none of them an upright rectangle that could cover what lies
    // beneath. So the draw list is told of an upright rectangle of window pixels within its opaque middle, as the
    // pieces will fill it.
    bool MayCoverWithOpaqueMiddle(const Fill& fill, const Quad& projected, unsigned crossed) const;
    void CoverWithOpaqueMiddle(const Fill& fill, const Quad& projected);
    // Cut by the sides that it crosses. A piece of a larger flat parallelogram, of that area in window pixels, is
    // trimmed as that one would be, and maps its picture in the same one affine way; 0 stands for a polygon of its own.
    void EmitPolygon(const Fill& fill, std::span<const Vertex> projected, unsigned crossed, bool isOpaque,
                     float wholeArea);
    // Draws a quad whose picture has a large opaque or empty middle as that middle, opaque or left out, and four
    // pieces around it, which blend; false where that is not worth it.
    bool EmitAroundMiddle(const Fill& fill, const Quad& projected, unsigned crossed);
    // Adds a polygon in window pixels, with texture coordinates on its page, less the parts where its picture has no
    // ink at all.
    void AddInk(const Fill& fill, std::span<const Vertex> corners, bool isOpaque, float wholeArea);
    // Adds it as the parts of its picture's ink around the middle, where it maps its picture in one affine way and
    // holds that middle; false where it does not.
    bool AddInParts(const Fill& fill, std::span<const Vertex> corners, bool isOpaque, float wholeArea,
                    std::span<const OpaqueCells::InkPart> parts);
    // Takes the veil into the colour of a corner, where the fill's texels do not.
    void TakeVeilIntoCorner(const Fill& fill, Color& color);

    RenderResources& mResources;
    const Viewport& mViewport;
    const Surroundings& mSurroundings;
    TPurpose mPurpose;
    const Node* mNode;
    Space mLocal;
    std::vector<float> mLocalView;  // Once it is wanted.
    int mPicturesMissing = 0;
    Color mVeil{0, 0, 0, 0};
    bool mHasMissedVeil = false;
    // The sides of what can be seen, as planes: the near limit and the four edges of the clip.
    std::array<Vec4, KSideCount> mSides;
};

}  // namespace Engine
