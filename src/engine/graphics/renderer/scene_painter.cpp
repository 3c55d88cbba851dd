#include "engine/graphics/renderer/scene_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

// Scales are rounded up to steps, so that a tween passes through few rasters and none is drawn much below its size.
constexpr float KSpriteStepsPerDoubling = 2;
constexpr float KGlyphStepsPerDoubling = 4;
// A button's bounce stays on the step of its rest.
constexpr float KLargestBounce = 1.15f;
// What is blown up further on the canvas is a glow or a flash, which needs no detail.
constexpr float KLargestCanvasScale = 2.8f;
constexpr float KLongestRasterSide = 4000;
// Light that is added is soft or brief, and comes in many sizes.
constexpr float KLongestSideOfLight = 256;
// On the stage, which is full of large art at many distances, a raster may be stretched by this much.
constexpr float KLargestStageStretch = 1.25f;
constexpr float KLargestRasterArea = 2048 * 2048;

// SDL maps textures without regard to depth; quads are divided until that misplaces no point by more pixels than this.
constexpr float KPerspectiveError = 1.5f;
// The software renderer overruns its buffers on large triangles.
constexpr float KLargestSoftwareQuad = 256;
constexpr int KDeepestDivision = 7;
// Smaller polygons, in window pixels, are drawn whole: cutting off their empty parts saves little fill, and the thin
// triangles that cuts leave in a small picture can shift its edges by a shade.
constexpr float KSmallestTrimmed = 96 * 96;
// A quad whose picture has a large opaque or empty middle is drawn as that middle, opaque or left out, and four pieces
// around it, which blend. A smaller middle, in window pixels, or a smaller share of the quad, is not worth the pieces.
constexpr float KSmallestMiddle = 48 * 48;
constexpr float KLeastMiddleShare = 0.1f;
// The pieces around an opaque middle reach under it by this many window pixels, so that no pixel between them is
// missed; where they overlap, both show the same opaque texels.
constexpr float KMiddleOverlap = 1.5f;

using PageSides = std::array<OpaqueCells::Side, OpaqueCells::KInkDirections>;

// Sides of a picture, given in shares of it, on the page where it lies within uv.
std::span<const OpaqueCells::Side> OnPage(const Rect& uv, std::span<const OpaqueCells::Side> ofPicture,
                                          PageSides& page) {
    const Vec2 size = uv.Size();
    for (size_t index = 0; index < ofPicture.size(); ++index) {
        const Vec2 normal = ofPicture[index].normal / size;
        page[index] = {normal, ofPicture[index].offset - glm::dot(normal, uv.min)};
    }
    return std::span<const OpaqueCells::Side>(page).first(ofPicture.size());
}

// Where a polygon maps its picture onto the window in one affine way, so that any of its triangles maps it alike: the
// opposite corners of a parallelogram add up to the same place, texture coordinates and colour.
bool IsAffine(std::span<const Vertex> corners) {
    if (corners.size() == 3) return true;
    if (corners.size() != 4) return false;
    const auto all = [](const Vertex& corner) {
        const Color& color = corner.color;
        return std::array{corner.position.x, corner.position.y, corner.uv.x, corner.uv.y,
                          color.r,           color.g,           color.b,     color.a};
    };
    const auto one = all(corners[0]);
    const auto two = all(corners[1]);
    const auto three = all(corners[2]);
    const auto four = all(corners[3]);
    // Window pixels, texture coordinates on a page and colours.
    constexpr std::array<float, 8> KNear{0.01f, 0.01f, 1e-6f, 1e-6f, 1e-4f, 1e-4f, 1e-4f, 1e-4f};
    for (size_t index = 0; index < KNear.size(); ++index) {
        if (std::abs(one[index] + three[index] - two[index] - four[index]) > KNear[index]) return false;
    }
    return true;
}

// The part of its picture that a quad shows, in shares of the picture from its lower left.
Rect PartShown(const Quad& quad) {
    Rect part{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vertex& corner : quad) part = {glm::min(part.min, corner.uv), glm::max(part.max, corner.uv)};
    return part;
}

// Where points of the picture that a quad shows lie among its corners: a along its first side and b along its last,
// each from 0 to 1 within it, as its texture coordinates tell.
struct QuadMeasures {
    Vec2 origin;
    Vec2 alongA;
    Vec2 alongB;
    float determinant;

    // None where its texture coordinates span no area.
    static std::optional<QuadMeasures> Of(const Quad& quad) {
        const Vec2 alongA = quad[1].uv - quad[0].uv;
        const Vec2 alongB = quad[3].uv - quad[0].uv;
        const float determinant = alongA.x * alongB.y - alongA.y * alongB.x;
        if (determinant == 0) return std::nullopt;
        return QuadMeasures{quad[0].uv, alongA, alongB, determinant};
    }
    Vec2 At(Vec2 uv) const {
        const Vec2 from = uv - origin;
        return {(from.x * alongB.y - from.y * alongB.x) / determinant,
                (alongA.x * from.y - alongA.y * from.x) / determinant};
    }
};

