/*
 * Emits sprites from a node and works out their course afresh at each drawing. Play resets the
 * state of a run; the late tick then drops particles whose life is over and emits the burst, those
 * due by time and those due by distance moved. Emit picks a particle's random values once, at
 * birth. Draw has AddQuad turn each particle into four corners in a list that is reused between
 * drawings.
 */
#include "engine/animation/particles.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/templates/fields.h"
#include "engine/time/clock.h"

namespace Engine {
namespace {

constexpr size_t KMostParticles = 400;
// An emitter that is moved farther than this many spacings in a frame has jumped, and leaves no trail.
constexpr float KLongestTrailStep = 40;

float Pick(Vec2 range) {
    return Random::Cosmetic(range.x, range.y);
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Mix(float from, float to, float share) {
    return from + (to - from) * share;
}

template <class Value>
Value SampleCurve(const std::vector<Value>& curve, float share) {
    // For the curve 1, 1, 0 a share of 0.75 gives place 1.5, halfway from the second value to the
    // third, so 0.5. At share 1 `before` is already the last index, and the min keeps its
    // neighbour within the curve.
    const float place = share * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Mix(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - static_cast<float>(before));
}

}  // namespace

REGISTER_WIDGET(Particles);

void Particles::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    fields.Required("sprite", mSprite);
    fields.Choice("blend", mBlend, {{"add", TBlend::EAdd}, {"alpha", TBlend::EAlpha}});
    fields.Optional("burst, rate, spacing, delay, duration, autoplay", mBurst, mRate, mSpacing, mDelay, mDuration,
                    mPlaysWhenShown);
    fields.Optional("life, width, speed, angle, radius", mLifeRange, mWidthRange, mSpeedRange, mAngleRange,
                    mRadiusRange);
    fields.Optional("turn, spin, area, gravity, drag", mTurnRange, mSpinRange, mArea, mGravity, mDrag);
    fields.Optional("along, world, grow, fade, colors", mPointsAlong, mStaysInWorld, mGrowCurve, mAlphaCurve,
                    mColorCurve);
    // SampleCurve and Bounds read these without a check, and with no values `size() - 1` would
    // wrap round to a huge number.
    if (mGrowCurve.empty() || mAlphaCurve.empty() || mColorCurve.empty()) throw EngineError("a curve needs a value");
}

void Particles::Play() {
    mIsPlaying = true;
    mHasBurst = false;
    mAge = 0;
    mOwed = 0;
    // With no last place, the first frame of the new run draws no trail from where the former run
    // ended.
    mLastEmitter.reset();
}

void Particles::OnShown() {
    if (mPlaysWhenShown) Play();
}

void Particles::OnHidden() {
    Stop();
    mParticles.clear();
}

// Late, so that the emitter has been moved for this frame.
void Particles::OnLateTick() {
    // Comes before the check for playing, so that particles still die after Stop.
    std::erase_if(mParticles, [](const Particle& particle) { return Time::Now() - particle.birth >= particle.life; });
    if (!mIsPlaying) return;
    mAge += Time::Delta();
    if (mAge < mDelay) return;

    const Vec3 emitter = GetNode().Position();
    const Vec3 last = std::exchange(mLastEmitter, emitter).value_or(emitter);
    if (!std::exchange(mHasBurst, true)) {
        for (int count = 0; count < mBurst; ++count) Emit(emitter);
    }

    const float trailSteps = mSpacing > 0 ? glm::distance(last, emitter) / mSpacing : 0;
    const bool hasJumped = trailSteps > KLongestTrailStep;
    // At rate 30 a frame of 0.05 seconds owes 1.5 particles: one is emitted now and the half is
    // carried over, so the rate holds at any frame length.
    mOwed += mRate * Time::Delta() + (hasJumped ? 0 : trailSteps);
    const int due = static_cast<int>(mOwed);
    mOwed -= static_cast<float>(due);
    for (int count = 1; count <= due; ++count) {
        // Spreads the particles over the way covered since the last frame: four of them land at a
        // quarter, a half, three quarters and the end of it.
        Emit(hasJumped ? emitter : glm::mix(last, emitter, static_cast<float>(count) / static_cast<float>(due)));
    }
    // The duration counts from the end of the delay; at 0 the run has no end of its own.
    if (mDuration > 0 && mAge >= mDelay + mDuration) Stop();
}

void Particles::Emit(Vec3 emitter) {
    // OnLateTick has already taken these off what is owed, so particles refused here are dropped
    // and do not come in a rush later.
    if (!mIsEmitting || mParticles.size() >= KMostParticles) return;
    const float angle = Pick(mAngleRange);
    // The area is centred on the emitter: a side of 100 gives places from -50 to 50.
    const Vec2 inArea = mArea * Vec2(Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}));
    mParticles.push_back({.birth = Time::Now(),
                          .life = Pick(mLifeRange),
                          .emitter = emitter,
                          .origin = inArea + Heading(angle) * Pick(mRadiusRange),
                          .velocity = Heading(angle) * Pick(mSpeedRange),
                          .width = Pick(mWidthRange),
                          .rotation = Pick(mTurnRange) + (mPointsAlong ? angle : 0),
                          .spin = Pick(mSpinRange)});
}

