/*
 * Builds the ready-made tweens of a Node from its getters and setters. The vector and axis helpers
 * pass a pair of member functions to To, which reads the start value when the tween begins to play
 * and writes through the setter at each step. Shake goes to Custom instead, because it adds a
 * changing offset to the position rather than heading for an end value. The functions hold the
 * node by address and rely on the tween's target reference to notice its destruction.
 */
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/time/tween.h"

namespace Engine::Tweens {
namespace {

using VectorGetter = Vec3 (Node::*)() const;
using VectorSetter = void (Node::*)(Vec3);

Tween TweenVector(Node& node, VectorGetter get, VectorSetter set, Vec3 end, float seconds) {
    return To(node, std::bind_front(get, &node), std::bind_front(set, &node), end, seconds);
}

// Axis 0 is x, 1 is y and 2 is z.
Tween TweenAxis(Node& node, VectorGetter get, VectorSetter set, int axis, float end, float seconds) {
    const auto setAxis = [&node, get, set, axis](float value) {
        // Read anew at each step and changed in one component, so tweens of different axes can
        // overlap on one node.
        Vec3 vector = (node.*get)();
        vector[axis] = value;
        (node.*set)(vector);
    };
    return To(
        node, [&node, get, axis] { return (node.*get)()[axis]; }, setAxis, end, seconds);
}

}  // namespace

Tween Move(Node& node, Vec3 worldPosition, float seconds) {
    return TweenVector(node, &Node::Position, &Node::SetPosition, worldPosition, seconds);
}

Tween MoveX(Node& node, float worldX, float seconds) {
    return TweenAxis(node, &Node::Position, &Node::SetPosition, 0, worldX, seconds);
}

Tween MoveY(Node& node, float worldY, float seconds) {
    return TweenAxis(node, &Node::Position, &Node::SetPosition, 1, worldY, seconds);
}

Tween MoveZ(Node& node, float worldZ, float seconds) {
    return TweenAxis(node, &Node::Position, &Node::SetPosition, 2, worldZ, seconds);
}

Tween LocalMove(Node& node, Vec3 position, float seconds) {
    return TweenVector(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween LocalMoveX(Node& node, float x, float seconds) {
    return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, x, seconds);
}

Tween LocalMoveY(Node& node, float y, float seconds) {
    return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, y, seconds);
}

Tween LocalMoveZ(Node& node, float z, float seconds) {
    return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 2, z, seconds);
}

Tween AnchoredMove(Node& node, Vec2 position, float seconds) {
    return To(node, std::bind_front(&Node::AnchoredPosition, &node), std::bind_front(&Node::SetAnchoredPosition, &node),
              position, seconds);
}

Tween Scale(Node& node, Vec3 scale, float seconds) {
    return TweenVector(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween Scale(Node& node, float scale, float seconds) {
    return Scale(node, Vec3(scale), seconds);
}

Tween LocalRotate(Node& node, Vec3 degrees, float seconds) {
    return TweenVector(node, &Node::LocalRotation, &Node::SetLocalRotation, degrees, seconds);
}

// The offsets are drawn here, once, so a loop or a restart repeats the same jolts.
Tween Shake(Node& node, Vec3 strength, float seconds, int joltsPerSecond) {
    // At least 2, since the first and last offsets are zero and one between them has to move the
    // node.
    const int jolts = std::max(2, static_cast<int>(seconds * joltsPerSecond));
    std::vector<Vec3> offsets(jolts + 1, Vec3(0));
    for (int jolt = 1; jolt < jolts; ++jolt) {
        const float swing = (jolt % 2 ? 1 : -1) * Random::Cosmetic(0.5f, 1);
        const Vec3 direction{swing, Random::Cosmetic(-1, 1), Random::Cosmetic(-1, 1)};
        // With 5 jolts the strengths of offsets 1 to 4 fade as 1, 0.8, 0.6 and 0.4.
        offsets[jolt] = direction * strength * (1 - static_cast<float>(jolt - 1) / jolts);
    }

    // Only the change of the offset is applied, so overlapping shakes and moves still end in the right place.
    const auto start = [&node, offsets, jolts]() -> std::function<void(float)> {
        return [&node, offsets, jolts, applied = Vec3(0)](float share) mutable {
            // With 5 jolts a share of 0.5 gives 2.5, halfway from offset 2 to 3. At share 1 the
            // clamp keeps jolt + 1 inside the list, and the mix then gives the last offset, zero.
            const int jolt = std::clamp(static_cast<int>(share * jolts), 0, jolts - 1);
            const Vec3 offset = glm::mix(offsets[jolt], offsets[jolt + 1], share * jolts - jolt);
            node.SetLocalPosition(node.LocalPosition() + offset - std::exchange(applied, offset));
        };
    };
    // The default out-quad would crowd the jolts together at the beginning.
    return Custom(node, seconds, start).SetEase(TEase::ELinear);
}

}  // namespace Engine::Tweens