// The point of a quad at those measures. Where the quad shows a rectangle of its picture, as a parallelogram before the
// division by depth, that is where the picture's point lies.
Vertex AtMeasures(const Quad& quad, Vec2 measures) {
    return Mix(Mix(quad[0], quad[1], measures.x), Mix(quad[3], quad[2], measures.x), measures.y);
}

bool IsNearly(float value, float other) {
    return std::abs(value - other) < 0.001f;
}

// Drawn at its laid-out size, or bouncing a little above it.
bool IsAtRest(float scale) {
    return scale >= 1 && scale <= KLargestBounce;
}

glm::ivec2 RasterSize(Vec2 pixels, TBlend blend) {
    const float longestSide = blend == TBlend::EAdd ? KLongestSideOfLight : KLongestRasterSide;
    const float fitsSide = longestSide / std::max(pixels.x, pixels.y);
    const float fitsArea = std::sqrt(KLargestRasterArea / (pixels.x * pixels.y));
    return glm::max(glm::round(pixels * std::min({1.0f, fitsSide, fitsArea})), 1.0f);
}

}  // namespace

Viewport Viewport::Letterboxed(Vec2 windowSize) {
    const Vec2 scales = glm::max(windowSize, 1.0f) / Screen::Size();
    const float scale = std::min(scales.x, scales.y);
    const Vec2 size = glm::max(glm::round(Screen::Size() * scale), 1.0f);
    const Vec2 corner = glm::floor((glm::max(windowSize, size) - size) * 0.5f);
    return {{corner, corner + size}, scale};
}

Vec2 Viewport::ToWindow(Vec2 screenPoint) const {
    return {rect.min.x + screenPoint.x * scale, rect.max.y - screenPoint.y * scale};
}

Vec2 Viewport::ToScreen(Vec2 windowPoint) const {
    return Vec2(windowPoint.x - rect.min.x, rect.max.y - windowPoint.y) / scale;
}

RenderResources::RenderResources(SDL_Renderer* renderer)
    : ordersAhead(!renderer),
      isSoftware(!DrawList::CanPremultiply(renderer)),
      pages(renderer),
      sprites(pages, !isSoftware),
      glyphs(pages, sprites, !isSoftware),
      drawList(!isSoftware) {
    if (ordersAhead) sprites.BeginOrderingAhead();
}

ScenePainter::ScenePainter(RenderResources& resources, const Viewport& viewport, const Surroundings& surroundings,
                           const Node* node, TPurpose purpose)
    : mResources(resources),
      mViewport(viewport),
      mSurroundings(surroundings),
      mPurpose(purpose),
      mNode(node),
      mLocal(SpaceOf(node ? node->LocalToWorld() : Mat4(1))),
      mSides{Vec4(0, 0, 1, -surroundings.view.NearDistance()), Vec4(1, 0, -surroundings.clip.min.x, 0),
             Vec4(-1, 0, surroundings.clip.max.x, 0), Vec4(0, 1, -surroundings.clip.min.y, 0),
             Vec4(0, -1, surroundings.clip.max.y, 0)} {}

ScenePainter::Space ScenePainter::SpaceOf(const Mat4& toWorld) const {
    const View& view = mSurroundings.view;
    const float scale = std::max(glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])));
    const bool isTrueToSize = IsNearly(scale, 1) && IsNearly(toWorld[0].x, 1) && IsNearly(toWorld[1].y, 1);
    return {view.FromWorld() * toWorld, scale, isTrueToSize && !view.IsPerspective()};
}

float ScenePainter::PixelsPerUnit(const Space& space, float distance, float stepsPerDoubling) const {
    const auto stepped = [stepsPerDoubling](float scale) {
        return std::exp2(std::ceil(std::log2(scale) * stepsPerDoubling - 0.01f) / stepsPerDoubling);
    };
    const View& view = mSurroundings.view;
    if (view.IsPerspective()) return mViewport.scale * stepped(space.scale * view.Magnification() / distance);
    return mViewport.scale * view.Magnification() *
           (IsAtRest(space.scale) ? 1 : stepped(std::min(space.scale, KLargestCanvasScale)));
}

void ScenePainter::DrawQuads(const Paint& paint, std::span<const Vertex> corners) {
    Draw(mLocal, paint, corners);
}

void ScenePainter::DrawWorldQuads(const Paint& paint, std::span<const Vertex> corners) {
    Draw(SpaceOf(Mat4(1)), paint, corners);
}

