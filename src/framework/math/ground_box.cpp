/*
 * Finds ground by testing a falling ball against every GroundBox in the current world and keeping
 * the highest top.
 */
#include "framework/math/ground_box.h"

#include "framework/math/math_tool.h"

REGISTER_COMPONENT(GroundBox);

std::optional<float> GroundBox::CastDown(Vec3 from, float radius, float longestFall) {
    std::optional<float> highest;
    for (const Ref<GroundBox>& box : Engine::World::Current().FindAll<GroundBox>()) {
        const Vec3 centre = box->GetNode().Position();
        // The gap to the box on each axis, 0 within its extent.
        const Vec3 outside = glm::max(glm::abs(from - centre) - box->mSize / 2.0f, 0.0f);
        const float top = centre.y + box->mSize.y / 2;
        const bool isInReach = top <= from.y && from.y - radius - top <= longestFall;
        // An empty optional compares below any number, so the first hit is taken.
        if (isInReach && glm::length(MathTool::GetVector2(outside)) <= radius && top > highest) highest = top;
    }
    return highest;
}
