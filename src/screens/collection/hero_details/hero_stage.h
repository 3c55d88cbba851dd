#pragma once

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "player/record.h"

// The place in a window where a hero's animated model stands, and from which it slides aside for another's.
class HeroStage final : public Component {
public:
    enum class TSide { ELeft, ERight };

    // Replaces whatever stands here.
    void Show(const Msg::Item& hero);
    // The hero comes in from that side, and pushes the present one out at the other.
    void SlideIn(const Msg::Item& hero, TSide from, std::function<void()> onArrival);
    // Whoever is on the way arrives now.
    void FinishSlides();
    // Whoever is on the way never arrives.
    void Clear();

    // Shrinks the models for a display that is wider than 9:16.
    void Zoom(float factor);

    void ListFields(Fields& fields) override;

private:
    Ref<Node> Create3dHero(const Msg::Item& hero, const Node& anchor) const;

    Ref<Node> m3dHeroParent;
    Ref<Camera> m3DCamera;
    Ref<Node> mCenter3dHeroV3, mLeft3dHeroV3, mRight3dHeroV3;

    // The model that stands in the centre, or is on its way there.
    Ref<Node> mCenter3dHero;
    std::vector<Tween> mSlides;
};