void ScenePainter::Draw(const Space& space, const Paint& paint, std::span<const Vertex> corners) {
    if (!(space.scale > 0)) return;
    if (mPurpose == TPurpose::EReady) {
        if (paint.sprite && corners.size() >= 4) FillFor(paint, space, corners);
        return;
    }
    std::optional<Fill> fill;
    for (size_t first = 0; first + 4 <= corners.size(); first += 4) {
        Quad quad = Projected(space.projection, corners.subspan(first).first<4>());
        const std::optional<unsigned> crossed = PlaceOnScreen(quad, space.isTrueToSize);
        if (!crossed) continue;
        if (!fill) fill = FillFor(paint, space, corners);
        if (!fill) return;
        if (IsEmpty(*fill, quad)) continue;
        const bool isOpaque = IsOpaque(*fill, quad);
        if (!MayCoverWithOpaqueMiddle(*fill, quad, *crossed)) {
            Divide(quad, 0, *crossed,
                   [&](const Quad& piece, unsigned crossed, int /*depth*/) { Emit(*fill, piece, crossed, isOpaque); });
            continue;
        }
        // Where its pieces are of one size they meet edge to edge, but a piece that meets two smaller ones along its
        // side may leave a pixel between them undrawn, which would show what the cover leaves out.
        std::vector<KeptQuads::Piece>& pieces = mResources.pieces;
        pieces.clear();
        std::optional<int> evenDepth;
        bool isEven = true;
        Divide(quad, 0, *crossed, [&](const Quad& piece, unsigned crossed, int depth) {
            pieces.push_back({piece, crossed});
            isEven = isEven && evenDepth.value_or(depth) == depth;
            evenDepth = depth;
        });
        if (isEven) CoverWithOpaqueMiddle(*fill, quad);
        for (const KeptQuads::Piece& piece : pieces) Emit(*fill, piece.corners, piece.sidesCrossed, isOpaque);
    }
}

bool ScenePainter::MayCoverWithOpaqueMiddle(const Fill& fill, const Quad& projected, unsigned crossed) const {
    return mSurroundings.view.IsPerspective() && !mResources.isSoftware && fill.opaque && (crossed & KNearSide) == 0 &&
           mResources.skipsHiddenFill && fill.blend == TBlend::EAlpha && !IsFaded(projected);
}

void ScenePainter::CoverWithOpaqueMiddle(const Fill& fill, const Quad& projected) {
    const Rect middle = fill.opaque->LargestOpaque(PartShown(projected));
    if (middle.IsEmpty()) return;
    const std::optional<QuadMeasures> measures = QuadMeasures::Of(projected);
    if (!measures) return;
    const auto inWindow = [&](Vec2 uv) {
        return mViewport.ToWindow(OnScreen(AtMeasures(projected, measures->At(uv)).position));
    };
    const std::array<Vec2, 4> corners{inWindow(middle.min), inWindow({middle.max.x, middle.min.y}),
                                      inWindow(middle.max), inWindow({middle.min.x, middle.max.y})};
    // Within a quadrilateral that is nearly an upright rectangle, the second least and second greatest of its
    // corners' coordinates bound one, which is tested.
    std::array<float, 4> xs;
    std::array<float, 4> ys;
    for (size_t index = 0; index < corners.size(); ++index) {
        xs[index] = corners[index].x;
        ys[index] = corners[index].y;
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    // The pieces map the picture up to that far from where it lies, and filtering reads a texel further.
    constexpr float KMargin = KPerspectiveError + 1.5f;
    Rect box{glm::ceil(Vec2(xs[1], ys[1]) + KMargin), glm::floor(Vec2(xs[2], ys[2]) - KMargin)};
    // Pieces cut where they cross the clip's edges may not quite meet there.
    const Vec2 clipCorner = mViewport.ToWindow(mSurroundings.clip.min);
    const Vec2 otherClipCorner = mViewport.ToWindow(mSurroundings.clip.max);
    box = box.Intersection({glm::ceil(glm::min(clipCorner, otherClipCorner)) + 1.0f,
                            glm::floor(glm::max(clipCorner, otherClipCorner)) - 1.0f});
    if (box.IsEmpty()) return;
    const auto isWithin = [&](Vec2 point) {
        float turn = 0;
        for (size_t index = 0; index < corners.size(); ++index) {
            const Vec2 side = corners[(index + 1) % corners.size()] - corners[index];
            const Vec2 toPoint = point - corners[index];
            const float cross = side.x * toPoint.y - side.y * toPoint.x;
            if (cross * turn < 0) return false;
            if (cross != 0) turn = cross;
        }
        return true;
    };
    if (!isWithin(box.min) || !isWithin(box.max) || !isWithin({box.min.x, box.max.y}) ||
        !isWithin({box.max.x, box.min.y})) {
        return;
    }
    mResources.drawList.AddCover(box);
}

// All that the pieces of quads depend on besides their corners.
std::vector<float> ScenePainter::ViewOf(const Space& space) const {
    std::vector<float> view;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row) view.push_back(space.projection[column][row]);
    }
    for (const Vec4& side : mSides) view.insert(view.end(), {side.x, side.y, side.z, side.w});
    view.insert(view.end(), {mViewport.scale, mResources.isSoftware ? 1.0f : 0.0f, space.isTrueToSize ? 1.0f : 0.0f});
    return view;
}

