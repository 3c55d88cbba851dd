#pragma once

#include "engine/graphics/painter.h"
#include "engine/scene/node.h"

namespace Engine {

// A component that draws, and that may take the taps on its node's rectangle. Graphics are drawn in tree order; on
// the stage, from far to near.
class Graphic : public Component {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float GetAlpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }

    // A graphic that takes taps does so at any alpha.
    bool TakesTaps() const { return mTakesTaps; }
    void SetTakesTaps(bool takesTaps) { mTakesTaps = takesTaps; }

    // On the stage a lower order is drawn first, whatever the distance. A sky that reaches below the ground needs one.
    int StageOrder() const { return mStageOrder; }
    void SetStageOrder(int order) {
        mStageOrder = order;
        TreeChanges::NotePlacement();
    }

    // What it covers, in its node's space: the node's rectangle unless overridden.
    virtual Rect Bounds() const;

    // Called only for frames that are shown, so the game must not depend on it. It must not change the tree. The
    // graphic puts its own colour into the corners.
    virtual void Draw(Painter& painter) = 0;
    // Every picture that it can show, at the size at which it shows it, for art that is made ready before it shows
    // (MakeArtReady). What it draws at the moment, unless overridden.
    virtual void DrawAllArt(Painter& painter) { Draw(painter); }

    void ListFields(Fields& fields) override;

protected:
    explicit Graphic(bool takesTaps = false) : mTakesTaps(takesTaps) {}

private:
    Color mColor;
    bool mTakesTaps;
    int mStageOrder = 0;
};

}  // namespace Engine