void Particles::AddQuad(const Particle& particle) {
    // Subtracted as doubles and narrowed afterwards, so the age stays exact however large the
    // clock's value has grown.
    const auto age = static_cast<float>(Time::Now() - particle.birth);
    const float share = particle.life > age ? age / particle.life : 1;
    // The distance covered per unit of starting speed when drag slows it exponentially. It nears 1
    // / drag: with drag 2, a speed of 100 never carries farther than 50. Gravity's part is not
    // slowed.
    const float travel = mDrag > 0 ? (1 - std::exp(-mDrag * age)) / mDrag : age;
    Vec3 centre{particle.origin + particle.velocity * travel + mGravity * (age * age / 2), 0};
    // Otherwise the particle is placed relative to the node as it is now and moves along with it.
    if (mStaysInWorld) centre += GetNode().ToLocal(particle.emitter);

    const float halfWidth = particle.width * SampleCurve(mGrowCurve, share) / 2;
    const Vec3 right{Heading(particle.rotation + particle.spin * age) * halfWidth, 0};
    // `right` turned by a quarter and scaled by the sprite's proportions: a half width of 20 for a
    // sprite of 50 by 100 gives an `up` of 40.
    const Vec3 up = Vec3(-right.y, right.x, 0) * (mSprite->Size().y / mSprite->Size().x);
    Color color = SampleCurve(mColorCurve, share) * GetColor();
    color.a *= SampleCurve(mAlphaCurve, share);
    mCorners.insert(mCorners.end(), {{centre - right - up, {0, 0}, color},
                                     {centre + right - up, {1, 0}, color},
                                     {centre + right + up, {1, 1}, color},
                                     {centre - right + up, {0, 1}, color}});
}

Rect Particles::Bounds() const {
    if (mParticles.empty()) return {};
    const auto most = [](Vec2 range) { return std::max(std::abs(range.x), std::abs(range.y)); };
    const float life = most(mLifeRange);
    const float aspect = std::max(1.0f, mSprite->Size().y / mSprite->Size().x);
    // Takes the full width where half would do for an upright quad, which leaves room for any
    // rotation: half the diagonal of a square is about 0.71 of its side.
    const float extent = most(mWidthRange) * aspect * *std::max_element(mGrowCurve.begin(), mGrowCurve.end());
    Vec2 reach =
        mArea / 2.0f + glm::abs(mGravity) * (life * life / 2) + most(mRadiusRange) + most(mSpeedRange) * life + extent;
    if (mStaysInWorld) reach += glm::abs(Vec2(GetNode().ToLocal(mParticles.front().emitter)));
    return {-reach, reach};
}

void Particles::Draw(Painter& painter) {
    if (mParticles.empty()) return;
    mCorners.clear();
    for (const Particle& particle : mParticles) AddQuad(particle);
    const Vec2 size = mSprite->Size() * (mWidthRange.y / mSprite->Size().x);
    painter.DrawQuads({.sprite = mSprite.get(), .size = size, .blend = mBlend}, mCorners);
}

}  // namespace Engine