void ScenePainter::DrawKeptQuads(const Paint& paint, std::span<const Vertex> corners, KeptQuads& kept) {
    if (mPurpose != TPurpose::EDraw) return Draw(mLocal, paint, corners);
    if (!(mLocal.scale > 0)) return;
    const auto isSameCorner = [](const Vertex& one, const Vertex& other) {
        return one.position == other.position && one.uv == other.uv && one.color == other.color;
    };
    // A graphic draws many kept quads in its own space.
    if (mLocalView.empty()) mLocalView = ViewOf(mLocal);
    // While the view changes from frame to frame, as when the camera moves, pieces kept would never be drawn again, and
    // writing them out and reading them back costs more than dividing the quads. So they go straight into the draw list
    // then, and are kept once the view has stayed for a frame.
    const bool keepsPieces = mLocalView == kept.view;
    if (!keepsPieces || !std::ranges::equal(corners, kept.corners, isSameCorner)) {
        kept.view = mLocalView;
        kept.corners.clear();
        if (keepsPieces) kept.corners.assign(corners.begin(), corners.end());
        kept.pieces.clear();
        // Found with the first piece that shows, as for kept pieces.
        std::optional<std::optional<Fill>> fill;
        const auto take = [&](const Quad& piece, unsigned crossed, int /*depth*/) {
            if (keepsPieces) return kept.pieces.push_back({piece, crossed});
            if (!fill) fill = FillFor(paint, mLocal, corners);
            if (*fill) Emit(**fill, piece, crossed, IsOpaque(**fill, piece));
        };
        for (size_t first = 0; first + 4 <= corners.size(); first += 4) {
            Quad quad = Projected(mLocal.projection, corners.subspan(first).first<4>());
            const std::optional<unsigned> crossed = PlaceOnScreen(quad, mLocal.isTrueToSize);
            if (crossed) Divide(quad, 0, *crossed, take);
        }
        if (!keepsPieces) return;
    }
    if (kept.pieces.empty()) return;
    const std::optional<Fill> fill = FillFor(paint, mLocal, corners);
    if (!fill) return;
    for (const KeptQuads::Piece& piece : kept.pieces) {
        Emit(*fill, piece.corners, piece.sidesCrossed, IsOpaque(*fill, piece.corners));
    }
}

std::optional<ScenePainter::Fill> ScenePainter::FillFor(const Paint& paint, const Space& space,
                                                        std::span<const Vertex> corners) {
    if ((mResources.ordersAhead || mPurpose != TPurpose::EDraw) && !paint.sprite) return std::nullopt;
    if (!paint.sprite) {
        const TexturePage* current = mResources.drawList.CurrentPage();
        const TexturePage& page = current ? *current : mResources.pages.AnyPage();
        return Fill{&page, {page.WhiteSpot(), page.WhiteSpot()}, paint.blend, nullptr, true, "plain colour", true};
    }

    float distance = 1;
    if (mSurroundings.view.IsPerspective()) {
        const auto distanceOf = [&](const Vertex& corner) {
            return std::abs((space.projection * Vec4(corner.position, 1)).z);
        };
        distance = std::max((distanceOf(corners[0]) + distanceOf(corners[2])) / 2, mSurroundings.view.NearDistance());
        distance *= KLargestStageStretch;
    }
    const float reduction = std::exp2(static_cast<float>(-Device::Prefer().textureReduction));
    const Vec2 pixels = glm::abs(paint.size) * PixelsPerUnit(space, distance, KSpriteStepsPerDoubling) * reduction;
    if (!std::isnormal(pixels.x * pixels.y)) return std::nullopt;

    const Vec2 rastered = paint.sprite->IsSmooth() ? glm::min(pixels, paint.sprite->Size()) : pixels;
    const glm::ivec2 size = RasterSize(rastered, paint.blend);
    const TPageKind kind = mSurroundings.view.IsPerspective() ? TPageKind::EPerspective : TPageKind::EFlat;
    if (mPurpose == TPurpose::EReady) {
        mResources.sprites.Ready(*paint.sprite, size, {paint.isGrey}, kind);
        return std::nullopt;
    }
    if (mPurpose == TPurpose::EAhead) {
        if (!mResources.sprites.MakeAhead(*paint.sprite, size, {paint.isGrey}, kind)) ++mPicturesMissing;
        return std::nullopt;
    }
    const bool isAtRest = !mSurroundings.view.IsPerspective() && IsAtRest(space.scale);
    // Added light takes the veil into its corners.
    const bool takesInVeil = mVeil.a > 0 && paint.blend == TBlend::EAlpha;
    Tile* tile = mResources.sprites.Find(*paint.sprite, size, {paint.isGrey, takesInVeil ? mVeil : Color{0, 0, 0, 0}},
                                         isAtRest, mNode, kind, takesInVeil);
    if (takesInVeil && !tile) mHasMissedVeil = true;
    return tile ? std::optional(Fill{&mResources.pages.Use(*tile), tile->uv, paint.blend, tile->opaque.get(), false,
                                     paint.sprite->Name()})
                : std::nullopt;
}

