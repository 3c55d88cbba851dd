/*
 * Draws a sprite or a plain rectangle into its node: whole, cut to a fill, swept as a sector, or
 * sliced into nine so that the rims keep their shape. Draw first cuts the rectangle with
 * FilledPart and then picks the way: a sprite with a border goes to DrawSliced, unless its fill is
 * radial, and a partial radial fill goes to DrawRadial. ListFields reads the layout and then fits
 * the node's size to the sprite.
 */
#include "engine/graphics/image.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/graphics/polygon.h"
#include "engine/templates/fields.h"

namespace Engine {

REGISTER_WIDGET(Image);

namespace {

constexpr Rect KWholeSprite{{0, 0}, {1, 1}};

bool IsRadial(TFill kind) {
    return kind == TFill::EClockwise || kind == TFill::ECounterClockwise;
}

// The named side stays put and the opposite one moves in; radial kinds match no case and get the
// rectangle back whole. Place and sprite are cut by the same rule: at 0.25 from the left, a width
// from 0 to 200 keeps 0 to 50, and the uv keep 0 to 0.25.
Rect FilledPart(Rect rect, TFill kind, float fill) {
    const Vec2 missing = rect.Size() * (1 - fill);
    if (kind == TFill::EFromLeft) rect.max.x -= missing.x;
    if (kind == TFill::EFromRight) rect.min.x += missing.x;
    if (kind == TFill::EFromBottom) rect.max.y -= missing.y;
    if (kind == TFill::EFromTop) rect.min.y += missing.y;
    return rect;
}

// The four lines that cut one axis into three slices: where they lie in the image, and where in the sprite.
struct SliceLines {
    std::array<float, 4> place;
    std::array<float, 4> uv;

