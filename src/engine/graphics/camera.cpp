/*
 * Keeps the shown cameras in one list, in the order they were shown, and picks the interface and
 * stage cameras from it. Conversions between screen and world go through a View made for the call,
 * so they hold no state here.
 */
#include "engine/graphics/camera.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/graphics/view.h"
#include "engine/templates/fields.h"

namespace Engine {

REGISTER_WIDGET(Camera);

namespace {

PerRun<std::vector<Ref<Camera>>> sShownCameras;

Ref<Camera> FirstShownCamera(TCamera kind) {
    // The first match is the one shown longest, since cameras join at the back.
    for (const Ref<Camera>& camera : *sShownCameras) {
        if (camera->Kind() == kind) return camera;
    }
    return nullptr;
}

}  // namespace

Ref<Camera> Camera::Main() {
    return FirstShownCamera(TCamera::EStage);
}

Ref<Camera> Camera::Interface() {
    return FirstShownCamera(TCamera::EInterface);
}

// This is the live list: showing or hiding a camera while looping over it invalidates the loop.
const std::vector<Ref<Camera>>& Camera::AllShown() {
    return *sShownCameras;
}

Vec2 Camera::WorldToScreen(Vec3 worldPoint) const {
    return View::Through(this).ToScreen(worldPoint);
}

Vec2 Camera::ScreenToLocal(const Node& node, Vec2 screenPoint) const {
    // The fallback looks the same as a true hit on the node's origin.
    return View::Through(this).ToLocal(node, screenPoint).value_or(Vec2(0));
}

void Camera::ListFields(Fields& fields) {
    fields.Choice("kind", mKind,
                  {{"interface", TCamera::EInterface}, {"stage", TCamera::EStage}, {"model", TCamera::EModel}});
    fields.Optional("depth, fieldOfView, near, background", mDepth, mFieldOfView, mNearDistance, mBackground);
}

void Camera::OnShown() {
    sShownCameras->emplace_back(this);
}

// A camera that is hidden and shown again rejoins at the back, behind others of its kind.
void Camera::OnHidden() {
    std::erase_if(*sShownCameras, [this](const Ref<Camera>& camera) { return camera.Get() == this; });
}

}  // namespace Engine