void ScenePainter::DrawGlyph(const Glyph& glyph) {
    // Glyphs are small, and made on the spot.
    if (mResources.ordersAhead || mPurpose != TPurpose::EDraw) return;
    const Vec2 middle = glyph.pen + glyph.fontSize * 0.4f;
    const float reach = glyph.fontSize * 0.8f + glyph.outline;
    if (IsHidden(Projected(mLocal.projection, MakeQuad({middle - reach, middle + reach}, {}, glyph.color)))) return;

    const Vec3 pen = mLocal.projection * Vec4(glyph.pen, 0, 1);
    const float pixelsPerUnit = PixelsPerUnit(mLocal, pen.z, KGlyphStepsPerDoubling);
    if (!std::isnormal(glyph.fontSize * pixelsPerUnit)) return;
    GlyphCache::Raster& raster =
        mResources.glyphs.Find(glyph.code, glyph.isBold, glyph.fontSize * pixelsPerUnit, glyph.outline * pixelsPerUnit);
    if (raster.box.IsEmpty()) return;

    const Rect box{glyph.pen + raster.box.min * glyph.fontSize, glyph.pen + raster.box.max * glyph.fontSize};
    Quad quad = Projected(mLocal.projection, MakeQuad(box, {{0, 0}, {1, 1}}, glyph.color));
    if (mLocal.isTrueToSize) {
        // The pen is moved, not each corner, so that all glyphs of a line stay on one baseline.
        const Vec2 shift = mViewport.ToScreen(glm::round(mViewport.ToWindow(pen))) - Vec2(pen);
        for (Vertex& corner : quad) corner.position += Vec3(shift, 0);
    }
    const Fill fill{&mResources.pages.Use(raster.tile), raster.tile.uv, TBlend::EAlpha, nullptr, false, "glyphs", true};
    Divide(quad, 0, SidesBeyond(quad).any,
           [&](const Quad& piece, unsigned crossed, int /*depth*/) { Emit(fill, piece, crossed, false); });
}

// A bit for each side, from the near limit on, most significant first. The sides are the near limit and the clip's
// edges, each times the distance, and are tested with the sums that their planes give. A corner that is no number
// lies beyond all.
ScenePainter::Beyond ScenePainter::SidesBeyond(const Quad& projected, unsigned sides) const {
    // Laid out side by side, so that the four corners are tested at once.
    std::array<float, 4> x;
    std::array<float, 4> y;
    std::array<float, 4> z;
    for (size_t index = 0; index < projected.size(); ++index) {
        x[index] = projected[index].position.x;
        y[index] = projected[index].position.y;
        z[index] = projected[index].position.z;
    }
    const float near = mSides[0].w;
    const float left = mSides[1].z;
    const float right = mSides[2].z;
    const float bottom = mSides[3].z;
    const float top = mSides[4].z;
    Beyond beyond{sides, 0};
    for (size_t index = 0; index < projected.size(); ++index) {
        const unsigned beyondCorner = (z[index] + near >= 0 ? 0u : 16u) | (x[index] + left * z[index] >= 0 ? 0u : 8u) |
                                      (right * z[index] - x[index] >= 0 ? 0u : 4u) |
                                      (y[index] + bottom * z[index] >= 0 ? 0u : 2u) |
                                      (top * z[index] - y[index] >= 0 ? 0u : 1u);
        beyond.all &= beyondCorner;
        beyond.any |= beyondCorner;
    }
    beyond.any &= sides;
    return beyond;
}

bool ScenePainter::IsClear(const Quad& projected) {
    return std::ranges::all_of(projected, [](const Vertex& corner) { return corner.color.a <= 0; });
}

bool ScenePainter::IsHidden(const Quad& projected) const {
    return SidesBeyond(projected).all != 0 || IsClear(projected);
}

std::optional<unsigned> ScenePainter::PlaceOnScreen(Quad& projected, bool isTrueToSize) const {
    const Beyond beyond = SidesBeyond(projected);
    if (beyond.all != 0 || IsClear(projected)) return std::nullopt;
    // Snapping moves the corners by less than a pixel, but that may be across a side.
    if (isTrueToSize && SnapToPixels(projected)) return SidesBeyond(projected).any;
    return beyond.any;
}

bool ScenePainter::SnapToPixels(Quad& projected) const {
    const Vec2 low = projected[0].position;
    const Vec2 high = projected[2].position;
    const bool isUpright =
        Vec2(projected[1].position) == Vec2(high.x, low.y) && Vec2(projected[3].position) == Vec2(low.x, high.y);
    const Vec2 pixels = glm::abs(high - low) * mViewport.scale;
    if (!isUpright) return false;

    for (Vertex& corner : projected) {
        const Vec2 snapped = mViewport.ToScreen(glm::round(mViewport.ToWindow(corner.position)));
        for (int axis = 0; axis < 2; ++axis) corner.position[axis] = snapped[axis];
    }
    // A hairline must not fall between two rows of pixels.
    for (int axis = 0; axis < 2; ++axis) {
        const bool isLost = projected[0].position[axis] == projected[2].position[axis] && pixels[axis] >= 0.25f;
        if (!isLost) continue;
        projected[2].position[axis] += 1 / mViewport.scale;
        projected[axis == 0 ? 1 : 3].position[axis] += 1 / mViewport.scale;
    }
    return true;
}

bool ScenePainter::NeedsDividing(const Quad& projected) const {
    if (!mSurroundings.view.IsPerspective() && !mResources.isSoftware) return false;
    const auto [nearest, farthest] = std::minmax(
        {projected[0].position.z, projected[1].position.z, projected[2].position.z, projected[3].position.z});
    if (nearest < mSurroundings.view.NearDistance()) return true;

    const auto diagonal = [&](size_t corner) {
        return glm::distance(OnScreen(projected[corner].position), OnScreen(projected[corner + 2].position));
    };
    const float pixels = std::max(diagonal(0), diagonal(1)) * mViewport.scale;
    const float error = pixels * (farthest - nearest) / (farthest + nearest) / 2;
    return error > KPerspectiveError || (mResources.isSoftware && pixels > KLargestSoftwareQuad);
}

