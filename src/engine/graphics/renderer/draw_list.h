#pragma once

#include <SDL_render.h>

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graphics/painter.h"
#include "engine/graphics/polygon.h"
#include "engine/graphics/renderer/texture_pages.h"

namespace Engine {

class Node;

// The triangles of one frame, gathered into as few draw calls as their order allows: a polygon joins an
// earlier call of its page unless a call after that one has drawn near it. What an opaque rectangle in front covers
// whole is left out, and of what it covers in part, that part.
//
// With premultiplied alpha one blend mode serves both kinds of paint: an additive one is a colour whose alpha is 0.
// Opaque paint needs none.
class DrawList {
public:
    // One SDL_RenderGeometry.
    struct Call {
        const TexturePage* page = nullptr;
        SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
        // Also those of covered polygons, which no index names.
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    // What the polygons that are added next are drawn for.
    struct Drawer {
        const Node* node = nullptr;
        std::string_view art;  // The sprite's name, or what stands for one, such as glyphs.
    };
    // A polygon as it was drawn, for telling where a frame's fill goes.
    struct Note {
        Drawer drawer;
        const TexturePage* page;
        TBlend blend;
        bool isBlended;
        bool isOpaque;   // Given as opaque, though it may be blended.
        bool isCovered;  // And so left out.
        std::vector<SDL_Vertex> corners;
        // Where opaque rectangles in front cover it in part, which is left out too.
        std::vector<Rect> cutAway;
    };

    // Whether a renderer can blend premultiplied colours; the software renderer cannot. Without a renderer, whether
    // the one that SDL would make now is likely to.
    static bool CanPremultiply(SDL_Renderer* renderer);

    explicit DrawList(bool premultiplies) : mPremultiplies(premultiplies) {}

    // For a frame in a window of that many pixels.
    void Clear(float windowArea = 0);
    // A convex polygon in window pixels, with the page's texture coordinates. An opaque one replaces what lies beneath
    // instead of blending into it.
    void Add(const TexturePage& page, TBlend blend, std::span<const Vertex> corners, bool isOpaque = false);
    // A rectangle in window pixels that what is added next fills with opaque paint, though in pieces that are not
    // upright rectangles themselves, as a picture in perspective does its opaque middle: what was added before and lies
    // beneath it is left out as beneath an opaque rectangle.
    void AddCover(const Rect& box);
    // The page of the latest call, if any.
    const TexturePage* CurrentPage() const { return mCalls.empty() ? nullptr : mCalls.back().page; }
    // Leaves out the polygons added since Clear that are covered, which Calls and BlendedPixels then tell.
    void Finish();

    void Submit(SDL_Renderer* renderer) const;

    const std::vector<Call>& Calls() const { return mCalls; }
    void SetDrawer(Drawer drawer) { mDrawer = drawer; }
    // From the next Clear on, each polygon is noted as it is added, in the order of drawing, and Finish tells which it
    // left out. Off by default, since it costs a copy of each polygon.
    void KeepNotes(bool keepsNotes) { mKeepsNotes = keepsNotes; }
    const std::vector<Note>& Notes() const { return mNotes; }
    // Opaque polygons up to this area in window pixels are blended wherever that saves a call.
    float LargestBlendedOpaque() const { return mLargestOpaqueBlended; }
    // Whether an opaque polygon of the page within that box, in window pixels, would join a call that draws without
    // blending, instead of needing one of its own or being blended.
    bool JoinsUnblendedCall(const TexturePage& page, const Rect& box) const;
    // The window pixels that the calls blend into what lies beneath, counted once for each polygon that covers them.
    double BlendedPixels() const { return mBlendedPixels; }
    // The same, of every polygon that the calls draw, blended or not.
    double DrawnPixels() const { return mDrawnPixels; }

private:
    static constexpr int KCellPixels = 16;
    // What lies beyond counts as lying in the last row or column.
    static constexpr int KCellsPerSide = 160;
    // Smaller opaque rectangles would rarely cover anything whole.
    static constexpr float KSmallestCover = 64 * 64;
    static constexpr size_t KMostCovers = 16;
    // Of a blended polygon, a smaller part under an opaque rectangle in front is not worth the pieces that cutting it
    // away leaves.
    static constexpr float KSmallestCut = 32 * 32;
    // What emptied calls keep of their vectors for later ones.
    static constexpr size_t KMostBytesKept = 512 * 1024;
    // Opaque paint needs calls of its own. Where a frame would need more calls than this, the next one blends it
    // instead wherever that saves a call.
    static constexpr size_t KMostCallsForOpaque = 39;
    // A call costs more than blending this share of the window's pixels.
    static constexpr float KLargestShareOpaqueBlended = 1.0f / 128;

