#pragma once

#include <optional>

#include "engine/engine.h"

// Solid ground: an upright box around its node's position, sized in world units.
class GroundBox final : public Component {
public:
    // The height at which a ball that falls from here first touches an active box.
    static std::optional<float> CastDown(Vec3 from, float radius, float longestFall);

    void ListFields(Fields& fields) override { fields.Optional(NAMED(mSize)); }

    Vec3 mSize{1};
};
