#pragma once

#include <deque>
#include <vector>

#include "engine/graphics/graphic.h"

// Graphics that are drawn through points of the world, wherever their own node is.
namespace Engine {

// A band through its points, turned towards the camera; or the convex area within them.
class Line final : public Graphic {
public:
    std::vector<Vec3> mPoints;
    float mWidth = 1;
    bool mIsFilled = false;

    void Draw(Painter& painter) override;
    void ListFields(Fields& fields) override;
};

// A band along the way that its node has lately come, which fades towards its end: <Trail time="0.5" width="20"/>.
class Trail final : public Graphic {
public:
    // The seconds for which a place stays on the trail. At 0 the trail is forgotten.
    float GetTime() const { return mTime; }
    void SetTime(float seconds);
    // The oldest first.
    std::vector<Vec3> Points() const;

    void Draw(Painter& painter) override;
    void ListFields(Fields& fields) override;

private:
    struct Place {
        Vec3 position;
        double time;
    };

    void OnLateTick() override;
    void ForgetOldPlaces();

    std::deque<Place> mPlaces;
    float mTime = 1;
    float mWidth = 1;
};

}  // namespace Engine