    // What Finish needs of a polygon, which lies in a call already.
    struct Shape {
        Rect box;
        int call;
        int firstIndex;
        int indexCount;
        float area;
        bool isOpaque;
        bool isUpright;  // A rectangle with its sides along the window's.
        bool isBlended = true;
    };

    SDL_Color ToBytes(Color color, TBlend blend) const;
    // The same, for the corners of a picture, which mostly share one colour.
    SDL_Color BytesOf(const Color& color, TBlend blend);
    SDL_BlendMode BlendModeOf(TBlend blend, bool isOpaque) const;
    // Marks what lies wholly under an opaque rectangle in front of it, and finds the rectangles in front of a blended
    // shape that cover it in part.
    void FindHidden();
    // Adds to a call's kept indices the pieces of a shape that lie beyond the rectangles that cover it in part, and
    // gives their area.
    double KeepBeyondCuts(const Shape& shape, std::span<const Rect> cuts, Call& call, std::vector<int>& kept);
    // Empties the last call and keeps it for a later one: its vectors keep what they had grown to, since the next
    // frame is much like this one, up to a bound for all kept calls together, since a frame of a long list would leave
    // them larger than the frames after it need.
    void RetireLastCall();
    // The cells of the window that a box lies in.
    struct Cells {
        glm::ivec2 low;
        glm::ivec2 high;

        // Where a row of them begins in the window's cells, and how many there are in it.
        size_t FirstOfRow(int row) const { return static_cast<size_t>(row * KCellsPerSide + low.x); }
        size_t Width() const { return static_cast<size_t>(high.x - low.x + 1); }
    };
    static Cells CellsOf(const Rect& box);
    // The first call that a polygon within those cells may join: none drawn after it draws there.
    int LowestJoinable(const Cells& cells) const;
    // From the lowest joinable on, the first of the page that draws in that way, or the number of calls.
    int Joinable(int lowest, const TexturePage& page, SDL_BlendMode mode) const;
    // Also tells the shape its call, and whether it is blended there.
    Call& CallFor(const TexturePage& page, SDL_BlendMode mode, Shape& shape);

    bool mPremultiplies;
    Color mLastColor{-1, -1, -1, -1};
    TBlend mLastBlend = TBlend::EAlpha;
    SDL_Color mLastBytes = ToBytes(mLastColor, mLastBlend);
    std::vector<Shape> mShapes;
    // Given by AddCover, in their order.
    struct Cover {
        Rect box;
        size_t shapesBefore;  // Those that it may cover.
    };
    std::vector<Cover> mCovers;
    // Of the shapes of the frame, once it is finished.
    std::vector<bool> mIsCovered;
    struct Cuts {
        int first = 0;
        int count = 0;
    };
    std::vector<Cuts> mCutsOf;
    std::vector<Rect> mCuts;
    std::vector<bool> mIsCallCut;  // Of each call, whether any of its shapes is cut.
    // Of each call, what it keeps of its indices where some are cut.
    std::vector<std::vector<int>> mKeptIndices;
    std::vector<Polygon> mPieces;
    std::vector<Polygon> mBeyond;
    std::vector<Call> mCalls;
    // Of earlier frames, emptied, and the bytes that their vectors hold.
    std::vector<Call> mSpareCalls;
    size_t mSpareBytes = 0;
    double mBlendedPixels = 0;
    double mDrawnPixels = 0;
    float mLargestOpaqueBlended = 0;  // In window pixels.
    bool mBlendsOpaque = false;
    size_t mCallsSaved = 0;  // By blending opaque paint beyond the small polygons.
    // Of the first frame that blended opaque paint beyond the small polygons, the calls that it would have needed
    // without, as far as it could tell.
    std::optional<size_t> mCallsBeforeBlending;
    // The page and the number of calls when the last of them was blended.
    std::pair<const TexturePage*, size_t> mLastSaved;
    // For each cell of the window, row by row, the latest call that draws there.
    Drawer mDrawer;
    bool mKeepsNotes = false;
    std::vector<Note> mNotes;
    std::vector<int> mTopCalls = std::vector<int>(KCellsPerSide * KCellsPerSide);
    // The cells that a polygon of the frame lies in, which the next frame clears.
    struct {
        glm::ivec2 min{0};
        glm::ivec2 max{KCellsPerSide - 1};
    } mUsedCells;
};

}  // namespace Engine