// Known from the raster and the colours, never guessed: a part of a picture with no pixel that lets anything through,
// under no tint or group that fades it.
bool ScenePainter::IsOpaque(const Fill& fill, const Quad& quad) const {
    if (!mResources.skipsHiddenFill || fill.blend != TBlend::EAlpha || IsFaded(quad)) return false;
    if (!fill.opaque) return fill.isPlain;
    return fill.opaque->IsOpaque(PartShown(quad));
}

bool ScenePainter::IsFaded(const Quad& quad) const {
    return mSurroundings.alpha < 1 ||
           std::ranges::any_of(quad, [](const Vertex& corner) { return !(corner.color.a >= 1); });
}

// Such as the middle of a frame.
bool ScenePainter::IsEmpty(const Fill& fill, const Quad& quad) const {
    if (!mResources.skipsHiddenFill || !fill.opaque) return false;
    return fill.opaque->IsEmpty(PartShown(quad));
}

template <class Take>
void ScenePainter::Divide(const Quad& projected, int depth, unsigned crossed, const Take& take) const {
    if (depth == KDeepestDivision || !NeedsDividing(projected)) return take(projected, crossed, depth);

    Quad middles;
    for (size_t index = 0; index < 4; ++index) middles[index] = Mix(projected[index], projected[(index + 1) % 4], 0.5f);
    const Vertex centre = Mix(middles[0], middles[2], 0.5f);
    for (size_t index = 0; index < 4; ++index) {
        const Quad quarter{projected[index], middles[index], centre, middles[(index + 3) % 4]};
        // What lies within every side has all of its parts there too.
        if (crossed == 0) {
            if (!IsClear(quarter)) Divide(quarter, depth + 1, 0, take);
            continue;
        }
        // A side that the whole lies within, its parts do too.
        const Beyond beyond = SidesBeyond(quarter, crossed);
        if (beyond.all == 0 && !IsClear(quarter)) Divide(quarter, depth + 1, beyond.any, take);
    }
}

void ScenePainter::Emit(const Fill& fill, const Quad& projected, unsigned crossed, bool isOpaque) {
    mResources.drawList.SetDrawer({mNode, fill.art});
    if (!isOpaque && EmitAroundMiddle(fill, projected, crossed)) return;
    EmitPolygon(fill, projected, crossed, isOpaque, 0);
}

void ScenePainter::EmitPolygon(const Fill& fill, std::span<const Vertex> projected, unsigned crossed, bool isOpaque,
                               float wholeArea) {
    const auto addToDrawList = [&](std::span<Vertex> corners) {
        for (Vertex& corner : corners) {
            corner.position = Vec3(mViewport.ToWindow(OnScreen(corner.position)), 0);
            // The software renderer drops the fractions of places and sizes, which would open seams.
            if (mResources.isSoftware) corner.position = glm::round(corner.position);
            corner.uv = fill.uv.min + fill.uv.Size() * corner.uv;
            corner.color.a *= mSurroundings.alpha;
            if (mVeil.a > 0) TakeVeilIntoCorner(fill, corner.color);
        }
        if (corners.size() >= 3) AddInk(fill, corners, isOpaque, wholeArea);
    };
    if (crossed == 0 && projected.size() == 4) {
        Quad quad;
        std::ranges::copy(projected, quad.begin());
        return addToDrawList(quad);
    }
    // A side that no corner lies beyond would leave the polygon as it is.
    Polygon polygon(projected);
    for (size_t index = 0; index < mSides.size() && crossed != 0; ++index) {
        const Vec4& side = mSides[index];
        if (crossed >> (mSides.size() - 1 - index) & 1) polygon.Cut(side, side.w);
    }
    addToDrawList(polygon.Corners());
}

