/*
 * Draws bands through points of the world as flat quads, each turned about its own length to face
 * the camera. Line and Trail both hand neighbouring points to DrawStretch, which asks SightTo for
 * the direction of view. A trail gathers its points itself in its late tick and drops those that
 * have grown too old, so its drawing only reads them.
 */
#include "engine/graphics/effects/line.h"

#include "engine/graphics/camera.h"
#include "engine/templates/fields.h"
#include "engine/time/clock.h"

namespace Engine {
namespace {

// The direction in which a point of this node's tree is seen.
Vec3 SightTo(const Node& node, Vec3 point) {
    const Node* root = &node;
    while (root->Parent()) root = root->Parent();
    const Ref<Camera> camera = root->Layer() == TLayer::EStage ? Camera::Main() : nullptr;
    // Away from the stage, or without its camera, sight runs along z, so a band is widened within
    // the xy plane.
    return camera ? point - camera->GetNode().Position() : Vec3(0, 0, 1);
}

void DrawStretch(Painter& painter, const Node& node, const Vertex& from, const Vertex& to, float width) {
    const Vec3 across = glm::cross(SightTo(node, from.position), to.position - from.position);
    // Equal points, or a stretch that runs straight along the line of sight, give no direction to
    // widen in, and normalising would divide by zero. The negated test turns NaN away too.
    if (!(glm::length(across) > 0)) return;
    const Vec3 side = glm::normalize(across) * (width / 2);
    const Vertex corners[] = {{from.position - side, {}, from.color},
                              {to.position - side, {}, to.color},
                              {to.position + side, {}, to.color},
                              {from.position + side, {}, from.color}};
    painter.DrawWorldQuads({}, corners);
}

}  // namespace

REGISTER_WIDGET(Line);
REGISTER_WIDGET(Trail);

void Line::Draw(Painter& painter) {
    const auto corner = [this](size_t index) { return Vertex{mPoints[index], {}, GetColor()}; };
    for (size_t index = 1; index < mPoints.size(); ++index) {
        if (mIsFilled) {
            // A fan from the first point, with that point repeated to make a quad of each
            // triangle. At index 1 two neighbouring corners coincide and nothing is covered.
            const Vertex triangle[] = {corner(0), corner(index - 1), corner(index), corner(0)};
            painter.DrawWorldQuads({}, triangle);
        } else {
            DrawStretch(painter, GetNode(), corner(index - 1), corner(index), mWidth);
        }
    }
}

void Line::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    fields.Optional("width, filled", mWidth, mIsFilled);
}

void Trail::SetTime(float seconds) {
    mTime = seconds;
    // Done at once rather than at the next tick, because Draw divides by the time, and a place
    // older than it would get a negative alpha.
    ForgetOldPlaces();
}

std::vector<Vec3> Trail::Points() const {
    std::vector<Vec3> points;
    for (const Place& place : mPlaces) points.push_back(place.position);
    return points;
}

void Trail::Draw(Painter& painter) {
    const auto corner = [this](const Place& place) {
        // Runs from 0 for a new place towards 1 for one about to be dropped: with a time of 2, a
        // place 0.5 seconds old has an age of 0.25 and keeps 0.75 of the alpha.
        const float age = static_cast<float>(Time::Now() - place.time) / mTime;
        return Vertex{place.position, {}, GetColor().WithAlpha(GetAlpha() * (1 - age))};
    };
    for (size_t index = 1; index < mPlaces.size(); ++index) {
        DrawStretch(painter, GetNode(), corner(mPlaces[index - 1]), corner(mPlaces[index]), mWidth);
    }
}

void Trail::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    fields.Optional("time, width", mTime, mWidth);
}

void Trail::OnLateTick() {
    mPlaces.push_back({GetNode().Position(), Time::Now()});
    ForgetOldPlaces();
}

// Places are added in order of time, so the search may stop at the first that is young enough.
// With a time of 0 even the place just added goes.
void Trail::ForgetOldPlaces() {
    while (!mPlaces.empty() && Time::Now() - mPlaces.front().time >= mTime) mPlaces.pop_front();
}

}  // namespace Engine