    SliceLines(float from, float to, float spriteLength, Vec2 rims, float rimScale, bool isFlipped) {
        // A flipped axis is laid out from its far end, with the rims measured backwards, while the
        // uv keep their order. From 0 to 100 with rims of 10 and 20 at scale 1, the places become
        // 100, 90, 20 and 0.
        if (isFlipped) std::swap(from, to);
        const float inwards = isFlipped ? -rimScale : rimScale;
        place = {from, from + rims[0] * inwards, to - rims[1] * inwards, to};
        uv = {0, rims[0] / spriteLength, 1 - rims[1] / spriteLength, 1};
    }
};

// A sector of at most half a turn is convex, so a larger one is drawn in two parts. Angles are turns from the top.
void DrawSector(Painter& painter, const Paint& paint, const Quad& quad, Vec2 centre, float from, float to) {
    Polygon sector(quad);
    // Cuts along the line through the centre at this angle. The normal points clockwise, or the
    // other way for a side of -1: at 0 turns it is (1, 0), at a quarter turn (0, -1).
    const auto keepSide = [&](float turns, float side) {
        const float angle = turns * glm::two_pi<float>();
        const Vec2 clockwise = Vec2(std::cos(angle), -std::sin(angle)) * side;
        sector.Cut(Vec3(clockwise, 0), -glm::dot(clockwise, centre));
    };
    keepSide(from, 1);
    keepSide(to, -1);
    const auto corners = sector.Corners();
    // A fan over the convex sector, its last corner doubled to make quads. Adding to the index,
    // rather than subtracting from the unsigned size, keeps an empty sector from wrapping round.
    for (size_t index = 1; index + 1 < corners.size(); ++index) {
        painter.DrawQuads(paint, Quad{corners[0], corners[index], corners[index + 1], corners[index + 1]});
    }
}

void DrawRadial(Painter& painter, const Paint& paint, const Quad& quad, Vec2 centre, TFill kind, float fill) {
    // A counter-clockwise fill is a clockwise sector that ends at the top. At 0.75 it starts at
    // 0.25 and is drawn as 0.25 to 0.75 and 0.75 to 1.
    const float start = kind == TFill::EClockwise ? 0 : 1 - fill;
    DrawSector(painter, paint, quad, centre, start, start + std::min(fill, 0.5f));
    if (fill > 0.5f) DrawSector(painter, paint, quad, centre, start + 0.5f, start + fill);
}

}  // namespace

// Even a null sprite ends the plain state, after which the image draws nothing until it is given
// one.
void Image::SetSprite(SpritePtr sprite) {
    mSprite = std::move(sprite);
    mIsPlain = false;
}

void Image::SetNativeSize() {
    if (mSprite) GetNode().SetSize(mSprite->Size());
}

void Image::SetFill(float amount) {
    mFill = amount > 0 ? std::min(amount, 1.0f) : 0;  // Also for the 0 / 0 of an empty bar.
}

void Image::SetFlip(bool horizontally, bool vertically) {
    mIsFlippedX = horizontally;
    mIsFlippedY = vertically;
}

Rect Image::DrawnRect() const {
    const Rect rect = GetNode().LocalRect();
    if (!mKeepsAspect || !mSprite) return rect;
    // The smaller scale fits both sides: a sprite of 100 by 50 in a node of 300 by 100 has scales
    // 3 and 2, and is drawn 200 by 100 in the middle.
    const Vec2 scales = rect.Size() / mSprite->Size();
    const Vec2 half = mSprite->Size() * std::min(scales.x, scales.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::Draw(Painter& painter) {
    const Rect rect = DrawnRect();
    if ((!mSprite && !mIsPlain) || mFill == 0 || GetAlpha() <= 0 || rect.IsEmpty()) return;

    Paint paint{mSprite.get(), rect.Size(), mIsGrey, mBlend};
    const Rect filled = FilledPart(rect, mFillKind, mFill);
    // The slices are laid into the rectangle already cut, so a bar with rims gets shorter and
    // keeps the rim at its moving end.
    if (mSprite && mSprite->Border() != Edges{} && !IsRadial(mFillKind)) return DrawSliced(painter, paint, filled);

    Rect uv = FilledPart(KWholeSprite, mFillKind, mFill);
    // Min and max change places on purpose, which mirrors the picture without moving it: u from 0
    // to 0.25 becomes 1 to 0.75.
    if (mIsFlippedX) uv = {{1 - uv.min.x, uv.min.y}, {1 - uv.max.x, uv.max.y}};
    if (mIsFlippedY) uv = {{uv.min.x, 1 - uv.min.y}, {uv.max.x, 1 - uv.max.y}};
    const Quad quad = MakeQuad(filled, uv, GetColor());
    if (IsRadial(mFillKind) && mFill < 1) return DrawRadial(painter, paint, quad, rect.Center(), mFillKind, mFill);
    painter.DrawQuads(paint, quad);
}

void Image::DrawSliced(Painter& painter, Paint paint, const Rect& rect) const {
    const Edges& border = mSprite->Border();
    const Vec2 size = mSprite->Size();
    const Vec2 rims{border.left + border.right, border.bottom + border.top};

    // Rims that do not fit the node shrink alike on both axes, so round corners stay round.
    float rimScale = mBorderScale;
    for (int axis = 0; axis < 2; ++axis) {
        // paint.size still holds the size before the fill was cut, so the rims do not shrink on
        // both axes as a bar empties.
        if (rims[axis] > 0) rimScale = std::min(rimScale, paint.size[axis] / rims[axis]);
    }
    Vec2 rimScales(rimScale);
    for (int axis = 0; axis < 2; ++axis) {
        if (rims[axis] == 0) continue;
        paint.size[axis] = size[axis] * rimScale;
        // Squeezes only the axis that a fill has made shorter than its rims. At a rim scale of 1,
        // rims of 40 in a width of 20 are halved, so they meet and leave no middle.
        rimScales[axis] = std::min(rimScale, rect.Size()[axis] / rims[axis]);
    }

    const SliceLines across(rect.min.x, rect.max.x, size.x, {border.left, border.right}, rimScales.x, mIsFlippedX);
    const SliceLines up(rect.min.y, rect.max.y, size.y, {border.bottom, border.top}, rimScales.y, mIsFlippedY);
    std::array<Vertex, 9 * 4> corners;
    auto end = corners.begin();
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect slice{{across.place[column], up.place[row]}, {across.place[column + 1], up.place[row + 1]}};
            // Missing rims and vanished middles are skipped. Only an exact 0 counts, because
            // slices on a flipped axis have a negative width or height.
            if (slice.Width() == 0 || slice.Height() == 0) continue;
            const Rect uv{{across.uv[column], up.uv[row]}, {across.uv[column + 1], up.uv[row + 1]}};
            end = std::ranges::copy(MakeQuad(slice, uv, GetColor()), end).out;
        }
    }
    painter.DrawQuads(paint, {corners.begin(), end});
}

void Image::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    fields.Optional("sprite, fill, grey, keepAspect", mSprite, mFill, mIsGrey, mKeepsAspect);
    fields.Optional("flipX, flipY, borderScale", mIsFlippedX, mIsFlippedY, mBorderScale);
    fields.Choice("blend", mBlend, {{"alpha", TBlend::EAlpha}, {"add", TBlend::EAdd}});
    fields.Choice("fillFrom", mFillKind,
                  {{"left", TFill::EFromLeft},
                   {"right", TFill::EFromRight},
                   {"bottom", TFill::EFromBottom},
                   {"top", TFill::EFromTop},
                   {"clockwise", TFill::EClockwise},
                   {"counter-clockwise", TFill::ECounterClockwise}});
    // The layout writes the member directly, so it is passed through the setter to be brought into
    // 0 to 1.
    SetFill(mFill);
    if (mSprite) AdoptSpriteSize();
}

// A side that the layout leaves at 0 takes the sprite's length, in proportion to the other side if that is given.
void Image::AdoptSpriteSize() {
    Node& node = GetNode();
    Vec2 size = node.SizeDelta();
    const auto isFixed = glm::equal(node.AnchorMin(), node.AnchorMax());
    // An axis whose anchors lie apart counts as 0 here and is left alone below. For a sprite of
    // 100 by 50 and a given width of 200, the scale is 2 and a height of 0 becomes 100.
    const Vec2 given = size * Vec2(isFixed) / mSprite->Size();
    const float scale = given == Vec2(0) ? 1 : std::max(given.x, given.y);
    for (int axis = 0; axis < 2; ++axis) {
        if (isFixed[axis] && size[axis] == 0) size[axis] = mSprite->Size()[axis] * scale;
    }
    node.SetSizeDelta(size);
}

}  // namespace Engine