bool ScenePainter::EmitAroundMiddle(const Fill& fill, const Quad& projected, unsigned crossed) {
    // In perspective the pieces would map their picture a little apart from where the whole quad's two triangles do.
    if (!fill.opaque || mResources.isSoftware || !mResources.skipsHiddenFill || (crossed & KNearSide) != 0 ||
        mSurroundings.view.IsPerspective()) {
        return false;
    }
    Quad inWindow = projected;
    for (Vertex& corner : inWindow) corner.position = Vec3(mViewport.ToWindow(OnScreen(corner.position)), 0);
    const float area = AreaOf(inWindow);
    // The middle is placed by the corners as a parallelogram's, which they are wherever the quad shows a rectangle of
    // its picture.
    if (!(area >= KSmallestMiddle) || !IsAffine(inWindow)) return false;

    const Rect part = PartShown(projected);
    const bool mayBeOpaque = fill.blend == TBlend::EAlpha && !IsFaded(projected);
    const float leastMiddle = std::max(KSmallestMiddle, area * KLeastMiddleShare);
    const auto shareOf = [&](const Rect& middle) {
        return middle.Width() * middle.Height() / (part.Width() * part.Height());
    };
    const std::optional<QuadMeasures> quadMeasures = QuadMeasures::Of(projected);
    if (!quadMeasures) return false;
    const auto measuresOf = [&](const Rect& middle) {
        Rect measures{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Vec2 corner : middle.Corners()) {
            const Vec2 along = quadMeasures->At(corner);
            measures = {glm::min(measures.min, along), glm::max(measures.max, along)};
        }
        return Rect{glm::max(measures.min, 0.0f), glm::min(measures.max, 1.0f)};
    };
    // A middle smaller than a call is worth is cut out where it can join a call of its page that does not blend.
    const auto isWorthACall = [&](const Rect& middle) {
        if (shareOf(middle) * area >= mResources.drawList.LargestBlendedOpaque()) return true;
        Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Vec2 corner : measuresOf(middle).Corners()) {
            const Vec2 place =
                glm::mix(glm::mix(Vec2(inWindow[0].position), Vec2(inWindow[1].position), corner.x),
                         glm::mix(Vec2(inWindow[3].position), Vec2(inWindow[2].position), corner.x), corner.y);
            box = {glm::min(box.min, place), glm::max(box.max, place)};
        }
        return mResources.drawList.JoinsUnblendedCall(*fill.page, box);
    };
    Rect middle = mayBeOpaque ? fill.opaque->LargestOpaque(part) : Rect{};
    bool isOpaque = !middle.IsEmpty() && shareOf(middle) * area >= leastMiddle && isWorthACall(middle);
    // A picture shown whole in parts leaves out more than its empty middle.
    const bool isWhole = part.min.x <= 0 && part.min.y <= 0 && part.max.x >= 1 && part.max.y >= 1;
    if (!isOpaque) middle = isWhole && !fill.opaque->InkParts().empty() ? Rect{} : fill.opaque->LargestEmpty(part);
    if (middle.IsEmpty()) return false;
    const auto [low, high] = measuresOf(middle);

    // A window pixel in those measures, where the quad's sides are shortest.
    const auto length = [&](size_t from, size_t to) {
        return glm::distance(Vec2(inWindow[from].position), Vec2(inWindow[to].position));
    };
    const Vec2 pixel(1 / std::min(length(0, 1), length(3, 2)), 1 / std::min(length(0, 3), length(1, 2)));
    const Vec2 holeLow = isOpaque ? low + pixel * KMiddleOverlap : low;
    const Vec2 holeHigh = isOpaque ? high - pixel * KMiddleOverlap : high;
    const Vec2 hole = holeHigh - holeLow;
    if (!(hole.x > 0 && hole.y > 0) || hole.x * hole.y * area < leastMiddle) return false;

    const auto at = [&](float a, float b) { return AtMeasures(projected, {a, b}); };
    if (isOpaque) {
        const Quad opaque{at(low.x, low.y), at(high.x, low.y), at(high.x, high.y), at(low.x, high.y)};
        EmitPolygon(fill, opaque, crossed, true, area);
    }
    const Quad inner{at(holeLow.x, holeLow.y), at(holeHigh.x, holeLow.y), at(holeHigh.x, holeHigh.y),
                     at(holeLow.x, holeHigh.y)};
    for (size_t index = 0; index < projected.size(); ++index) {
        const size_t next = (index + 1) % projected.size();
        const Quad piece{projected[index], projected[next], inner[next], inner[index]};
        EmitPolygon(fill, piece, crossed, false, area);
    }
    return true;
}

void ScenePainter::TakeVeilIntoCorner(const Fill& fill, Color& color) {
    const float kept = 1 - mVeil.a;
    if (fill.blend == TBlend::EAdd) {
        color = {color.r * kept, color.g * kept, color.b * kept, color.a};
    } else if (fill.isWhite) {
        color = {color.r * kept + mVeil.r * mVeil.a, color.g * kept + mVeil.g * mVeil.a,
                 color.b * kept + mVeil.b * mVeil.a, color.a};
    } else if (!(color.r == 1 && color.g == 1 && color.b == 1)) {
        // The raster holds the veil as it lies over the picture untinted.
        mHasMissedVeil = true;
    }
}

void ScenePainter::AddInk(const Fill& fill, std::span<const Vertex> corners, bool isOpaque, float wholeArea) {
    DrawList& drawList = mResources.drawList;
    // The software renderer's rounded corners would map the picture a little differently once cut.
    const bool mayCut = fill.opaque && !mResources.isSoftware && mResources.skipsHiddenFill;
    const std::span<const OpaqueCells::Side> sides =
        mayCut ? fill.opaque->InkSides() : std::span<const OpaqueCells::Side>();
    const std::span<const OpaqueCells::InkPart> parts =
        mayCut ? fill.opaque->InkParts() : std::span<const OpaqueCells::InkPart>();
    if ((sides.empty() && parts.empty()) || (wholeArea > 0 ? wholeArea : AreaOf(corners)) < KSmallestTrimmed) {
        return drawList.Add(*fill.page, fill.blend, corners, isOpaque);
    }

    // Each corner that a cut makes lies on an edge, where the triangle that the edge belongs to gives it its texture
    // coordinates and colour. Where the polygon's triangles map the picture in different ways, as in perspective, each
    // is cut on its own, so that every part keeps the map of its own triangle.
    const auto addCut = [&](std::span<const Vertex> whole, std::span<const OpaqueCells::Side> pageSides) {
        Polygon polygon(whole);
        for (const OpaqueCells::Side& side : pageSides) {
            polygon.CutWhere([&](const Vertex& corner) { return side.At(corner.uv); });
        }
        if (polygon.Corners().size() >= 3) drawList.Add(*fill.page, fill.blend, polygon.Corners(), isOpaque);
    };
    const auto addWithin = [&](std::span<const OpaqueCells::Side> pageSides) {
        if (wholeArea > 0 || IsAffine(corners)) return addCut(corners, pageSides);
        for (size_t next = 1; next + 1 < corners.size(); ++next) {
            addCut(std::array{corners[0], corners[next], corners[next + 1]}, pageSides);
        }
    };
    PageSides page;
    if (!parts.empty() && AddInParts(fill, corners, isOpaque, wholeArea, parts)) return;
    const std::span<const OpaqueCells::Side> pageSides = OnPage(fill.uv, sides, page);
    const bool isWithin = std::ranges::all_of(corners, [&](const Vertex& corner) {
        return std::ranges::all_of(pageSides, [&](const auto& side) { return side.At(corner.uv) >= 0; });
    });
    if (isWithin) return drawList.Add(*fill.page, fill.blend, corners, isOpaque);
    addWithin(pageSides);
}

