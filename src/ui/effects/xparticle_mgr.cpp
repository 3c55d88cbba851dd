/*
 * Finds an effect by its name in the pool and remembers it in the slot of its kind, until Hide
 * lets it fade or HideAll pushes it back directly. CreateFx and CreateUIBallFx use no slot, so
 * their callers keep track of the node themselves.
 */
#include "ui/effects/xparticle_mgr.h"

#include "framework/debug/xdebug.h"
#include "framework/resources/game_obj_pool.h"

namespace {

// Indexed by the enum's value, so both must keep the same order.
constexpr std::array<std::string_view, static_cast<size_t>(TParticleType::EAllTotalCount)> KParticleTypeNames{
    "Ready",  "StartMerging", "Merging",   "MergeFinish",   "NbAppear",
    "Energy", "EBallFxCount", "SkillBall", "CardFillPower", "Bullet"};

constexpr float KParticleFadeTime = 1;

bool DisappearsAtOnce(TParticleType type) {
    return type == TParticleType::Ready || type == TParticleType::Merging || type == TParticleType::MergeFinish;
}

}  // namespace

REGISTER_COMPONENT(XParticleMgr);

Ref<Node> XParticleMgr::CreateFx(TParticleType particleType, int elementType, Node* parent, std::string_view prefix) {
    const std::string_view kind = KParticleTypeNames.at(static_cast<size_t>(particleType));
    const auto take = [parent](const std::string& name) {
        return GameObjPool::instance()->Pool("Prefabs/fx/" + name, parent);
    };

    // With the prefix "UIFx_Ball_{0}{1}", Merging and element 3, this asks for
    // "Prefabs/fx/UIFx_Ball_Merging3", and the next line for "Prefabs/fx/UIFx_Ball_Merging0".
    Ref<Node> effect = take(Format(prefix, kind, elementType));
    if (!effect) effect = take(Format(prefix, kind, 0));
    if (!effect) {
        XDebug::LogErrorFormat("NotFindParticle {0} {1} prefix {2}", kind, elementType, prefix);
        effect = take("UIFx_Default");
    }
    // A reused node may carry the scale and position of its last use.
    effect->SetLocalScale(1);
    effect->SetLocalPosition(Vec3(0));
    return effect;
}

Ref<Node> XParticleMgr::CreateUIBallFx(TParticleType particleType, int elementType, Node* parent) {
    return CreateFx(particleType, elementType, parent, "UIFx_Ball_{0}{1}");
}

void XParticleMgr::Show(TParticleType particleType, int elementType, Node* parent) {
    Ref<XParticle>& slot = SlotOf(particleType);
    if (slot) return;
    slot = CreateUIBallFx(particleType, elementType, parent)->GetOrAdd<XParticle>();
    // This must come before OnShow, which leaves the emission alone for an effect that disappears
    // at once.
    if (DisappearsAtOnce(particleType)) slot->mDisappeardType = XParticle::TDisappearType::EAtOnce;
    slot->OnShow();
}

void XParticleMgr::Hide(TParticleType particleType, bool brokenParent) {
    // The slot is emptied first, so the kind can be shown again while the old effect still fades,
    // and a second Hide does nothing.
    const Ref<XParticle> effect = std::exchange(SlotOf(particleType), nullptr);
    if (!effect) return;
    if (brokenParent) effect->GetNode().SetParent(nullptr, TKeep::EWorld);
    effect->HideAndPush(KParticleFadeTime);
}

void XParticleMgr::HideAll() {
    // Without a pool the scene is ending, and the effects go with their owner.
    const Ref<GameObjPool> pool = GameObjPool::Existing();
    for (const Ref<XParticle>& effect : std::exchange(mCurShowParticles, {})) {
        if (pool) pool->Push(effect);
    }
}
