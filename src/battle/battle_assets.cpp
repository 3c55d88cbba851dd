/*
 * Lends out pooled nodes for a battle and takes them back. Take resets the transform of what it
 * lends, and Return, ReturnAfter or FadeEffect ends the loan. PlayEffect does both, so its caller
 * must not return the node again.
 */
#include "battle/battle_assets.h"

#include "engine/animation/tween_animation.h"
#include "framework/resources/bundle_mgr.h"
#include "framework/resources/game_obj_pool.h"
#include "ui/effects/xparticle.h"

namespace BattleAssets {

SpritePtr Sprite(std::string_view name) {
    return BundleMgr::LoadSpriteByRes("SpriteAtlas/BattleUI", name);
}

Ref<Node> Take(std::string_view path, Node* parent, Vec3 localPosition) {
    const Ref<Node> node = GameObjPool::instance()->Pool(path, parent);
    if (!node) return nullptr;
    node->SetLocalPosition(localPosition);
    node->SetLocalRotation(Vec3(0));
    node->SetLocalScale(1);
    return node;
}

void Return(Node& node) {
    GameObjPool::instance()->Push(&node);
}

void ReturnAfter(float seconds, Node& node) {
    Timer::After(seconds, &node, [&node] { Return(node); });
}

Ref<Node> PlayEffect(std::string_view name, Node* parent, Vec3 localPosition, float life) {
    const Ref<Node> effect = Take("Prefabs/fx/" + std::string(name), parent, localPosition);
    ReturnAfter(life, *effect);
    // Already booked to go back, so the caller may use it only within its life.
    return effect;
}

void FadeEffect(Node& effect) {
    constexpr float KFadeTime = 1;
    // XParticle does the pooling after the one-second fade, so no ReturnAfter belongs here.
    effect.GetOrAdd<XParticle>()->HideAndPush(KFadeTime);
}

void RestartAuthoredTweens(Node& node) {
    for (const auto& tween : node.GetAllInChildren<Engine::TweenAnimation>()) tween->Restart();
}

}  // namespace BattleAssets