bool ScenePainter::AddInParts(const Fill& fill, std::span<const Vertex> corners, bool isOpaque, float wholeArea,
                              std::span<const OpaqueCells::InkPart> parts) {
    // In shares of the picture, from its middle, counter-clockwise.
    const Vec2 size = fill.uv.Size();
    const auto shareOf = [&](const Vertex& corner) { return (corner.uv - fill.uv.min) / size - 0.5f; };
    const auto cross = [](Vec2 one, Vec2 other) { return one.x * other.y - one.y * other.x; };
    if (!(wholeArea > 0 || IsAffine(corners))) return false;
    Polygon polygon(corners);
    std::span<Vertex> around = polygon.Corners();
    float turn = 0;
    for (size_t index = 0; index < around.size(); ++index) {
        turn += cross(shareOf(around[index]), shareOf(around[(index + 1) % around.size()]));
    }
    if (turn < 0) std::ranges::reverse(around);
    // The middle must lie within, clear of every side.
    constexpr float KClearOfSides = 1e-3f;
    for (size_t index = 0; index < around.size(); ++index) {
        const Vec2 from = shareOf(around[index]);
        const Vec2 to = shareOf(around[(index + 1) % around.size()]);
        if (!(cross(to - from, -from) > KClearOfSides * glm::length(to - from))) return false;
    }

    // The middle maps as the polygon does, which any of its triangles tells.
    const Vec2 one = shareOf(around[0]);
    const Vec2 two = shareOf(around[1]);
    const Vec2 three = shareOf(around[2]);
    const float whole = cross(two - one, three - one);
    const float byTwo = cross(-one, three - one) / whole;
    const float byThree = cross(two - one, -one) / whole;
    // It lies along the line from the first corner through a point between the other two.
    const float beyondFirst = byTwo + byThree;
    Vertex middle = Mix(around[0], Mix(around[1], around[2], byThree / beyondFirst), beyondFirst);
    middle.uv = fill.uv.min + size * 0.5f;

    // Where each part's line leaves the polygon, found once for the two parts that meet there, so that they get the
    // same corner: on the edge where the polygon passes from the right of the line to its left.
    struct Crossing {
        size_t edge;
        Vertex corner;
    };
    std::array<Crossing, OpaqueCells::KMostInkParts> crossings;
    for (size_t part = 0; part < parts.size(); ++part) {
        const Vec2 along = parts[part].from;
        bool isFound = false;
        for (size_t edge = 0; edge < around.size() && !isFound; ++edge) {
            const Vertex& from = around[edge];
            const Vertex& to = around[(edge + 1) % around.size()];
            const float fromSide = cross(along, shareOf(from));
            const float toSide = cross(along, shareOf(to));
            if (!(fromSide < 0 && toSide >= 0)) continue;
            const Vertex corner = Mix(from, to, fromSide / (fromSide - toSide));
            if (glm::dot(along, shareOf(corner)) <= 0) continue;
            crossings[part] = {edge, corner};
            isFound = true;
        }
        if (!isFound) return false;
    }

    PageSides page;
    for (size_t part = 0; part < parts.size(); ++part) {
        const Crossing& first = crossings[part];
        const Crossing& last = crossings[(part + 1) % parts.size()];
        std::array<Vertex, Polygon::KMostCorners> piece;
        size_t count = 0;
        piece[count++] = middle;
        piece[count++] = first.corner;
        // The polygon's corners from the first crossing on to the last.
        for (size_t edge = first.edge; edge != last.edge && count + 1 < piece.size();
             edge = (edge + 1) % around.size()) {
            piece[count++] = around[(edge + 1) % around.size()];
        }
        piece[count++] = last.corner;
        Polygon within(std::span<const Vertex>(piece.data(), count));
        for (const OpaqueCells::Side& side : OnPage(fill.uv, parts[part].Sides(), page)) {
            within.CutWhere([&](const Vertex& corner) { return side.At(corner.uv); });
        }
        if (within.Corners().size() >= 3) mResources.drawList.Add(*fill.page, fill.blend, within.Corners(), isOpaque);
    }
    return true;
}

}  // namespace Engine
