#pragma once

#include "engine/scene/node.h"

namespace Engine {

// Opacity and input for its node and everything below it. Nested groups multiply.
class CanvasGroup : public Component {
public:
    float GetAlpha() const { return mAlpha; }
    void SetAlpha(float alpha) {
        mAlpha = alpha;
        TreeChanges::NotePlacement();
    }

    // When off, taps pass through to what lies behind.
    bool BlocksTaps() const { return mBlocksTaps; }
    void SetBlocksTaps(bool blocksTaps) {
        mBlocksTaps = blocksTaps;
        TreeChanges::NotePlacement();
    }

    // When off, the buttons and inputs still take taps but do not react.
    bool IsInteractable() const { return mIsInteractable; }
    void SetInteractable(bool isInteractable) { mIsInteractable = isInteractable; }

    // Whether every group on this node and above it is interactable.
    static bool AllowsInteraction(const Node& node);

    void ListFields(Fields& fields) override;

private:
    float mAlpha = 1;
    bool mBlocksTaps = true;
    bool mIsInteractable = true;
};

}  // namespace Engine
