#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/engine.h"

// On a skeleton: starts its "idle" clip and gives each of its events a particle effect, which the event then plays or
// stops. For "boss12" and the event "fire" the effect is "Skeleton_fx3d/boss/boss12_fire", or else ".../fire", and
// lies under the node "fire".
class ParticleSystemUtil final : public Component {
public:
    // The last segment of the node's name; empty without a skeleton.
    std::string GetsAnimaName() const;
    // That name without its number.
    std::string GetModelNameDir() const;
    // Among the nodes that were active at the first search.
    Ref<Node> GetChildAll(std::string_view name);
    void AddEventListener(Engine::Skeleton& skeleton);

private:
    void OnFirstFrame() override;
    void LoadEffect(const std::string& eventName);
    void OnSkeletonEvent(const Engine::ClipEvent& event);

    std::vector<Ref<Engine::Particles>> psArry;
    std::vector<Ref<Node>> mChilds;
    Ref<Engine::Skeleton> mSkelAnim;
    bool mLoadOK = true;
};
