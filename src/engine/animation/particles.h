#pragma once

#include <vector>

#include "engine/art/sprite.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/painter.h"

namespace Engine {

// An emitter of sprites in its node's plane, on the canvas or on the stage. It starts afresh each time it is shown.
// docs/animation.md lists its attributes.
class Particles final : public Graphic {
public:
    void ListFields(Fields& fields) override;

    // Starts the emitter's time again; particles in flight stay.
    void Play();
    // Ends the run; particles in flight live out their life.
    void Stop() { mIsPlaying = false; }

    // While off, the run goes on but gives no particles.
    void SetEmitting(bool isEmitting) { mIsEmitting = isEmitting; }
    bool IsEmitting() const { return mIsEmitting; }

    int Count() const { return static_cast<int>(mParticles.size()); }

    void Draw(Painter& painter) override;
    Rect Bounds() const override;

private:
    // All of a particle's course follows from its birth, so only drawing has to work it out.
    struct Particle {
        double birth;
        float life;
        Vec3 emitter;  // Where the emitter was in the world.
        Vec2 origin;
        Vec2 velocity;
        float width;
        float rotation;
        float spin;
    };

    void OnShown() override;
    void OnHidden() override;
    void OnLateTick() override;

    void Emit(Vec3 emitter);
    void AddQuad(const Particle& particle);

    // Ranges are "least most"; curves are values spread evenly over a particle's life.
    SpritePtr mSprite;
    TBlend mBlend = TBlend::EAdd;
    int mBurst = 0;
    float mRate = 0;
    float mSpacing = 0;
    float mDelay = 0;
    float mDuration = 0;
    Vec2 mLifeRange{0.6f};
    Vec2 mWidthRange{40};
    Vec2 mSpeedRange{0};
    Vec2 mAngleRange{0, 360};
    Vec2 mRadiusRange{0};
    Vec2 mTurnRange{0};
    Vec2 mSpinRange{0};
    Vec2 mArea{0};
    Vec2 mGravity{0};
    float mDrag = 0;
    bool mPointsAlong = false;
    bool mStaysInWorld = false;
    bool mPlaysWhenShown = true;
    std::vector<float> mGrowCurve{1};
    std::vector<float> mAlphaCurve{1, 1, 0};
    std::vector<Color> mColorCurve{Colors::KWhite};

    std::vector<Particle> mParticles;
    std::vector<Vertex> mCorners;
    std::optional<Vec3> mLastEmitter;
    float mAge = 0;
    float mOwed = 0;  // The fraction of a particle that earlier frames have left over.
    bool mHasBurst = false;
    bool mIsPlaying = false;
    bool mIsEmitting = true;
};

}  // namespace Engine
