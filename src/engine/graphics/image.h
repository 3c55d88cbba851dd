#pragma once

#include "engine/graphics/graphic.h"

namespace Engine {

// Where a partly filled image starts. The radial ones start at the top. A picture is cut where its fill ends; a bar
// with a border is shortened instead, and so keeps its round end.
enum class TFill { EFromLeft, EFromRight, EFromBottom, EFromTop, EClockwise, ECounterClockwise };

// A sprite stretched over its node's rectangle and tinted by its colour. A sprite with a border is drawn in nine
// slices. An image that was never given a sprite is a plain rectangle. It takes taps unless told otherwise.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const SpritePtr& GetSprite() const { return mSprite; }
    // After an empty sprite, such as one that is missing from the resources, the image draws nothing.
    void SetSprite(SpritePtr sprite);
    // Gives the node the sprite's own size.
    void SetNativeSize();

    // The share that shows, from 0 to 1.
    float GetFill() const { return mFill; }
    void SetFill(float amount);
    void SetFillKind(TFill kind) { mFillKind = kind; }

    bool IsGrey() const { return mIsGrey; }
    void SetGrey(bool isGrey) { mIsGrey = isGrey; }
    TBlend GetBlend() const { return mBlend; }
    void SetBlend(TBlend blend) { mBlend = blend; }
    void SetFlip(bool horizontally, bool vertically);

    void Draw(Painter& painter) override;
    void ListFields(Fields& fields) override;

private:
    Rect DrawnRect() const;
    void DrawSliced(Painter& painter, Paint paint, const Rect& rect) const;
    void AdoptSpriteSize();

    SpritePtr mSprite;
    bool mIsPlain = true;
    float mFill = 1;
    TFill mFillKind = TFill::EFromLeft;
    TBlend mBlend = TBlend::EAlpha;
    float mBorderScale = 1;
    bool mIsGrey = false;
    // Fits the sprite into the middle of the rectangle instead of stretching it.
    bool mKeepsAspect = false;
    bool mIsFlippedX = false;
    bool mIsFlippedY = false;
};

}  // namespace Engine
