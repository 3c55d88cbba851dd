#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/time/ease.h"

namespace Engine {

// The authored course of one property of its own node: `property`, `values`, and either `times` or the `seconds` that
// the values are spread over; `ease` applies to each step. x, y and z are offsets from wherever the node stands, so
// code may move it meanwhile. "alpha" goes to the node's group or else its graphic.
class KeyTrack : public Component {
public:
    void ListFields(Fields& fields) override;

    float Length() const { return mTimes.back(); }
    // Shows the property as it is at this time.
    void Apply(float time);

private:
    enum class TProperty { EX, EY, EZ, EScale, EScaleX, EScaleY, ERotation, ERotationY, EAlpha, EActive };

    float ValueAt(float time) const;
    void SetAlpha(float alpha) const;

    TProperty mProperty = TProperty::EScale;
    std::vector<float> mTimes{0};
    std::vector<float> mValues{1};
    TEase mEase = TEase::EOutQuad;
    float mAppliedOffset = 0;
};

}  // namespace Engine
