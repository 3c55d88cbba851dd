/*
 * Tells a trigger which other shown colliders have come to overlap it. Showing and hiding keep
 * sShown up to date; each tick rebuilds mInside from it and reports those that were not inside the
 * tick before.
 */
#include "engine/scene/triggers/collider.h"

#include <algorithm>

#include "engine/templates/fields.h"

namespace Engine {

REGISTER_COMPONENT(Collider);

Rect Collider::WorldBox() const {
    const Rect local = GetNode().LocalRect();
    const Vec2 first = GetNode().ToWorld({local.min, 0});
    Rect box{first, first};
    // All four corners count, since under rotation two opposite ones need not span the box.
    for (const Vec2 corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = GetNode().ToWorld({corner, 0});
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

void Collider::ListFields(Fields& fields) {
    fields.Optional("tag, trigger", mTag, mIsTrigger);
}

void Collider::OnHidden() {
    std::erase(*sShown, this);
    mInside.clear();
}

void Collider::OnTick() {
    if (!mIsTrigger) return;
    const std::vector<Ref<Collider>> before = std::exchange(mInside, {});
    // Walks a copy, as a handler may show or hide colliders.
    for (const Ref<Collider>& other : std::vector(*sShown)) {
        const bool canMeet = IsShown() && other && other != this && other->IsShown();
        if (!canMeet || WorldBox().Intersection(other->WorldBox()).IsEmpty()) continue;
        mInside.push_back(other);
        if (std::count(before.begin(), before.end(), other.Get()) == 0) mOnTriggerEnter(*other);
    }
}

}  // namespace Engine
